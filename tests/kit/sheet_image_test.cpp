// The sheet's image data as a PDF reader gets it: inflated with zlib and
// read through the colour table, it must give back every canvas pixel; the
// picture's, every pixel of its surface.
#include "kit/sheet_image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "kit/kit_picture.h"

namespace {

std::vector<std::uint8_t> Inflated(const std::string& deflated, std::size_t size) {
    std::vector<std::uint8_t> bytes(size + 1);  // one more, to see a stream that runs long
    uLongf length = bytes.size();
    EXPECT_EQ(uncompress(bytes.data(), &length, reinterpret_cast<const Bytef*>(deflated.data()), deflated.size()), Z_OK);
    bytes.resize(length);
    return bytes;
}

// The pixels as 0x00BBGGRR (the canvas's order) from the image's bytes.
std::vector<std::uint32_t> Decoded(const SheetImage& image) {
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    const std::size_t perPixel = image.palette.empty() ? 3 : 1;
    const std::vector<std::uint8_t> bytes = Inflated(image.deflated, count * perPixel);
    EXPECT_EQ(bytes.size(), count * perPixel);
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i + perPixel <= bytes.size(); i += perPixel) {
        std::uint32_t rgb = 0;
        if (perPixel == 1) {
            EXPECT_LT(bytes[i], image.palette.size());
            rgb = bytes[i] < image.palette.size() ? image.palette[bytes[i]] : 0;
        } else {
            rgb = static_cast<std::uint32_t>(bytes[i]) << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        }
        pixels.push_back((rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16);
    }
    return pixels;
}

Canvas PatternCanvas(int width, int height, std::uint32_t colours) {
    Canvas canvas;
    canvas.width = width;
    canvas.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Runs of a few pixels that change colour within and across
            // rows; colour n is distinct for every n below 512.
            const std::uint32_t n = static_cast<std::uint32_t>(x / 3 + y * 7) % colours;
            canvas.pixels.push_back(0x400000u | n << 7);
        }
    return canvas;
}

TEST(SheetImage, GivesBackEveryPixelThroughItsColourTable) {
    struct Case {
        int width, height;
        std::uint32_t colours;
        bool indexed;
    };
    for (const Case c : {Case{1, 1, 1, true}, Case{17, 5, 6, true}, Case{300, 40, 256, true},
                         Case{300, 40, 257, false}, Case{2680, 3, 16, true}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.colours << " colours");
        const Canvas canvas = PatternCanvas(c.width, c.height, c.colours);
        const SheetImage image = EncodeSheetImage(PackSheet(canvas));
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(!image.palette.empty(), c.indexed);
        EXPECT_EQ(Decoded(image), canvas.pixels);
    }
}

TEST(SheetImage, ListsEachColourOnceInTheOrderOfFirstUse) {
    Canvas canvas;
    canvas.width = 4;
    canvas.height = 2;
    canvas.pixels = {0x0000FF, 0x0000FF, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFFFFFF, 0xFFFFFF, 0x0000FF};
    const SheetImage image = EncodeSheetImage(PackSheet(canvas));
    // Red, white, green as 0x00RRGGBB.
    EXPECT_EQ(image.palette, (std::vector<std::uint32_t>{0xFF0000, 0xFFFFFF, 0x00FF00}));
}

// The picture's pixels are its surface's, whatever the byte above them
// holds (alpha, or nothing in RGB24).
TEST(PictureImage, GivesBackEveryPixelAsRedGreenBlue) {
    struct Case {
        cairo_format_t format;
        int width, height;
    };
    for (const Case c : {Case{CAIRO_FORMAT_RGB24, 1, 1}, Case{CAIRO_FORMAT_RGB24, 7, 5}, Case{CAIRO_FORMAT_ARGB32, 598, 9}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", format " << c.format);
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create(c.format, c.width, c.height), &cairo_surface_destroy);
        unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        std::vector<std::uint32_t> expected;  // 0x00BBGGRR, as Decoded gives them
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                // Runs of a few pixels, some across the row's end; the top
                // byte changes within a run of one colour.
                const std::uint32_t n = static_cast<std::uint32_t>(x / 4 + y * 3) % 5;
                const std::uint32_t rgb = 0x102030u * n + 0x0A0B0Cu;
                reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = static_cast<std::uint32_t>(x % 3) << 24 | rgb;
                expected.push_back((rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16);
            }
        cairo_surface_mark_dirty(surface.get());
        const SheetImage image = PictureImage(surface.get());
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_TRUE(image.palette.empty());
        EXPECT_EQ(Decoded(image), expected);
    }
}

}  // namespace
