// The kit's picture of the assembled planisphere on the default chart
// (the batch tool's default answers): the three real sheets drawn
// and packed once, then the base sheet shrunk to the picture's size, and
// the whole picture assembled (shrinks, the turned disc with its names, the
// cover over it, the shade, the pointer), beside a pass over the picture's
// pixels as the floor of a shrink.
#include <benchmark/benchmark.h>

#include "default_set.h"
#include "kit/kit_picture.h"
#include "kit/sheet_shrink.h"

namespace {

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
