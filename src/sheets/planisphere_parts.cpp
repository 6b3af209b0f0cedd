#include "sheets/planisphere_parts.h"

#include <algorithm>
#include <cmath>

#include "chart/horizon_geometry.h"
#include "chart/sky_geometry.h"

namespace {

// The grey of a table under the parts, as on the kit's picture.
constexpr std::uint32_t TableGrey = 0xDBDBDB;

// The hour ring's outer circle on the cover (pixels).
long double CoverRadius(const StarChart& chart) { return chart.OuterRadius - 5 * chart.ScaleUnit; }

}  // namespace

PlanisphereLayout PlanisphereOnSheet(const StarChart& chart) {
    // The sheets' pixel (x, y) spans [x, x + 1); their circles are centred
    // on the centre pixel's middle.
    return {chart.DiscCenter.x + 0.5, chart.DiscCenter.y + 0.5, static_cast<double>(chart.OuterRadius) + 0.5,
            TableGrey};
}

CoverPaper CutCoverPaper(const StarChart& chart, int width, int height) {
    CoverPaper paper(static_cast<std::size_t>(width) * height, 0);
    const std::int32_t cx = chart.DiscCenter.x, cy = chart.DiscCenter.y;
    const long double outer = CoverRadius(chart) + 0.5L;
    const auto window = static_cast<std::int32_t>(chart.DiscRadius);
    for (int y = 0; y < height; ++y) {
        const long double dy = y - cy;
        if (std::fabs(dy) > outer) continue;
        const auto reach = static_cast<int>(std::floor(std::sqrt(outer * outer - dy * dy)));
        const int from = std::max(0, cx - reach), to = std::min(width - 1, cx + reach);
        std::uint8_t* row = &paper[static_cast<std::size_t>(y) * width];
        std::fill(row + from, row + to + 1, 1);
        // The window's rows as the cover cuts them.
        if (y <= cy - window || y >= cy + window - 1) continue;
        const auto rim = static_cast<std::int32_t>(std::sqrt(static_cast<long double>(window) * window - dy * dy));
        for (const WindowStretch& s : WindowStretchesInRow(chart, cx, y, rim)) {
            std::fill(row + std::max(0, cx + s.from), row + std::min(width, cx + s.to + 1), 0);
            std::fill(row + std::max(0, cx - s.to), row + std::min(width, cx - s.from + 1), 0);
        }
    }
    return paper;
}

long double ScreenTurn(const StarChart& chart, long double chartRotation) { return chart.hemisphere * chartRotation; }
