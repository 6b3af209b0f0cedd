// The picture's film against cairo's own MULTIPLY of an opaque image over
// an opaque one, for every pair of channel values.
#include "kit/film_multiply.h"

#include <gtest/gtest.h>

#include <cairo.h>

namespace {

TEST(MultiplyUnderFilm, RoundsAsCairoDoesForEveryPairOfValues) {
    // Under: red x, green y, blue their difference; film: red y, green x,
    // blue a third pattern; every pair of values meets in red and green.
    const auto under = [](int x, int y) { return 0xFF000000u | x << 16 | y << 8 | ((x - y) & 0xFF); };
    const auto film = [](int x, int y) { return 0xFF000000u | y << 16 | x << 8 | ((x * 7 + y) & 0xFF); };
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 256, 256);
    cairo_surface_t* cover = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 256, 256);
    const auto pixel = [](cairo_surface_t* image, int x, int y) {
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image) +
                                                y * cairo_image_surface_get_stride(image)) +
               x;
    };
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            *pixel(picture, x, y) = under(x, y);
            *pixel(cover, x, y) = film(x, y);
        }
    cairo_surface_mark_dirty(picture);
    cairo_surface_mark_dirty(cover);
    cairo_t* cr = cairo_create(picture);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_surface(cr, cover, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(picture);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(MultiplyUnderFilm(under(x, y), film(x, y)) & 0xFFFFFF, *pixel(picture, x, y) & 0xFFFFFF)
                << "at " << x << ", " << y;
    cairo_surface_destroy(cover);
    cairo_surface_destroy(picture);
}

}  // namespace
