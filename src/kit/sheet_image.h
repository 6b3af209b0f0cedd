// A packed sheet as the pixel data of a PDF image: one byte a pixel into the
// sheet's own few colours, deflated from the runs (run_deflate.h), so that
// the full image never exists in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/packed_sheet.h"

struct SheetImage {
    int width = 0;   // pixels
    int height = 0;  // pixels
    // The colours as 0x00RRGGBB, indexed by the pixel bytes; empty when the
    // sheet has more than 256 colours and its pixels are red, green, blue.
    std::vector<std::uint32_t> palette;
    std::string deflated;  // zlib stream (PDF's FlateDecode) of the rows from the top
};

// Throws std::bad_alloc when memory runs out.
SheetImage EncodeSheetImage(const PackedSheet& sheet);
