#include "graphics/packed_sheet.h"

#include <gtest/gtest.h>

namespace {

// Runs of every length from 1 to 9 (across the packer's steps of four), one
// running into the row's end, and a row of one colour.
TEST(PackedSheet, KeepsEveryPixelInRunsThatEndWithTheirRow) {
    Canvas sheet;
    CanvasResize(sheet, 45, 3);
    std::uint32_t colour = 0x010203;
    int x = 0;
    for (int length = 1; length <= 9; ++length, colour += 0x010101)
        for (int i = 0; i < length; ++i) sheet.pixels[static_cast<std::size_t>(x++)] = colour;
    for (int i = 0; i < 45; ++i) sheet.pixels[45 + static_cast<std::size_t>(i)] = i < 40 ? 0x0000FFu : 0xFF0000u;
    const PackedSheet packed = PackSheet(sheet);
    // Row 0: nine runs; row 1: two; row 2: the white of CanvasResize.
    EXPECT_EQ(packed.lengths.size(), 9u + 2 + 1);
    EXPECT_EQ(packed.colours[9], 0xFF0000u) << "red kept as 0x00RRGGBB";
    PackedSheetRows rows(packed);
    for (const std::size_t count : {9u, 2u, 1u}) EXPECT_EQ(rows.NextRowRuns().count, count);
    EXPECT_EQ(UnpackSheet(packed).pixels, sheet.pixels);
}

}  // namespace
