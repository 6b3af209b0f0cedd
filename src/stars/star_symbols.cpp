// The stars and the other objects on the disc, and the symbol of one star.
#include <algorithm>
#include <cmath>
#include <limits>

#include "graphics/palette.h"
#include "graphics/sheet_ops.h"
#include "base/errors.h"
#include "base/rounding.h"
#include "stars/constellation_lines.h"
#include "stars/star_catalogue.h"

namespace {

void DrawCatalogueStars(SheetCanvas& sheet, const StarChart& chart, const StarTable& stars) {
    for (const StarRecord& star : stars) {
        const long double magnitude = StarMagnitude(star);
        if (magnitude < chart.settings.limitingMagnitude && OnDisc(chart, StarDeclination(star))) {
            const SheetPoint p = StarPoint(chart, star);
            DrawStarSymbol(sheet, chart, p.x, p.y, magnitude);
        }
    }
}

void DrawOtherObjects(SheetCanvas& sheet, const StarChart& chart) {
    for (const OtherObject& object : OtherObjects) {
        if (!OnDisc(chart, object.declination)) continue;
        const SheetPoint p = RotatedDiscPoint(chart, object.rightAscensionHours * 15, object.declination);
        DrawStarSymbol(sheet, chart, p.x, p.y, 0);
    }
}

}  // namespace

// SheetDisc takes a 16-bit radius: a limit far beyond the brightest star
// must not wrap it to a small disc.
std::int32_t StarRadius(const StarChart& chart, long double magnitude) {
    const std::int32_t r = Round(std::exp((chart.settings.limitingMagnitude - magnitude) / 3.5L) * 3);
    return std::min<std::int32_t>(r, std::numeric_limits<std::uint16_t>::max());
}

void DrawStarSymbol(SheetCanvas& sheet, const StarChart& chart, std::int32_t x, std::int32_t y, long double magnitude) {
    const std::int32_t color = chart.settings.colored ? Yellow : Black;
    if (magnitude != 0) {
        SheetDisc(sheet, x, y, static_cast<std::uint16_t>(StarRadius(chart, magnitude)), color, 255);
    } else {
        // The other objects come with magnitude 0; a catalogue star of
        // exactly 0.000 shares their circle.
        SheetCircle(sheet, x, y, ObjectCircleRadius, color);
    }
}

void DrawStars(SheetCanvas& sheet, const StarChart& chart) {
    const StarTable stars = ReadStarTable("STERNE.DAT");
    DrawCatalogueStars(sheet, chart, stars);
    if (chart.settings.drawConstellationLines) DrawConstellationLines(sheet, chart, stars);
    DrawOtherObjects(sheet, chart);
}
