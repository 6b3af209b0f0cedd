// One step of the turnable planisphere: the disc composed under the cover
// for a new angle at 1340 x 1140 (half the sheet's size), beside its floor: copying as many pixels as the disc
// shows through.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "graphics/canvas.h"
#include "graphics/planisphere_compositor.h"
#include "graphics/surfaces.h"
#include "sheets/planisphere_parts.h"

namespace {

constexpr int FrameWidth = 1340, FrameHeight = 1140;

// A base sheet of stars on a dark disc and a grey cover, at sheet size, for
// the latitude of the default answers.
const PlanisphereParts& Parts() {
    static const PlanisphereParts parts = [] {
        ChartSettings settings;
        settings.latitude = 50.24L;
        const StarChart chart = DeriveChart(settings, AnswerTexts{}, {SheetWidth, SheetHeight, 40});
        Canvas base, cover;
        CanvasResize(base, SheetWidth, SheetHeight);
        CanvasResize(cover, SheetWidth, SheetHeight);
        std::mt19937 random(20);
        for (auto& p : base.pixels) p = random() % 200 == 0 ? 0xFFFFFFu : 0x800000u;
        for (auto& p : cover.pixels) p = 0xC0C0C0u;
        return PreparePlanisphere(base, cover, CutCoverPaper(chart, SheetWidth, SheetHeight), PlanisphereOnSheet(chart),
                                  FrameWidth, FrameHeight);
    }();
    return parts;
}

std::size_t ShownPixels(const PlanisphereParts& parts) {
    std::size_t pixels = 0;
    for (const DiscSpan& span : parts.spans) pixels += static_cast<std::size_t>(span.length);
    return pixels;
}

void BM_ComposeTurnedDisc(benchmark::State& state) {
    const PlanisphereParts& parts = Parts();
    Canvas frame;
    PaintStillParts(parts, frame);
    long double degrees = 0;
    for (auto _ : state) {
        degrees += 2.5L;  // ten minutes of clock time
        ComposeTurnedDisc(parts, degrees, frame);
        benchmark::ClobberMemory();
    }
    state.counters["shown_pixels"] = static_cast<double>(ShownPixels(parts));
}
BENCHMARK(BM_ComposeTurnedDisc)->Unit(benchmark::kMillisecond);

void BM_ComposeFloor(benchmark::State& state) {
    const PlanisphereParts& parts = Parts();
    std::vector<std::uint32_t> from(ShownPixels(parts), 0x123456u), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeFloor)->Unit(benchmark::kMillisecond);

}  // namespace
