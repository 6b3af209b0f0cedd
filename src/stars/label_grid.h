// Things on the sheet filed by the square cells their circles reach into,
// so that a question about one place looks only at the things near it.
// Sheet pixels; cells beyond the sheet hold what reaches past its edges.
#pragma once

#include <cstddef>
#include <vector>

#include "stars/label_box.h"

namespace labels {

class CellGrid {
public:
    // Cells of `cell` pixels square: about the size of the things filed.
    explicit CellGrid(double cell);

    // Files the thing `id` as a circle; Remove takes the same circle back.
    void Insert(std::size_t id, Vector centre, double reach);
    void Remove(std::size_t id, Vector centre, double reach);

    // The ids filed in the cells the circle reaches into, each once, in no
    // particular order; the list holds until the next call.
    const std::vector<std::size_t>& Near(Vector centre, double reach) const;

private:
    struct Range {
        int left, top, right, bottom;
    };
    Range CellsOf(Vector centre, double reach) const;

    double cell_;
    int columns_, rows_;
    std::vector<std::vector<std::size_t>> cells_;
    // Near()'s answer and the marks that keep an id from coming twice.
    mutable std::vector<std::size_t> found_;
    mutable std::vector<unsigned> seen_;
    mutable unsigned round_ = 0;
};

}  // namespace labels
