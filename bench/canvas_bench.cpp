// Canvas operations on a sheet-sized buffer, each beside the floor of
// writing the same number of pixels with std::fill.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "graphics/canvas.h"

namespace {

constexpr int kSheetWidth = 2680, kSheetHeight = 2280;
constexpr int kDiscRadius = 971, kDiscX = 1340, kDiscY = 1140;
constexpr int kLineCount = 10000;

Canvas SheetCanvas() {
    Canvas canvas;
    CanvasResize(canvas, kSheetWidth, kSheetHeight);
    return canvas;
}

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
        benchmark::DoNotOptimize(canvas.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * DiscPixels());
}
BENCHMARK(BM_CanvasDisc971)->Unit(benchmark::kMillisecond);

void BM_CanvasDisc971Floor(benchmark::State& state) {
    Canvas canvas = SheetCanvas();
    for (auto _ : state) {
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

struct LineEnds {
    int x1, y1, x2, y2;
};

// Lines of up to 300 pixels anywhere on the sheet, the same every run.
std::vector<LineEnds> SheetLines() {
    std::mt19937 random(1971);
    std::uniform_int_distribution<int> x(0, kSheetWidth - 1), y(0, kSheetHeight - 1), step(-300, 300);
    std::vector<LineEnds> lines;
    for (int i = 0; i < kLineCount; ++i) {
        const int x1 = x(random), y1 = y(random);
        lines.push_back({x1, y1, x1 + step(random), y1 + step(random)});
    }
    return lines;
}

// The pixels the lines cover: the area of each capsule (a thin line covers
// one pixel per step along its major axis).
long long LinePixels(const std::vector<LineEnds>& lines, int width) {
    double pixels = 0;
    for (const LineEnds& l : lines) {
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        pixels += width <= 1 ? std::max(std::abs(dx), std::abs(dy))
                             : width * std::hypot(dx, dy) + std::numbers::pi * width * width / 4;
    }
    return std::llround(pixels);
}

void BM_CanvasLines10000(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const std::vector<LineEnds> lines = SheetLines();
    Canvas canvas = SheetCanvas();
    canvas.pen.width = width;
    for (auto _ : state) {
        for (const LineEnds& l : lines) CanvasLine(canvas, l.x1, l.y1, l.x2, l.y2);
        benchmark::DoNotOptimize(canvas.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * LinePixels(lines, width));
}
BENCHMARK(BM_CanvasLines10000)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// The same number of pixels written as spans as wide as the pen, one per row
// down from each line's start, the offsets worked out beforehand.
void BM_CanvasLines10000Floor(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const std::vector<LineEnds> lines = SheetLines();
    const long long total = LinePixels(lines, width);
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; static_cast<long long>(offsets.size()) * width < total; ++i) {
        const LineEnds& l = lines[i % lines.size()];
        const std::size_t x = std::clamp(l.x1, 0, kSheetWidth - width);
        offsets.push_back((static_cast<std::size_t>(l.y1) + i / lines.size()) % kSheetHeight * kSheetWidth + x);
    }
    Canvas canvas = SheetCanvas();
    for (auto _ : state) {
        std::uint32_t* pixels = canvas.pixels.data();
        for (std::size_t offset : offsets) std::fill(pixels + offset, pixels + offset + width, 0u);
        benchmark::DoNotOptimize(canvas.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * total);
}
BENCHMARK(BM_CanvasLines10000Floor)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
