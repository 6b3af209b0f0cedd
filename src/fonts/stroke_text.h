// Vector text with the loaded stroke font: horizontal, turned, along a circle.
// Texts are code page 437.
// Contents: StrokeTextState (StrokeText) and its set-ups; the scale;
// measuring; drawing texts and characters (stroke_char.cpp); the stroke
// transform (stroke_transform.cpp). Every text draws on the sheet it is
// given, through the hooks. Units: points are pixels of the sheet, y down;
// angles are degrees counter-clockwise
// (a text at angle 90 runs upwards); colours are palette numbers.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/sheet_ops.h"

struct StrokeTextState {
    double FontScale = 1.0;
    void (*FontMoveTo)(SheetCanvas& sheet, std::int32_t x, std::int32_t y) = nullptr;  // SheetMoveTo
    void (*FontLineTo)(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t color) = nullptr;  // SheetLineTo
    std::int32_t StrokeCharWidth = 0;
    std::int32_t StrokeLineHeight = 0;
};

extern StrokeTextState StrokeText;

// Module start: the sheet hooks and scale 1. The font is loaded only with
// the sheets, so the text never goes to the screen itself.
void InitStrokeText();
// The sheet set-up: scale 4, metrics 32 and 40.
void SetUpStrokeTextForSheets();

void SetFontScale(double scale);

// The pixels a horizontal stroke text reaches, strokes' centres only (the
// pen adds half its width all round); empty without a font.
struct StrokeTextBox {
    bool empty = true;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};
// The box of what DrawStrokeText(x, y, text) draws, without drawing.
StrokeTextBox MeasureStrokeText(std::int32_t x, std::int32_t y, const std::string& text);

// A text whose first letter's origin is (x, y), horizontal or turned by
// `angle`.
void DrawStrokeText(SheetCanvas& sheet, std::int32_t x, std::int32_t y, const std::string& text, std::int32_t color);
void DrawStrokeTextAngle(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t angle,
                         const std::string& text, std::int32_t color);
// Letter by letter round the circle of centre (cx, cy) and radius r: the
// letters stand `step` degrees apart, centred on `start`; an angle a puts a
// letter at (cx + r sin a, cy + r cos a), 0 straight down, and turns it by a
// (by a + 180, tops outward and the last letter first, when `reversed`).
void DrawStrokeTextOnCircle(SheetCanvas& sheet, std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t start,
                            std::int32_t step, const std::string& text, std::int32_t color,
                            bool reversed);
// One character at origin (x, y) turned by `angle`.
void DrawFontChar(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t angle, std::int32_t color,
                  std::uint8_t code);
// The loaded font's tables for a cell of cellWidth x cellHeight (pixels at
// scale 1) at the current scale, turned by `angle`.
void BuildStrokeTransform(std::int32_t cellWidth, std::int32_t cellHeight, std::int32_t angle);
// One character with the current transform; maxX is its widest x in font
// units.
void DrawStrokeChar(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t color, std::uint8_t code,
                    std::int32_t& maxX);
void DrawStrokeString(SheetCanvas& sheet, std::int32_t x, std::int32_t y, const std::string& text, std::int32_t color);
