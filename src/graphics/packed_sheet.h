// A finished sheet packed as runs of one colour: the shell keeps each sheet
// of a set so once it is saved, for the print kit and the turnable view. A
// sheet is mostly long runs of one colour, so its runs take a few
// megabytes where the canvas takes 24.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/canvas.h"

struct PackedSheet {
    int width = 0;   // pixels
    int height = 0;  // pixels
    // Per run its colour as 0x00RRGGBB (the order of cairo's images) and
    // its length; no run crosses a row end.
    std::vector<std::uint32_t> colours;
    std::vector<std::uint32_t> lengths;
};

PackedSheet PackSheet(const Canvas& sheet);
// Whether the runs fill the rows exactly: as many colours as lengths, and
// each row's lengths in turn add up to the width.
bool PackedSheetIsWhole(const PackedSheet& sheet);
// The sheet back as a canvas.
Canvas UnpackSheet(const PackedSheet& sheet);

// The runs of one row.
struct RowRuns {
    const std::uint32_t* colours;
    const std::uint32_t* lengths;
    std::size_t count;
};

// Reads the rows in order from the top; each call gives the next row.
class PackedSheetRows {
public:
    explicit PackedSheetRows(const PackedSheet& sheet) : sheet_(sheet) {}
    RowRuns NextRowRuns();

private:
    const PackedSheet& sheet_;
    std::size_t run_ = 0;
};
