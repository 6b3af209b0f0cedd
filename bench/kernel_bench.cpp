// The sheet operations of a base sheet, on the sheet and its preview at once,
// and the saving of a sheet file, each beside its floor: a memset of as many
// pixels (for the lines, the very runs they write), and writing the file's
// bytes with one write call.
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
#include "graphics/surfaces.h"
#include "platform/headless/headless_window_system.h"
#include "pixel_runs.h"
#include "sheet_lines.h"
#include "shell/shell_state.h"

namespace {

constexpr int DiscX = 1340, DiscY = 1140, DiscRadius = 971;

// The kernel as a sheet procedure finds it, on a 1920 x 1080 window.
void StartKernel() {
    static platform::HeadlessWindowSystem window(1920, 1080);
    platform::Install(&window);
    Draw.ScreenWidth = window.screenWidth();
    Draw.ScreenHeight = window.screenHeight();
    CreateWindowCanvas();
    SelectCanvases();
    InitPalette();
    ClearSheet();
}

std::size_t ScreenPixels() { return static_cast<std::size_t>(Draw.ScreenWidth) * Draw.ScreenHeight; }

std::size_t SheetPixels() { return static_cast<std::size_t>(SheetWidth) * SheetHeight; }

// A memset of `pixels` pixels of the sheet buffer (and, beyond its size, of
// the preview's).
void MemsetFloor(benchmark::State& state, std::size_t pixels) {
    const std::size_t onSheet = std::min(pixels, SheetPixels());
    for (auto _ : state) {
        std::memset(Surfaces.grGrafikBMP.pixels.data(), 0xFF, onSheet * 4);
        std::memset(Surfaces.GrafikBMP.pixels.data(), 0xFF, (pixels - onSheet) * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * pixels * 4);
}

void BM_ClearSheet(benchmark::State& state) {
    StartKernel();
    for (auto _ : state) {
        ClearSheet();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (SheetPixels() + ScreenPixels()) * 4);
}
BENCHMARK(BM_ClearSheet)->Unit(benchmark::kMillisecond);

void BM_ClearSheetFloor(benchmark::State& state) {
    StartKernel();
    MemsetFloor(state, SheetPixels() + ScreenPixels());
}
BENCHMARK(BM_ClearSheetFloor)->Unit(benchmark::kMillisecond);

std::size_t DiscPixels() {
    const double previewRadius = PreviewX(DiscRadius);
    return static_cast<std::size_t>(std::numbers::pi * (DiscRadius * DiscRadius + previewRadius * previewRadius));
}

void BM_SheetDisc971(benchmark::State& state) {
    StartKernel();
    for (auto _ : state) {
        SheetDisc(DiscX, DiscY, DiscRadius, LightGray, 100);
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
    for (const LineEnds& s : BenchmarkLines()) SheetLine(s.x1, s.y1, s.x2, s.y2, Black);
}

// The runs of pixels SheetLine writes for the lines, kept apart for the sheet
// and the preview, each list in the order the lines are drawn.
struct SheetAndPreviewRuns {
    PixelRuns sheet, preview;
    long long pixels() const { return RunPixels(sheet) + RunPixels(preview); }
};

const SheetAndPreviewRuns& LineRuns() {
    static const SheetAndPreviewRuns runs = [] {
        StartKernel();
        SetSheetPenWidth(3);
        // ClearSheet whitens the preview only as far as the screen reaches.
        for (Canvas* image : {&Surfaces.grGrafikBMP, &Surfaces.GrafikBMP})
            std::fill(image->pixels.begin(), image->pixels.end(), 0xFFFFFFu);
        SheetAndPreviewRuns result;
        const long long margin = 3 / 2 + 1;
        for (const LineEnds& s : BenchmarkLines()) {
            SheetLine(s.x1, s.y1, s.x2, s.y2, Black);
            TakeRuns(Surfaces.grGrafikBMP, s.x1, s.y1, s.x2, s.y2, margin, result.sheet);
            TakeRuns(Surfaces.GrafikBMP, PreviewX(s.x1), PreviewY(s.y1), PreviewX(s.x2), PreviewY(s.y2),
                     margin, result.preview);
        }
        return result;
    }();
    return runs;
}

void BM_SheetLines10000Width3(benchmark::State& state) {
    StartKernel();
    SetSheetPenWidth(3);
    for (auto _ : state) {
        DrawLines();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBenchmarkLineCount);
    state.counters["pixels"] = static_cast<double>(LineRuns().pixels());
}
BENCHMARK(BM_SheetLines10000Width3)->Unit(benchmark::kMillisecond);

// The same runs of pixels on the same two images, worked out beforehand and
// written with std::fill.
void BM_SheetLines10000Width3Floor(benchmark::State& state) {
    const SheetAndPreviewRuns& runs = LineRuns();
    StartKernel();
    for (auto _ : state) {
        FillRuns(runs.sheet, Surfaces.grGrafikBMP.pixels.data());
        FillRuns(runs.preview, Surfaces.GrafikBMP.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBenchmarkLineCount);
    state.counters["pixels"] = static_cast<double>(runs.pixels());
}
BENCHMARK(BM_SheetLines10000Width3Floor)->Unit(benchmark::kMillisecond);

std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / "sternkarte-bench-Grundblatt50nB.bmp").string();
}

std::size_t SheetFileBytes() { return 54 + static_cast<std::size_t>(SheetWidth) * 3 * SheetHeight; }

void BM_WriteSheetFile(benchmark::State& state) {
    StartKernel();
    SheetDisc(DiscX, DiscY, DiscRadius, LightGray, 100);
    const std::string file = BenchFile();
    for (auto _ : state) WriteBmpFile(Surfaces.grGrafikBMP, file);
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
