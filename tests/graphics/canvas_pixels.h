// Small helpers for the canvas tests: blank canvases and the pixels of one colour.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics/canvas.h"

using PixelSet = std::set<std::pair<int, int>>;

inline Canvas BlankCanvas(int width, int height) {
    Canvas canvas;
    CanvasResize(canvas, width, height);
    return canvas;
}

inline PixelSet PixelsOf(const Canvas& canvas, std::uint32_t color) {
    PixelSet result;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (CanvasGetPixel(canvas, x, y) == color) result.insert({x, y});
    return result;
}

// The canvas as rows of text: '#' for the colour, '.' for anything else.
inline std::vector<std::string> MapOf(const Canvas& canvas, std::uint32_t color) {
    std::vector<std::string> rows;
    for (int y = 0; y < canvas.height; ++y) {
        std::string row;
        for (int x = 0; x < canvas.width; ++x) row += CanvasGetPixel(canvas, x, y) == color ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}
