/*
 * Letters texts in the loaded stroke font, and draws nothing when none is loaded. The text calls
 * build the font's transform for their angle, then DrawStrokeChar sends each character's strokes
 * through the two hooks in StrokeText. The same path therefore draws on a sheet or, with the hooks
 * exchanged, only measures. The hooks start null, so InitStrokeText must run before any drawing.
 */
#include "fonts/stroke_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "fonts/stroke_font.h"
#include "fonts/stroke_transform.h"
#include "graphics/sheet_ops.h"
#include "base/rounding.h"

StrokeTextState StrokeText;

namespace {

constexpr double SheetFontScale = 4.0;
// Texts may carry the sharp s as code 158; the font keeps it where code
// page 437 has it, at 225.
constexpr std::uint8_t SharpSReplaced = 158;
constexpr std::uint8_t SharpS = 225;

// Shared by the two measuring hooks, which are plain function pointers and have no other place to
// keep the box; two measurements must therefore not overlap.
StrokeTextBox Measured;

void ExtendMeasured(SheetCanvas&, std::int32_t x, std::int32_t y) {
    // The first point sets all four edges; widening the zero box instead would draw (0, 0) into
    // it.
    if (Measured.empty) {
        Measured = {false, x, y, x, y};
        return;
    }
    Measured.left = std::min(Measured.left, x);
    Measured.right = std::max(Measured.right, x);
    Measured.top = std::min(Measured.top, y);
    Measured.bottom = std::max(Measured.bottom, y);
}

void MeasureLineTo(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t) { ExtendMeasured(sheet, x, y); }

long double Radians(long double degrees) { return degrees * std::numbers::pi_v<long double> / 180; }

}  // namespace

void InitStrokeText() {
    // The loaded font is released at program end; once, however often the
    // module is started.
    static const bool registered = std::atexit(FreeFont) == 0;
    (void)registered;
    StrokeText.FontMoveTo = SheetMoveTo;
    StrokeText.FontLineTo = SheetLineTo;
    StrokeText.FontScale = 1.0;
}

void SetUpStrokeTextForSheets() {
    SetFontScale(SheetFontScale);
    // The metrics are scaled in place, 8 and 10 becoming 32 and 40, so a second call would
    // multiply them again, while FontScale is simply set.
    StrokeText.StrokeCharWidth = Round(StrokeText.StrokeCharWidth * static_cast<long double>(SheetFontScale));
    StrokeText.StrokeLineHeight = Round(StrokeText.StrokeLineHeight * static_cast<long double>(SheetFontScale));
}

void SetFontScale(double scale) { StrokeText.FontScale = scale; }

// Uses whatever transform was built last, so the caller builds it for the wanted angle first.
void DrawStrokeString(SheetCanvas& sheet, std::int32_t x, std::int32_t y, const std::string& text, std::int32_t color) {
    if (!Fonts.font) return;
    for (const char character : text) {
        std::uint8_t code = static_cast<std::uint8_t>(character);
        if (code == SharpSReplaced) code = SharpS;
        std::int32_t maxX = 0;
        DrawStrokeChar(sheet, x, y, color, code, maxX);
        // The origin moves on by the character's widest x, turned like the strokes: at angle 90
        // the cosine term is 0 and y shrinks by the full width. A character the font lacks leaves
        // maxX at 0 and takes no room.
        x += XCosTerm(*Fonts.font, maxX);
        y -= XSinTerm(*Fonts.font, maxX);
    }
}

// The strokes go to hooks that only widen the box, on a sheet without
// pixels.
StrokeTextBox MeasureStrokeText(std::int32_t x, std::int32_t y, const std::string& text) {
    const StrokeTextState kept = StrokeText;
    StrokeText.FontMoveTo = ExtendMeasured;
    StrokeText.FontLineTo = MeasureLineTo;
    Measured = StrokeTextBox{};
    SheetCanvas nowhere;
    DrawStrokeText(nowhere, x, y, text, 0);
    // Puts back the hooks, but the font's transform stays as built for angle 0.
    StrokeText = kept;
    return Measured;
}

void DrawStrokeText(SheetCanvas& sheet, std::int32_t x, std::int32_t y, const std::string& text, std::int32_t color) {
    DrawStrokeTextAngle(sheet, x, y, 0, text, color);
}

void DrawStrokeTextAngle(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t angle,
                         const std::string& text, std::int32_t color) {
    if (!Fonts.font) return;
    BuildStrokeTransform(Fonts.FontCellWidth, Fonts.FontCellHeight, angle);
    DrawStrokeString(sheet, x, y, text, color);
}

void DrawFontChar(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t angle, std::int32_t color,
                  std::uint8_t code) {
    if (!Fonts.font) return;
    // Rebuilt for each character, because on a circle every letter has its own angle.
    BuildStrokeTransform(Fonts.FontCellWidth, Fonts.FontCellHeight, angle);
    std::int32_t maxX = 0;
    DrawStrokeChar(sheet, x, y, color, code, maxX);
}

void DrawStrokeTextOnCircle(SheetCanvas& sheet, std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t start,
                            std::int32_t step, const std::string& text, std::int32_t color,
                            bool reversed) {
    if (!Fonts.font) return;
    const std::int32_t n = static_cast<std::int32_t>(text.size());
    // Each letter's origin opens its step: four letters 10 degrees apart around 0 start at -20,
    // -10, 0 and 10, and their steps span -20 to 20.
    std::int32_t a = start - Round(n * 0.5L * step);
    for (std::int32_t i = 0; i < n; ++i, a += step) {
        const std::int32_t x = cx + Round(std::sin(Radians(a)) * r);
        const std::int32_t y = cy + Round(std::cos(Radians(a)) * r);
        const char character = reversed ? text[n - 1 - i] : text[i];
        DrawFontChar(sheet, x, y, reversed ? a + 180 : a, color, static_cast<std::uint8_t>(character));
    }
}
