// The pictures on the dialog's buttons, drawn by our own code: a green check
// mark for "OK" and a red prohibition sign over a black exclamation mark for
// "Abbruch".
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Non-premultiplied RGBA bytes, rows top to bottom.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    const std::uint8_t* pixel(int x, int y) const { return &bytes[(y * width + x) * 4]; }
};

RgbaPicture CheckMarkPicture();    // 18 x 18
RgbaPicture ProhibitionPicture();  // 16 x 16

}  // namespace platform
