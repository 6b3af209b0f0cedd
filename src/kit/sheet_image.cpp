#include "kit/sheet_image.h"

#include <algorithm>

#include "kit/run_deflate.h"

namespace {

constexpr std::size_t MaxIndexedColours = 256;

// The distinct colours in the order of first use; empty past 256 of them.
std::vector<std::uint32_t> SheetPalette(const KeptSheet& sheet) {
    std::vector<std::uint32_t> palette;
    for (const std::uint32_t colour : sheet.colours) {
        if (std::find(palette.begin(), palette.end(), colour) != palette.end()) continue;
        if (palette.size() == MaxIndexedColours) return {};
        palette.push_back(colour);
    }
    return palette;
}

}  // namespace

SheetImage EncodeSheetImage(const KeptSheet& sheet) {
    SheetImage image{sheet.width, sheet.height, SheetPalette(sheet), {}};
    // The runs follow each other row by row from the top, as the image's bytes do.
    image.deflated = DeflateRuns([&sheet, &palette = image.palette](const RunVisitor& visit) {
        for (std::size_t i = 0; i < sheet.colours.size(); ++i) {
            const std::uint32_t colour = sheet.colours[i];
            if (palette.empty()) {
                const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(colour >> 16),
                                             static_cast<std::uint8_t>(colour >> 8), static_cast<std::uint8_t>(colour)};
                visit(rgb, 3, sheet.lengths[i]);
            } else {
                const auto index =
                    static_cast<std::uint8_t>(std::find(palette.begin(), palette.end(), colour) - palette.begin());
                visit(&index, 1, sheet.lengths[i]);
            }
        }
    });
    return image;
}
