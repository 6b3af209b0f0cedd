// The sheet operations of a base sheet, the preview shrunk from a sheet and
// the saving of a sheet file, each beside its floor: a memset of as many
// pixels (for the lines, the very runs they write), one pass reading the
// sheet, and writing the file's bytes with one write call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <numbers>
#include <unistd.h>
#include <vector>

#include "graphics/bmp_export.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/sheet_ops.h"
#include "graphics/sheet_preview.h"
#include "graphics/surfaces.h"
#include "platform/headless/headless_window_system.h"
#include "pixel_runs.h"
#include "sheet_lines.h"
#include "shell/shell_state.h"

namespace {

constexpr int DiscX = 1340, DiscY = 1140, DiscRadius = 971;

SheetCanvas sheet;

// The kernel as a sheet procedure finds it, on a 1920 x 1080 window.
void StartKernel() {
    static platform::HeadlessWindowSystem window(1920, 1080);
    platform::Install(&window);
    Draw.ScreenWidth = window.screenWidth();
    Draw.ScreenHeight = window.screenHeight();
    CreateWindowCanvas();
    InitPalette();
    sheet = NewSheetCanvas();
    ClearSheet(sheet);
}

std::size_t SheetPixels() { return static_cast<std::size_t>(SheetWidth) * SheetHeight; }

// A memset of `pixels` pixels of the sheet buffer.
void MemsetFloor(benchmark::State& state, std::size_t pixels) {
    for (auto _ : state) {
        std::memset(sheet.image.pixels.data(), 0xFF, pixels * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * pixels * 4);
}

void BM_ClearSheet(benchmark::State& state) {
    StartKernel();
    for (auto _ : state) {
        ClearSheet(sheet);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * SheetPixels() * 4);
}
BENCHMARK(BM_ClearSheet)->Unit(benchmark::kMillisecond);

void BM_ClearSheetFloor(benchmark::State& state) {
    StartKernel();
    MemsetFloor(state, SheetPixels());
}
BENCHMARK(BM_ClearSheetFloor)->Unit(benchmark::kMillisecond);

std::size_t DiscPixels() { return static_cast<std::size_t>(std::numbers::pi * DiscRadius * DiscRadius); }

void BM_SheetDisc971(benchmark::State& state) {
    StartKernel();
    for (auto _ : state) {
        SheetDisc(sheet, DiscX, DiscY, DiscRadius, LightGray, 100);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * DiscPixels() * 4);
}
BENCHMARK(BM_SheetDisc971)->Unit(benchmark::kMillisecond);

void BM_SheetDisc971Floor(benchmark::State& state) {
    StartKernel();
    MemsetFloor(state, DiscPixels());
}
BENCHMARK(BM_SheetDisc971Floor)->Unit(benchmark::kMillisecond);

void DrawLines() {
    for (const LineEnds& s : BenchmarkLines()) SheetLine(sheet, s.x1, s.y1, s.x2, s.y2, Black);
}

// The runs of pixels SheetLine writes for the lines, in the order the lines
// are drawn.
const PixelRuns& LineRuns() {
    static const PixelRuns runs = [] {
        StartKernel();
        SetSheetPenWidth(sheet, 3);
        PixelRuns result;
        const long long margin = 3 / 2 + 1;
        for (const LineEnds& s : BenchmarkLines()) {
            SheetLine(sheet, s.x1, s.y1, s.x2, s.y2, Black);
            TakeRuns(sheet.image, s.x1, s.y1, s.x2, s.y2, margin, result);
        }
        return result;
    }();
    return runs;
}

void BM_SheetLines10000Width3(benchmark::State& state) {
    StartKernel();
    SetSheetPenWidth(sheet, 3);
    for (auto _ : state) {
        DrawLines();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBenchmarkLineCount);
    state.counters["pixels"] = static_cast<double>(RunPixels(LineRuns()));
}
BENCHMARK(BM_SheetLines10000Width3)->Unit(benchmark::kMillisecond);

// The same runs of pixels on the same image, worked out beforehand and
// written with std::fill.
void BM_SheetLines10000Width3Floor(benchmark::State& state) {
    const PixelRuns& runs = LineRuns();
    StartKernel();
    for (auto _ : state) {
        FillRuns(runs, sheet.image.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBenchmarkLineCount);
    state.counters["pixels"] = static_cast<double>(RunPixels(runs));
}
BENCHMARK(BM_SheetLines10000Width3Floor)->Unit(benchmark::kMillisecond);

// The preview of a drawn sheet at the 1920 x 1080 window's scale.
void BM_ShrinkSheet(benchmark::State& state) {
    StartKernel();
    SheetDisc(sheet, DiscX, DiscY, DiscRadius, LightGray, 100);
    DrawLines();
    const double scale = static_cast<double>(1079.0L / 2279);
    for (auto _ : state) benchmark::DoNotOptimize(ShrinkSheet(sheet.image, scale));
    state.SetBytesProcessed(state.iterations() * SheetPixels() * 4);
}
BENCHMARK(BM_ShrinkSheet)->Unit(benchmark::kMillisecond);

// One pass reading every pixel of the sheet.
void BM_ShrinkSheetFloor(benchmark::State& state) {
    StartKernel();
    for (auto _ : state) {
        std::uint32_t any = 0;
        for (const std::uint32_t pixel : sheet.image.pixels) any |= pixel;
        benchmark::DoNotOptimize(any);
    }
    state.SetBytesProcessed(state.iterations() * SheetPixels() * 4);
}
BENCHMARK(BM_ShrinkSheetFloor)->Unit(benchmark::kMillisecond);

std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / "sternkarte-bench-Grundblatt50nB.bmp").string();
}

std::size_t SheetFileBytes() { return 54 + static_cast<std::size_t>(SheetWidth) * 3 * SheetHeight; }

void BM_WriteSheetFile(benchmark::State& state) {
    StartKernel();
    SheetDisc(sheet, DiscX, DiscY, DiscRadius, LightGray, 100);
    const std::string file = BenchFile();
    for (auto _ : state) WriteBmpFile(sheet.image, file);
    std::filesystem::remove(file);
    state.SetBytesProcessed(state.iterations() * SheetFileBytes());
}
BENCHMARK(BM_WriteSheetFile)->Unit(benchmark::kMillisecond);

// The same bytes with one write call.
void BM_WriteSheetFileFloor(benchmark::State& state) {
    const std::vector<char> bytes(SheetFileBytes(), 'x');
    const std::string file = BenchFile();
    for (auto _ : state) {
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        benchmark::DoNotOptimize(write(fd, bytes.data(), bytes.size()));
        close(fd);
    }
    std::filesystem::remove(file);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteSheetFileFloor)->Unit(benchmark::kMillisecond);

}  // namespace
