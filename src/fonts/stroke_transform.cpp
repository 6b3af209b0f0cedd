/*
 * Turns font units into pixels. BuildStrokeTransform tabulates the products of scaled coordinates
 * with the sine and cosine of one angle, and TurnPoint adds up two x and two y terms around the
 * character's origin. The tables keep the cell, scale and angle they were built with, so they must
 * be rebuilt after a change to one of these or to the font.
 */
#include "fonts/stroke_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "fonts/stroke_text.h"
#include "base/rounding.h"

namespace {

// The tables hold 129 entries; this many are filled at most.
constexpr std::int32_t TableLimit = 128;

// One product of the turning formula, rounded by itself: the tables hold
// these, and points beyond the tables get the same value from here.
std::int32_t Turned(std::int32_t coordinate, std::int32_t scaled, std::int32_t units,
                    double trig) {
    // Keeps a font with zero cap height or height from dividing by zero.
    if (units <= 0) return 0;
    const long double m = static_cast<long double>(coordinate) * scaled / units;
    return Round(m * trig);
}

std::int32_t XTerm(const StrokeFont& font, const std::int32_t* table, std::int32_t x,
                   double trig) {
    const StrokeTransform& t = font.transform;
    const std::int32_t ax = std::abs(x);
    // Only magnitudes are tabulated and the sign is put back afterwards, so x and -x round to
    // mirrored pixels.
    const std::int32_t term =
        ax < t.nx ? table[ax] : Turned(ax, t.scaledWidth, font.header.capHeight, trig);
    return x < 0 ? -term : term;
}

std::int32_t YTerm(const StrokeFont& font, const std::int32_t* table, std::int32_t y,
                   double trig) {
    const StrokeTransform& t = font.transform;
    // Entry 0 stands for the descender: with a descender of -7, y = -7 is entry 0 and the baseline
    // entry 7. A y below the descender gives a negative k and must not index the table.
    const std::int32_t k = y - font.header.descender;
    return k >= 0 && k < t.ny ? table[k] : Turned(y, t.scaledHeight, font.header.height, trig);
}

}  // namespace

bool HasShape(const StrokeFontHeader& header) { return header.capHeight > 0 && header.height > 0; }

std::int32_t XCosTerm(const StrokeFont& font, std::int32_t x) {
    return XTerm(font, font.transform.xCos, x, font.transform.cosAngle);
}

std::int32_t XSinTerm(const StrokeFont& font, std::int32_t x) {
    return XTerm(font, font.transform.xSin, x, font.transform.sinAngle);
}

PixelPoint TurnPoint(const StrokeFont& font, std::int32_t x, std::int32_t y, std::int32_t x0,
                     std::int32_t y0) {
    const StrokeTransform& t = font.transform;
    // The y terms are subtracted because sheet y runs down: angle 0 gives (x0 + x, y0 - y), angle
    // 90 (x0 - y, y0 - x), in scaled units. Each term is already rounded, so the sum can differ
    // slightly from rounding once.
    return {x0 + XCosTerm(font, x) - YTerm(font, t.ySin, y, t.sinAngle),
            y0 - XSinTerm(font, x) - YTerm(font, t.yCos, y, t.cosAngle)};
}

void BuildStrokeTransform(std::int32_t cellWidth, std::int32_t cellHeight, std::int32_t angle) {
    if (!Fonts.font) return;
    const StrokeFontHeader& h = Fonts.font->header;
    StrokeTransform& t = Fonts.font->transform;
    t.scaledWidth = Round(cellWidth * static_cast<long double>(StrokeText.FontScale));
    t.scaledHeight = Round(cellHeight * static_cast<long double>(StrokeText.FontScale));
    const long double radians = angle * std::numbers::pi_v<long double> / 180;
    t.sinAngle = static_cast<double>(std::sin(radians));
    t.cosAngle = static_cast<double>(std::cos(radians));
    if (!HasShape(h)) {
        // With no entries in use, values left from an earlier build are not looked up.
        t.nx = t.ny = 0;
        return;
    }
    // One and a half cap heights: 21 gives 31 entries, x from 0 to 30.
    t.nx = std::min(h.capHeight + h.capHeight / 2, TableLimit);
    for (std::int32_t i = 0; i < t.nx; ++i) {
        t.xCos[i] = Turned(i, t.scaledWidth, h.capHeight, t.cosAngle);
        t.xSin[i] = Turned(i, t.scaledWidth, h.capHeight, t.sinAngle);
    }
    // With cap height 21 and descender -7 the height is 28 and 42 entries cover y from -7 to 34. A
    // large positive descender would make the count negative, hence the lower clamp.
    t.ny = std::clamp(h.height - 2 * h.descender, 0, TableLimit);
    for (std::int32_t k = 0; k < t.ny; ++k) {
        t.yCos[k] = Turned(h.descender + k, t.scaledHeight, h.height, t.cosAngle);
        t.ySin[k] = Turned(h.descender + k, t.scaledHeight, h.height, t.sinAngle);
    }
}
