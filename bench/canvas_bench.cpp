// Canvas operations on a sheet-sized buffer, each beside the floor of
// writing the same pixels with std::fill.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "graphics/canvas.h"
#include "pixel_runs.h"
#include "sheet_lines.h"

namespace {

// Times disc and line drawing on a canvas of 2680 x 2280 pixels and sets each beside plain fills.
// The disc has two floors, one contiguous fill of about its area and one that follows its rows;
// the lines are compared with a replay of their recorded runs. Each benchmark draws on a canvas of
// its own and reports pixels as items, so the item rates can be compared directly. The recorded
// runs are shared between the line benchmarks and outlive them.
constexpr int kSheetWidth = 2680, kSheetHeight = 2280;
constexpr int kDiscRadius = 971, kDiscX = 1340, kDiscY = 1140;

Canvas SheetCanvas() {
    Canvas canvas;
    CanvasResize(canvas, kSheetWidth, kSheetHeight);
    return canvas;
}

// The area from pi r², not a count of written pixels: for radius 971 it gives 2962022, well inside
// the buffer's 6110400.
long long DiscPixels() {
    return std::llround(std::numbers::pi * kDiscRadius * kDiscRadius);
}

void BM_CanvasDisc971(benchmark::State& state) {
    Canvas canvas = SheetCanvas();
    canvas.brush.color = 0x404040;
    canvas.pen.color = 0x000000;
    for (auto _ : state) {
        CanvasEllipse(canvas, kDiscX - kDiscRadius, kDiscY - kDiscRadius, kDiscX + kDiscRadius,
                      kDiscY + kDiscRadius);
        // Together with the clobber below, this makes the pixel writes count as observed, so the
        // compiler can't drop them as dead stores.
        benchmark::DoNotOptimize(canvas.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * DiscPixels());
}
BENCHMARK(BM_CanvasDisc971)->Unit(benchmark::kMillisecond);

void BM_CanvasDisc971Floor(benchmark::State& state) {
    Canvas canvas = SheetCanvas();
    for (auto _ : state) {
        // One unbroken stretch from the buffer's start, about 1105 full rows, with none of the
        // jumps between rows that a disc needs.
        std::fill(canvas.pixels.begin(), canvas.pixels.begin() + DiscPixels(), 0x404040u);
        benchmark::DoNotOptimize(canvas.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * DiscPixels());
}
BENCHMARK(BM_CanvasDisc971Floor)->Unit(benchmark::kMillisecond);

// The disc's own rows written with std::fill, their bounds worked out
// beforehand: what is left once the ellipse arithmetic costs nothing.
void BM_CanvasDisc971RowsFloor(benchmark::State& state) {
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    long long pixels = 0;
    for (int j = -kDiscRadius; j <= kDiscRadius; ++j) {
        // The half added to the radius widens the rows at the rim: for j = 0 half is 971 and the
        // row 1943 pixels, for j = 971 half is 31 and the row 63.
        const auto half = static_cast<std::size_t>(std::sqrt((kDiscRadius + 0.5) * (kDiscRadius + 0.5) - j * j));
        const std::size_t start = static_cast<std::size_t>(kDiscY + j) * kSheetWidth + kDiscX - half;
        rows.push_back({start, start + 2 * half + 1});
        pixels += static_cast<long long>(2 * half + 1);
    }
    Canvas canvas = SheetCanvas();
    for (auto _ : state) {
        std::uint32_t* p = canvas.pixels.data();
        for (auto [begin, end] : rows) std::fill(p + begin, p + end, 0x404040u);
        benchmark::DoNotOptimize(canvas.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}
BENCHMARK(BM_CanvasDisc971RowsFloor)->Unit(benchmark::kMillisecond);

// The runs of pixels each line writes with a pen of the width, line after line.
const PixelRuns& LineRuns(int width) {
    static PixelRuns runs[2];
    // Slot 0 serves width 1 and slot 1 every greater width, so only one width above 1 may be used
    // per process: a second would get the first one's runs.
    PixelRuns& result = runs[width > 1 ? 1 : 0];
    if (result.empty()) {
        Canvas canvas = SheetCanvas();
        canvas.pen.width = width;
        for (const LineEnds& l : BenchmarkLines()) {
            CanvasLine(canvas, l.x1, l.y1, l.x2, l.y2);
            // The margin covers the pen's reach beyond the end points, 1 pixel for width 1 and 2
            // for width 3. Taking the runs after each line counts pixels where lines cross once
            // per line.
            TakeRuns(canvas, l.x1, l.y1, l.x2, l.y2, width / 2 + 1, result);
        }
    }
    return result;
}

void BM_CanvasLines10000(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const std::vector<LineEnds>& lines = BenchmarkLines();
    Canvas canvas = SheetCanvas();
    canvas.pen.width = width;
    for (auto _ : state) {
        for (const LineEnds& l : lines) CanvasLine(canvas, l.x1, l.y1, l.x2, l.y2);
        benchmark::DoNotOptimize(canvas.pixels.data());
        benchmark::ClobberMemory();
    }
    // Called after the loop, so a first recording of the runs stays out of the measured time.
    state.SetItemsProcessed(state.iterations() * RunPixels(LineRuns(width)));
}

// The very runs of pixels that the lines write, worked out beforehand and
// written with std::fill.
void BM_CanvasLines10000Floor(benchmark::State& state) {
    const PixelRuns& runs = LineRuns(static_cast<int>(state.range(0)));
    Canvas canvas = SheetCanvas();
    for (auto _ : state) {
        FillRuns(runs, canvas.pixels.data());
        benchmark::DoNotOptimize(canvas.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * RunPixels(runs));
}

// Each width beside its own floor.
BENCHMARK(BM_CanvasLines10000)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasLines10000Floor)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasLines10000)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasLines10000Floor)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
