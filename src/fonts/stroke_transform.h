// Turning font points into pixels with the current StrokeTransform.
#pragma once

#include <cstdint>

#include "fonts/stroke_font.h"

struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A font without a positive cap height and cell height has no shape.
bool HasShape(const StrokeFontHeader& header);

// The point (x, y) of a character (font units, y up) whose origin is (x0, y0).
PixelPoint TurnPoint(const StrokeFont& font, std::int32_t x, std::int32_t y, std::int32_t x0,
                     std::int32_t y0);

// The scaled and turned x terms of an x coordinate: Round(x u cos a), Round(x u sin a).
std::int32_t XCosTerm(const StrokeFont& font, std::int32_t x);
std::int32_t XSinTerm(const StrokeFont& font, std::int32_t x);
