// The kit's four images deflated from their runs, on the batch tool's
// default set: its three sheets and the assembled picture that the
// instruction page shows. Each reports its runs and the stream's size
// beside the time.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <memory>

#include "default_set.h"
#include "kit/kit_picture.h"
#include "kit/sheet_image.h"

namespace {

// The picture as the kit draws it for the batch tool's set.
cairo_surface_t* Picture() {
    static const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture = [] {
        const Parts& parts = DefaultParts();
        NameLayouts layouts;
        return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
            DrawAssembledPlanisphere(parts.chart, parts.base, parts.pointer, parts.cover, KitMoment{26, 12, 21}, layouts,
                                     parts.names),
            &cairo_surface_destroy);
    }();
    return picture.get();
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

void BM_KitImageBaseSheet(benchmark::State& state) { SheetDeflated(state, DefaultParts().base); }
void BM_KitImageCoverSheet(benchmark::State& state) { SheetDeflated(state, DefaultParts().cover); }
void BM_KitImagePointerSheet(benchmark::State& state) { SheetDeflated(state, DefaultParts().pointer); }

void BM_KitImagePicture(benchmark::State& state) {
    cairo_surface_t* picture = Picture();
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
