/*
 * Draws two small button pictures from geometry instead of stored bitmaps. Each picture function
 * describes its shapes as tests on a point, listed from bottom to top, and Paint samples them into
 * RGBA pixels with soft edges. Nothing is kept between calls.
 */
#include "platform/fltk/button_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// A shape in picture coordinates (pixel centres at .5) and its colour; later
// layers cover earlier ones.
struct Layer {
    std::function<bool(double x, double y)> covers;
    Rgb colour;
};

// Projects the point onto the line and clamps to the segment's ends, which rounds the ends of
// strokes. From (3, 13.5) to the segment (3, 9.5)-(7, 13.5), t is 16 / 32 = 0.5, the nearest point
// (5, 11.5) and the distance about 2.83. The ends must differ, or the division is 0 / 0.
double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Smooth edges: each pixel takes the mean of a grid of samples.
RgbaPicture Paint(int width, int height, const std::vector<Layer>& layers) {
    constexpr int Grid = 4;
    RgbaPicture picture{width, height, std::vector<std::uint8_t>(width * height * 4, 0)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int covered = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < Grid; ++sy)
                for (int sx = 0; sx < Grid; ++sx) {
                    const double px = x + (sx + 0.5) / Grid, py = y + (sy + 0.5) / Grid;
                    // Searched from the back, so the last layer that covers the sample wins.
                    const auto top = std::find_if(layers.rbegin(), layers.rend(),
                                                  [&](const Layer& l) { return l.covers(px, py); });
                    if (top == layers.rend()) continue;
                    ++covered;
                    r += top->colour.r;
                    g += top->colour.g;
                    b += top->colour.b;
                }
            // The pixel stays transparent, and the divisions below never see zero.
            if (covered == 0) continue;
            std::uint8_t* p = &picture.bytes[(y * width + x) * 4];
            // The colour is the mean of the covered samples only, and coverage goes into alpha.
            // With 6 of 16 samples in green 150, green stays 150 and alpha is 95, so edges do not
            // darken.
            p[0] = static_cast<std::uint8_t>(r / covered);
            p[1] = static_cast<std::uint8_t>(g / covered);
            p[2] = static_cast<std::uint8_t>(b / covered);
            p[3] = static_cast<std::uint8_t>(255 * covered / (Grid * Grid));
        }
    return picture;
}

}  // namespace

RgbaPicture CheckMarkPicture() {
    const auto stroke = [](double x, double y) {
        // Both strokes share the point (7, 13.5), where their round ends form the joint; each is 3
        // pixels thick.
        return DistanceToSegment(x, y, 3.0, 9.5, 7.0, 13.5) <= 1.5 ||
               DistanceToSegment(x, y, 7.0, 13.5, 15.0, 4.0) <= 1.5;
    };
    return Paint(18, 18, {{stroke, {0, 150, 0}}});
}

RgbaPicture ProhibitionPicture() {
    constexpr double C = 8.0;  // centre of the sign
    const auto exclamationBar = [](double x, double y) {
        return std::abs(x - C) <= 1.0 && y >= 3.5 && y <= 9.0;
    };
    const auto exclamationDot = [](double x, double y) { return std::hypot(x - C, y - 11.3) <= 1.1; };
    const auto ring = [](double x, double y) {
        const double r = std::hypot(x - C, y - C);
        return r <= 7.8 && r >= 5.9;
    };
    const auto bar = [](double x, double y) {
        // The circle cuts off the bar's ends inside the ring, which begins at 5.9, so they overlap
        // without a gap.
        return std::hypot(x - C, y - C) <= 6.5 && DistanceToSegment(x, y, 3.5, 3.5, 12.5, 12.5) <= 0.85;
    };
    const Rgb black{0, 0, 0}, red{220, 0, 0};
    return Paint(16, 16, {{exclamationBar, black}, {exclamationDot, black}, {ring, red}, {bar, red}});
}

}  // namespace platform
