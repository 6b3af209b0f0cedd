// The horizon window and its shade: the cover's grey disc with the window
// cut (DrawHorizonWindow), the kit's picture shade in bands of four rows on
// an image a quarter of the sheet's size, and the set chart page's shade
// that keeps every row, on a PDF page written to nowhere. At the default
// latitude, whose window has one stretch a row, and near the equator, where
// the window reaches round the rim.
#include <benchmark/benchmark.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include "chart/chart_settings.h"
#include "graphics/palette.h"
#include "graphics/sheet_ops.h"
#include "kit/horizon_shade.h"
#include "sheets/horizon_window.h"

namespace {

StarChart ChartAt(long double latitude) {
    ChartSettings settings;
    settings.latitude = latitude;
    return DeriveChart(settings, AnswerTexts{}, {2680, 2280, 40});
}

void WindowAt(benchmark::State& state, long double latitude) {
    InitPalette();
    const StarChart chart = ChartAt(latitude);
    SheetCanvas sheet = NewSheetCanvas();
    SetSheetPenWidth(sheet, 3);
    const auto r = static_cast<std::int32_t>(chart.DiscRadius);
    for (auto _ : state) {
        DrawHorizonWindow(sheet, chart, chart.DiscCenter.x, chart.DiscCenter.y, r, LightGray, 255);
        benchmark::ClobberMemory();
    }
}

void BM_HorizonWindow(benchmark::State& state) { WindowAt(state, 50.24L); }
void BM_HorizonWindowNearEquator(benchmark::State& state) { WindowAt(state, -0.3L); }

void PictureShadeAt(benchmark::State& state, long double latitude) {
    const StarChart chart = ChartAt(latitude);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2680 / 4, 2280 / 4);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(image);
        cairo_scale(cr, 0.25, 0.25);
        DrawHorizonShade(chart, cr, 0.24, 4);
        cairo_destroy(cr);
        cairo_surface_flush(image);
    }
    cairo_surface_destroy(image);
}

void BM_HorizonShadeOnPicture(benchmark::State& state) { PictureShadeAt(state, 50.24L); }
void BM_HorizonShadeOnPictureNearEquator(benchmark::State& state) { PictureShadeAt(state, -0.3L); }

cairo_status_t Discard(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

// A page of A4 landscape with the sheet at its true size.
void BM_HorizonShadeOnPdfPage(benchmark::State& state) {
    const StarChart chart = ChartAt(50.24L);
    for (auto _ : state) {
        cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(Discard, nullptr, 841.89, 595.28);
        cairo_t* cr = cairo_create(pdf);
        cairo_scale(cr, 72.0 / 300, 72.0 / 300);
        DrawHorizonShade(chart, cr, 72.0 / 300);
        cairo_show_page(cr);
        cairo_destroy(cr);
        cairo_surface_finish(pdf);
        cairo_surface_destroy(pdf);
    }
}

}  // namespace

BENCHMARK(BM_HorizonWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HorizonWindowNearEquator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HorizonShadeOnPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HorizonShadeOnPictureNearEquator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HorizonShadeOnPdfPage)->Unit(benchmark::kMillisecond);
