/*
 * Turns a canvas into runs of one colour, row by row, and reads them back as a whole canvas or one
 * row at a time. Red and blue are swapped when packing and again when unpacking; the row reader
 * hands the colours out as stored. Both ways of reading need runs that fill each row exactly,
 * which PackedSheetIsWhole tests.
 */
#include "graphics/packed_sheet.h"

namespace {

// The end of the run of row[x]'s colour, at most `width`; four pixels a
// step through the long runs a sheet is made of.
int RunEnd(const std::uint32_t* row, int x, int width) {
    const std::uint32_t colour = row[x];
    ++x;
    while (x + 4 <= width &&
           ((row[x] ^ colour) | (row[x + 1] ^ colour) | (row[x + 2] ^ colour) | (row[x + 3] ^ colour)) == 0)
        x += 4;
    while (x < width && row[x] == colour) ++x;
    return x;
}

}  // namespace

PackedSheet PackSheet(const Canvas& sheet) {
    PackedSheet packed{sheet.width, sheet.height, {}, {}};
    for (int y = 0; y < sheet.height; ++y) {
        const std::uint32_t* row = sheet.pixels.data() + static_cast<std::size_t>(y) * sheet.width;
        for (int x = 0; x < sheet.width;) {
            // A run stops at the row's end even if the next row goes on in its colour: a row AAABB
            // gives the lengths 3 and 2.
            const int end = RunEnd(row, x, sheet.width);
            packed.colours.push_back(SwapRedBlue(row[x]));
            packed.lengths.push_back(static_cast<std::uint32_t>(end - x));
            x = end;
        }
    }
    packed.colours.shrink_to_fit();
    packed.lengths.shrink_to_fit();
    return packed;
}

bool PackedSheetIsWhole(const PackedSheet& sheet) {
    if (sheet.width < 0 || sheet.height < 0 || sheet.colours.size() != sheet.lengths.size()) return false;
    const auto width = static_cast<std::uint64_t>(sheet.width);
    std::size_t run = 0;
    for (int y = 0; y < sheet.height; ++y) {
        // 64 bits wide, so that adding a 32-bit length cannot wrap round to the width.
        std::uint64_t x = 0;
        while (x < width && run < sheet.lengths.size()) x += sheet.lengths[run++];
        if (x != width) return false;
    }
    // A run left over after the last row, even one of length 0, fails the test.
    return run == sheet.lengths.size();
}

Canvas UnpackSheet(const PackedSheet& sheet) {
    Canvas canvas;
    canvas.width = sheet.width;
    canvas.height = sheet.height;
    canvas.pixels.reserve(static_cast<std::size_t>(sheet.width) * sheet.height);
    for (std::size_t i = 0; i < sheet.colours.size(); ++i)
        canvas.pixels.insert(canvas.pixels.end(), sheet.lengths[i], SwapRedBlue(sheet.colours[i]));
    return canvas;
}

RowRuns PackedSheetRows::NextRowRuns() {
    // The result points into the sheet's own vectors, so it holds only while they stay unchanged.
    // Call it at most once per row: the loop looks at the width, not at the end of the lengths.
    const std::size_t first = run_;
    for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(sheet_.width); ++run_) x += sheet_.lengths[run_];
    return {sheet_.colours.data() + first, sheet_.lengths.data() + first, run_ - first};
}
