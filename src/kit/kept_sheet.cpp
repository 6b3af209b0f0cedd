/*
 * Packs a canvas row by row into runs of equal colour and gives them back a row at a time, the row
 * ends found only by adding up lengths to the width.
 */
#include "kit/kept_sheet.h"

namespace {

// The canvas keeps red in the low byte, cairo in the third.
std::uint32_t CairoColour(std::uint32_t canvasColour) {
    // 0xFF332211 becomes 0x00112233; the masks drop the top byte.
    return (canvasColour & 0xFFu) << 16 | (canvasColour & 0xFF00u) | (canvasColour >> 16 & 0xFFu);
}

}  // namespace

KeptSheet KeepSheet(const Canvas& sheet) {
    KeptSheet kept{sheet.width, sheet.height, {}, {}};
    for (int y = 0; y < sheet.height; ++y) {
        const std::uint32_t* row = sheet.pixels.data() + static_cast<std::size_t>(y) * sheet.width;
        for (int x = 0; x < sheet.width;) {
            const std::uint32_t colour = row[x];
            const int start = x;
            while (x < sheet.width && row[x] == colour) ++x;
            kept.colours.push_back(CairoColour(colour));
            kept.lengths.push_back(static_cast<std::uint32_t>(x - start));
        }
    }
    kept.colours.shrink_to_fit();
    kept.lengths.shrink_to_fit();
    return kept;
}

RowRuns KeptSheetRows::NextRowRuns() {
    const std::size_t first = run_;
    // No run crosses a row end, so the sum meets the width exactly. Only the width stops the loop:
    // at most `height` calls are valid.
    for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(sheet_.width); ++run_) x += sheet_.lengths[run_];
    return {sheet_.colours.data() + first, sheet_.lengths.data() + first, run_ - first};
}
