// What the kit's names cost on the default chart (latitude 50.24 north,
// limit 4.5): measured with the kit's fonts and placed, then set as text on
// a PDF page written to nowhere, and drawn into an image the size of the
// instruction page's picture; and placed on the most crowded charts, at 0.3
// and 5 south, where the whole sky is on the disc and its southern crowd
// about the middle.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <cairo-pdf.h>
#include <cairo.h>

#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "kit/kit_names.h"

namespace {

StarChart DefaultChart(long double latitude = 50.24L) {
    ChartSettings settings;
    settings.latitude = latitude;
    settings.limitingMagnitude = 4.5L;
    settings.colored = true;
    // The program's own readers, in the shipped data folder.
    std::filesystem::current_path(std::string(STERNKARTE_SOURCE_DIR) + "/data");
    return DeriveChart(settings, AnswerTexts{}, {2680, 2280, 40});
}

void PlacedAt(benchmark::State& state, long double latitude) {
    const StarChart chart = DefaultChart(latitude);
    for (auto _ : state) {
        NameLayouts layouts;
        benchmark::DoNotOptimize(PlaceKitNames(layouts, chart));
    }
}

void BM_KitNamesPlaced(benchmark::State& state) { PlacedAt(state, 50.24L); }
void BM_KitNamesPlacedCrowded(benchmark::State& state) { PlacedAt(state, -0.3L); }
void BM_KitNamesPlacedFiveSouth(benchmark::State& state) { PlacedAt(state, -5); }

cairo_status_t Discard(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

// A page of A4 landscape with the sheet at its true size, finished, so that
// the fonts' subsets are made and written; from the layouts the placement
// measured, as the kit does.
void BM_KitNamesOnPdfPage(benchmark::State& state) {
    NameLayouts layouts;
    const std::vector<PlacedName> names = PlaceKitNames(layouts, DefaultChart()).names;
    for (auto _ : state) {
        cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(Discard, nullptr, 841.89, 595.28);
        cairo_t* cr = cairo_create(pdf);
        DrawNamesOverSheet(cr, layouts, names, true, 99, 24, 72.0 / 300);
        cairo_show_page(cr);
        cairo_destroy(cr);
        cairo_surface_finish(pdf);
        cairo_surface_destroy(pdf);
    }
}

// The picture is the sheet shrunk four times, its disc turned to the date:
// each time to another angle, as each kit's picture is new to cairo's
// caches of fonts turned with it.
void BM_KitNamesOnPicture(benchmark::State& state) {
    NameLayouts layouts;
    const std::vector<PlacedName> names = PlaceKitNames(layouts, DefaultChart()).names;
    double turn = 0;
    for (auto _ : state) {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 670, 570);
        cairo_t* cr = cairo_create(image);
        cairo_scale(cr, 0.25, 0.25);
        cairo_rotate(cr, turn += 0.001);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);  // as on the picture
        layouts.Fill(cr, names, true);
        cairo_destroy(cr);
        cairo_surface_destroy(image);
    }
}

BENCHMARK(BM_KitNamesPlaced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitNamesPlacedCrowded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitNamesPlacedFiveSouth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitNamesOnPdfPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitNamesOnPicture)->Unit(benchmark::kMillisecond);

}  // namespace
