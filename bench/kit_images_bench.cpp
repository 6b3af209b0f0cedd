// The kit's four images deflated from their runs, on the chart of the
// default answers: the three sheets as drawn,
// and the assembled picture that the instruction page shows. Each reports
// its runs and the stream's size beside the time.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "chart/chart_settings.h"
#include "dialogue/question_table.h"
#include "fonts/stroke_font.h"
#include "fonts/stroke_text.h"
#include "graphics/packed_sheet.h"
#include "graphics/palette.h"
#include "graphics/surfaces.h"
#include "kit/kit_names.h"
#include "kit/kit_picture.h"
#include "kit/sheet_image.h"
#include "sheets/sheets.h"

namespace {

struct DefaultSet {
    PackedSheet base, pointer, cover;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture{nullptr, &cairo_surface_destroy};
};

PackedSheet Drawn(void (*draw)(SheetCanvas&, const StarChart&), const StarChart& chart) {
    SheetCanvas sheet = NewSheetCanvas();
    ClearSheet(sheet);
    draw(sheet, chart);
    return PackSheet(sheet.image);
}

const DefaultSet& Set() {
    static const DefaultSet set = [] {
        // The program's own readers, in the shipped data folder; the
        // palette, the stroke font and the default answers as the shell
        // sets them up.
        std::filesystem::current_path(std::string(STERNKARTE_SOURCE_DIR) + "/data");
        InitPalette();
        SetDefaultAnswers();
        InitStrokeText();
        LoadFont("LITT.CHR", StrokeText.StrokeCharWidth, StrokeText.StrokeLineHeight);
        SetUpStrokeTextForSheets();
        const StarChart chart = DeriveChart(Chart, Answers, {SheetWidth, SheetHeight, StrokeText.StrokeLineHeight});
        DefaultSet drawn;
        drawn.base = Drawn(DrawBaseSheet, chart);
        drawn.pointer = Drawn(DrawPointerSheet, chart);
        drawn.cover = Drawn(DrawCoverSheet, chart);
        NameLayouts layouts;
        const std::vector<PlacedName> names = PlaceKitNames(layouts, chart).names;
        drawn.picture.reset(
            DrawAssembledPlanisphere(chart, drawn.base, drawn.pointer, drawn.cover, {1, 1, 21}, layouts, names));
        return drawn;
    }();
    return set;
}

void Report(benchmark::State& state, std::size_t runs, const SheetImage& image) {
    state.counters["runs"] = static_cast<double>(runs);
    state.counters["bytes"] = static_cast<double>(image.deflated.size());
}

void SheetDeflated(benchmark::State& state, const PackedSheet& sheet) {
    SheetImage image;
    for (auto _ : state) {
        image = EncodeSheetImage(sheet);
        benchmark::DoNotOptimize(image.deflated.data());
    }
    Report(state, sheet.colours.size(), image);
}

void BM_KitImageBaseSheet(benchmark::State& state) { SheetDeflated(state, Set().base); }
void BM_KitImageCoverSheet(benchmark::State& state) { SheetDeflated(state, Set().cover); }
void BM_KitImagePointerSheet(benchmark::State& state) { SheetDeflated(state, Set().pointer); }

void BM_KitImagePicture(benchmark::State& state) {
    cairo_surface_t* picture = Set().picture.get();
    SheetImage image;
    for (auto _ : state) {
        image = PictureImage(picture);
        benchmark::DoNotOptimize(image.deflated.data());
    }
    // The picture's runs are counted here, for the report only.
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    std::size_t runs = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) runs += x == 0 || (row[x] & 0xFFFFFF) != (row[x - 1] & 0xFFFFFF);
    }
    Report(state, runs, image);
}

BENCHMARK(BM_KitImageBaseSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitImageCoverSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitImagePointerSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitImagePicture)->Unit(benchmark::kMillisecond);

}  // namespace
