// The kit's picture of the assembled planisphere on the default chart
// (the batch tool's default answers): the three real sheets drawn
// and packed once, then the base sheet shrunk to the picture's size, and
// the whole picture assembled (shrinks, the turned disc with its names, the
// cover over it, the shade, the pointer), beside a pass over the picture's
// pixels as the floor of a shrink.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "fonts/stroke_font.h"
#include "fonts/stroke_text.h"
#include "graphics/packed_sheet.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/surfaces.h"
#include "kit/kit_names.h"
#include "kit/kit_picture.h"
#include "kit/sheet_shrink.h"
#include "platform/headless/headless_window_system.h"
#include "sheets/sheets.h"
#include "shell/shell_state.h"

namespace {

struct Parts {
    StarChart chart;
    PackedSheet base, pointer, cover;
    std::vector<PlacedName> names;
};

const Parts& DefaultParts() {
    static const Parts parts = [] {
        ChartSettings settings;
        settings.latitude = 50.24L;
        settings.limitingMagnitude = 4.5L;
        settings.colored = true;
        settings.drawRaScale = settings.drawEquator = settings.drawEcliptic = true;
        settings.drawConstellationLines = settings.drawCoordinateLines = true;
        settings.coordinateLineSpacing = 45;
        settings.useZoneTime = true;
        settings.longitude = 7.36L;
        settings.zoneMeridian = 15;
        // The program's own readers, in the shipped data folder.
        std::filesystem::current_path(std::string(STERNKARTE_SOURCE_DIR) + "/data");
        // The sheets' set-up as the shell makes it: their texts in the stroke font.
        static platform::HeadlessWindowSystem window(800, 600);
        platform::Install(&window);
        Draw.ScreenWidth = window.screenWidth();
        Draw.ScreenHeight = window.screenHeight();
        CreateWindowCanvas();
        InitStrokeText();
        InitPalette();
        SetTextBackground(White);
        LoadFont("LITT.CHR", StrokeText.StrokeCharWidth, StrokeText.StrokeLineHeight);
        SetUpStrokeTextForSheets();
        const StarChart chart = DeriveChart(settings, AnswerTexts{}, {2680, 2280, StrokeText.StrokeLineHeight});
        SheetCanvas sheet = NewSheetCanvas();
        const auto drawn = [&](void (*draw)(SheetCanvas&, const StarChart&)) {
            ClearSheet(sheet);
            draw(sheet, chart);
            return PackSheet(sheet.image);
        };
        PackedSheet base = drawn(DrawBaseSheet);
        PackedSheet pointer = drawn(DrawPointerSheet);
        PackedSheet cover = drawn(DrawCoverSheet);
        NameLayouts layouts;
        return Parts{chart, std::move(base), std::move(pointer), std::move(cover), PlaceKitNames(layouts, chart).names};
    }();
    return parts;
}

void BM_ShrinkBaseSheet(benchmark::State& state) {
    const Parts& parts = DefaultParts();
    for (auto _ : state) benchmark::DoNotOptimize(ShrinkSheet(parts.base));
    state.counters["runs"] = static_cast<double>(parts.base.lengths.size());
}
BENCHMARK(BM_ShrinkBaseSheet)->Unit(benchmark::kMillisecond);

// Writing every pixel of an image of the shrunk sheet's size once.
void BM_ShrinkBaseSheetFloor(benchmark::State& state) {
    const Parts& parts = DefaultParts();
    for (auto _ : state) {
        const ImageSurface image = NewImageSurface(CAIRO_FORMAT_ARGB32, parts.base.width / PictureShrink,
                                                   parts.base.height / PictureShrink);
        auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.get()));
        const int count = cairo_image_surface_get_stride(image.get()) / 4 * cairo_image_surface_get_height(image.get());
        for (int i = 0; i < count; ++i) pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i);
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_ShrinkBaseSheetFloor)->Unit(benchmark::kMillisecond);

void BM_AssembledPicture(benchmark::State& state) {
    const Parts& parts = DefaultParts();
    // The names shaped once, as the kit shapes them for their placement.
    NameLayouts layouts;
    for (auto _ : state)
        cairo_surface_destroy(DrawAssembledPlanisphere(parts.chart, parts.base, parts.pointer, parts.cover,
                                                       KitMoment{26, 12, 21}, layouts, parts.names));
}
BENCHMARK(BM_AssembledPicture)->Unit(benchmark::kMillisecond);

}  // namespace
