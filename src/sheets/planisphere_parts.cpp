#include "sheets/planisphere_parts.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_settings.h"
#include "chart/horizon_geometry.h"
#include "chart/sky_geometry.h"

namespace {

// The grey of a table under the parts, as on the kit's picture.
constexpr std::uint32_t TableGrey = 0xDBDBDB;

// The hour ring's outer circle on the cover (pixels).
long double CoverRadius() { return Sky.OuterRadius - 5 * Sky.ScaleUnit; }

}  // namespace

PlanisphereLayout PlanisphereOnSheet() {
    // The sheets' pixel (x, y) spans [x, x + 1); their circles are centred
    // on the centre pixel's middle.
    return {Sky.DiscCenter.x + 0.5, Sky.DiscCenter.y + 0.5, static_cast<double>(Sky.OuterRadius) + 0.5,
            TableGrey};
}

CoverPaper CutCoverPaper(int width, int height) {
    CoverPaper paper(static_cast<std::size_t>(width) * height, 0);
    const std::int32_t cx = Sky.DiscCenter.x, cy = Sky.DiscCenter.y;
    const long double outer = CoverRadius() + 0.5L;
    const auto window = static_cast<std::int32_t>(Sky.DiscRadius);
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
        for (const WindowStretch& s : WindowStretchesInRow(cx, y, rim)) {
            std::fill(row + std::max(0, cx + s.from), row + std::min(width, cx + s.to + 1), 0);
            std::fill(row + std::max(0, cx - s.to), row + std::min(width, cx - s.from + 1), 0);
        }
    }
    return paper;
}

long double ScreenTurn(long double chartRotation) { return Chart.hemisphere * chartRotation; }
