// A fresh graphics kernel on a headless window of a chosen size.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/sheet_ops.h"
#include "graphics/surfaces.h"
#include "platform/headless/headless_window_system.h"
#include "shell/program.h"
#include "shell/shell_state.h"

class KernelTest : public ::testing::Test {
protected:
    void SetUp() override { StartKernel(1920, 1080); }
    void TearDown() override { platform::Install(nullptr); }

    // The state of a program start on a window of the size, the window
    // canvas current, the palette as InitPalette leaves it.
    void StartKernel(int width, int height) {
        window_ = std::make_unique<platform::HeadlessWindowSystem>(width, height);
        platform::Install(window_.get());
        ResetProgramState();
        Draw.ScreenWidth = width;
        Draw.ScreenHeight = height;
        std::fill(std::begin(Palette), std::end(Palette), 0u);
        CreateWindowCanvas();
        InitPalette();
    }

    // A white sheet of the design size to draw on.
    void SelectSheets() {
        sheet = NewSheetCanvas();
        ClearSheet(sheet);
    }

    SheetCanvas sheet;

    platform::HeadlessWindowSystem& window() { return *window_; }

private:
    std::unique_ptr<platform::HeadlessWindowSystem> window_;
};

inline std::uint32_t PixelAt(const Canvas& canvas, int x, int y) { return CanvasGetPixel(canvas, x, y); }

// The smallest box holding every pixel that differs from `background`;
// empty (right < left) when none does.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    long count = 0;
};

inline Box ChangedBox(const Canvas& canvas, std::uint32_t background) {
    Box box;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x] != background) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
    return box;
}

// Steps from (x, y) along (dx, dy) to the farthest pixel inside the canvas
// that differs from `background`; -1 when none does.
inline int FarthestChange(const Canvas& canvas, int x, int y, int dx, int dy, std::uint32_t background) {
    int farthest = -1;
    for (int step = 0; x >= 0 && y >= 0 && x < canvas.width && y < canvas.height;
         ++step, x += dx, y += dy)
        if (CanvasGetPixel(canvas, x, y) != background) farthest = step;
    return farthest;
}
