// The stars and the other objects on the disc, and the symbol of one star.
#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/chart_settings.h"
#include "graphics/palette.h"
#include "graphics/sheet_ops.h"
#include "base/errors.h"
#include "base/rounding.h"
#include "stars/constellation_lines.h"
#include "stars/star_catalogue.h"

namespace {

void DrawCatalogueStars(const StarTable& stars) {
    for (const StarRecord& star : stars) {
        const long double magnitude = StarMagnitude(star);
        if (magnitude < Chart.limitingMagnitude && OnDisc(StarDeclination(star))) {
            const SheetPoint p = StarPoint(star);
            DrawStarSymbol(p.x, p.y, magnitude);
        }
    }
}

void DrawOtherObjects() {
    for (const OtherObject& object : OtherObjects) {
        if (!OnDisc(object.declination)) continue;
        const SheetPoint p = RotatedDiscPoint(object.rightAscensionHours * 15, object.declination);
        DrawStarSymbol(p.x, p.y, 0);
    }
}

}  // namespace

// SheetDisc takes a 16-bit radius: a limit far beyond the brightest star
// must not wrap it to a small disc.
std::int32_t StarRadius(long double magnitude) {
    const std::int32_t r = Round(std::exp((Chart.limitingMagnitude - magnitude) / 3.5L) * 3);
    return std::min<std::int32_t>(r, std::numeric_limits<std::uint16_t>::max());
}

void DrawStarSymbol(std::int32_t x, std::int32_t y, long double magnitude) {
    const std::int32_t color = Chart.colored ? Yellow : Black;
    if (magnitude != 0) {
        SheetDisc(x, y, static_cast<std::uint16_t>(StarRadius(magnitude)), color, 255);
    } else {
        // The other objects come with magnitude 0; a catalogue star of
        // exactly 0.000 shares their circle.
        SheetCircle(x, y, ObjectCircleRadius, color);
    }
}

void DrawStars() {
    const StarTable stars = ReadStarTable("STERNE.DAT");
    DrawCatalogueStars(stars);
    if (Chart.drawConstellationLines) DrawConstellationLines(stars);
    DrawOtherObjects();
}
