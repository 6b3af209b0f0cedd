// The shade below the horizon drawn in bands of rows, as the kit's picture
// has it at a quarter of the sheet's size, against the shade that follows
// every row: the same shaded area, and no pixel off by more than half the
// shade, at latitudes whose windows have one stretch a row, two, or reach
// the rim.
#include "kit/horizon_shade.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "chart/chart_settings.h"
#include "kit/sheet_shrink.h"

namespace {

StarChart ChartAt(long double latitude) {
    ChartSettings settings;
    settings.latitude = latitude;
    return DeriveChart(settings, AnswerTexts{}, {2680, 2280, 40});
}

ImageSurface ShadeAtQuarterSize(const StarChart& chart, std::int32_t bandRows) {
    ImageSurface image = NewImageSurface(CAIRO_FORMAT_RGB24, 2680 / 4, 2280 / 4);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(image.get()), &cairo_destroy);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), 0.25, 0.25);
    DrawHorizonShade(chart, cr.get(), 0.24, bandRows);
    cairo_surface_flush(image.get());
    return image;
}

TEST(HorizonShade, InBandsOfRowsShadesWhatEveryRowShades) {
    for (const long double latitude : {50.0L, -33.87L, 5.0L, 85.0L}) {
        SCOPED_TRACE(static_cast<double>(latitude));
        const StarChart chart = ChartAt(latitude);
        const ImageSurface exact = ShadeAtQuarterSize(chart, 1), banded = ShadeAtQuarterSize(chart, 4);
        const int width = cairo_image_surface_get_width(exact.get()), height = cairo_image_surface_get_height(exact.get());
        const int stride = cairo_image_surface_get_stride(exact.get());
        long long exactDark = 0, bandedDark = 0;
        int worst = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const auto at = [&](const ImageSurface& image) {
                    const unsigned char* data = cairo_image_surface_get_data(image.get());
                    return 255 - static_cast<int>(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFF);
                };
                exactDark += at(exact);
                bandedDark += at(banded);
                worst = std::max(worst, std::abs(at(exact) - at(banded)));
            }
        ASSERT_GT(exactDark, 0);
        EXPECT_NEAR(static_cast<double>(bandedDark) / exactDark, 1, 0.005);
        EXPECT_LE(worst, 255 * 55 / 100 / 2);
    }
}

}  // namespace
