/*
 * Checks the two button pictures by sampling single pixels. Each test draws its picture and stops
 * at once if the size differs, so the probes that follow stay inside it; ExpectPixels then
 * compares them with the picture's RGBA bytes.
 */
#include "platform/fltk/button_pictures.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Probe {
    int x, y;
    int r, g, b;  // -1: transparent expected
};

// A negative red alone marks a probe as clear: {0, 0, -1, 0, 0} asks for alpha 0 and leaves the
// colour bytes unchecked. Other probes need alpha 255, so a point on a half-covered edge would
// fail.
void ExpectPixels(const RgbaPicture& picture, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        const std::uint8_t* px = picture.pixel(p.x, p.y);
        if (p.r < 0) {
            EXPECT_EQ(px[3], 0) << p.x << "," << p.y;
            continue;
        }
        EXPECT_EQ(px[3], 255) << p.x << "," << p.y;
        EXPECT_EQ(px[0], p.r) << p.x << "," << p.y;
        EXPECT_EQ(px[1], p.g) << p.x << "," << p.y;
        EXPECT_EQ(px[2], p.b) << p.x << "," << p.y;
    }
}

TEST(ButtonPictures, CheckMarkIsAGreenStrokeOnClear) {
    const RgbaPicture check = CheckMarkPicture();
    ASSERT_EQ(check.width, 18);
    ASSERT_EQ(check.height, 18);
    ExpectPixels(check, {{0, 0, -1, 0, 0}, {17, 17, -1, 0, 0}, {0, 17, -1, 0, 0},
                         {7, 13, 0, 150, 0}, {10, 10, 0, 150, 0}});
}

// The red ring and bar lie over the black exclamation mark, which shows
// beside the bar.
TEST(ButtonPictures, ProhibitionSignCoversABlackExclamationMark) {
    const RgbaPicture sign = ProhibitionPicture();
    ASSERT_EQ(sign.width, 16);
    ASSERT_EQ(sign.height, 16);
    ExpectPixels(sign, {{0, 0, -1, 0, 0}, {15, 15, -1, 0, 0},
                        {8, 1, 220, 0, 0}, {1, 8, 220, 0, 0}, {14, 8, 220, 0, 0},  // ring
                        {7, 7, 220, 0, 0},                                          // bar
                        {8, 4, 0, 0, 0}, {8, 11, 0, 0, 0}});                        // mark
}

}  // namespace
}  // namespace platform
