// A saved sheet kept for the print kit until its set is complete. The sheet
// image is drawn over by the next sheet, and three full copies would cost
// 70 MB; a sheet is mostly long runs of one colour, so its runs are kept.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/canvas.h"

struct KeptSheet {
    int width = 0;
    int height = 0;
    // Per run its colour as 0x00RRGGBB (the order of cairo's images) and
    // its length; no run crosses a row end.
    std::vector<std::uint32_t> colours;
    std::vector<std::uint32_t> lengths;
};

KeptSheet KeepSheet(const Canvas& sheet);

// The runs of one row.
struct RowRuns {
    const std::uint32_t* colours;
    const std::uint32_t* lengths;
    std::size_t count;
};

// Reads the rows in order from the top; each call gives the next row.
class KeptSheetRows {
public:
    explicit KeptSheetRows(const KeptSheet& sheet) : sheet_(sheet) {}
    RowRuns NextRowRuns();

private:
    const KeptSheet& sheet_;
    std::size_t run_ = 0;
};
