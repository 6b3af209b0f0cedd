// The picture's small sheets against the plain box mean of the canvas: rows
// alike within a group, groups alike one below the other, and rows that
// differ, with runs that start and end inside a picture pixel; the whole
// sheet and its top rows.
#include "kit/sheet_shrink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

// The canvas's colour (0x00BBGGRR) as the image's 0xAARRGGBB, opaque.
std::uint32_t Opaque(std::uint32_t bgr) {
    return 0xFF000000u | (bgr & 0xFF) << 16 | (bgr & 0xFF00) | bgr >> 16;
}

std::uint32_t BoxMean(const Canvas& canvas, int px, int py) {
    std::uint32_t sum[3] = {};
    for (int y = py * PictureShrink; y < (py + 1) * PictureShrink; ++y)
        for (int x = px * PictureShrink; x < (px + 1) * PictureShrink; ++x) {
            const std::uint32_t c = Opaque(CanvasGetPixel(canvas, x, y));
            for (int lane = 0; lane < 3; ++lane) sum[lane] += c >> 8 * lane & 0xFF;
        }
    constexpr std::uint32_t n = PictureShrink * PictureShrink;
    return 0xFF000000u | sum[2] / n << 16 | sum[1] / n << 8 | sum[0] / n;
}

TEST(ShrinkSheet, GivesTheBoxMeanOfEveryGroupOfPixels) {
    struct Case {
        const char* name;
        std::function<std::uint32_t(int x, int y)> colour;
    };
    const Case cases[] = {
        {"one colour", [](int, int) { return 0x00FC0000u; }},
        {"vertical stripes, rows alike", [](int x, int) { return x / 3 % 2 ? 0x00FFFFFFu : 0x00102030u; }},
        {"bands of five rows", [](int x, int y) { return (y / 5 + x / 7) % 2 ? 0x0000FFFFu : 0x00FF0000u; }},
        {"every row its own", [](int x, int y) { return static_cast<std::uint32_t>((x / 2 + y * 3) % 5) * 0x00332211u; }},
        {"a dot in a white field", [](int x, int y) { return x == 9 && y == 13 ? 0u : 0x00FFFFFFu; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A size no multiple of the factor: the last pixels are left out.
        Canvas canvas;
        CanvasResize(canvas, 4 * PictureShrink * 5 + 3, PictureShrink * 6 + 2);
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) CanvasSetPixel(canvas, x, y, c.colour(x, y));
        // All rows, and the top ones alone: the rest of the sheet unread.
        const PackedSheet packed = PackSheet(canvas);
        for (const int rows : {-1, 3}) {
            const ImageSurface small = ShrinkSheet(packed, rows);
            ASSERT_EQ(cairo_image_surface_get_width(small.get()), canvas.width / PictureShrink);
            ASSERT_EQ(cairo_image_surface_get_height(small.get()), rows < 0 ? canvas.height / PictureShrink : rows);
            const unsigned char* data = cairo_image_surface_get_data(small.get());
            const int stride = cairo_image_surface_get_stride(small.get());
            for (int y = 0; y < cairo_image_surface_get_height(small.get()); ++y)
                for (int x = 0; x < canvas.width / PictureShrink; ++x)
                    ASSERT_EQ(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x], BoxMean(canvas, x, y))
                        << "at " << x << ", " << y << " of " << rows << " rows";
        }
    }
}

// The kit's images have their pixels in mappings of their own: zeroed, as
// large as asked, and gone with the surface.
TEST(NewImageSurface, GivesZeroedPixelsWhoseMappingGoesWithTheSurface) {
    const auto mappings = [] {
        std::ifstream maps("/proc/self/maps");
        return std::count(std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>(), '\n');
    };
    const auto before = mappings();
    for (int i = 0; i < 50; ++i) {
        const ImageSurface image = NewImageSurface(CAIRO_FORMAT_RGB24, 598, 598);
        ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
        ASSERT_EQ(cairo_image_surface_get_width(image.get()), 598);
        ASSERT_EQ(cairo_image_surface_get_height(image.get()), 598);
        const int stride = cairo_image_surface_get_stride(image.get());
        unsigned char* data = cairo_image_surface_get_data(image.get());
        ASSERT_EQ(std::count(data, data + stride * 598, 0), stride * 598);
        data[stride * 598 - 1] = 0xFF;  // the last byte is there to write
    }
    EXPECT_LE(mappings(), before + 2);
}

}  // namespace
