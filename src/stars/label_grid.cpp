/*
 * Files ids in every cell that the square around their circle touches, and collects them again for
 * a queried place. Insert, Remove and Near share CellsOf, so they agree on the cells. Near returns
 * candidates only; the caller still has to compare the shapes.
 */
#include "stars/label_grid.h"

#include <algorithm>
#include <cmath>

namespace labels {

namespace {

// Beyond a sheet of 2680 x 2280.
constexpr double CoveredWidth = 3072, CoveredHeight = 2560;

}  // namespace

// Cells of 128 pixels give 24 columns and 20 rows. cells_ is sized from columns_ and rows_, so
// these must stay declared before it.
CellGrid::CellGrid(double cell)
    : cell_(cell),
      columns_(static_cast<int>(std::ceil(CoveredWidth / cell))),
      rows_(static_cast<int>(std::ceil(CoveredHeight / cell))),
      cells_(static_cast<std::size_t>(columns_ * rows_)) {}

CellGrid::Range CellGrid::CellsOf(Vector centre, double reach) const {
    const auto index = [this](double v, int count) {
        // Positions off the grid fall into the border cells: with cells of 32, -50 gives column 0
        // and 3100 gives column 95.
        return static_cast<int>(std::clamp(std::floor(v / cell_), 0.0, count - 1.0));
    };
    return {index(centre.x - reach, columns_), index(centre.y - reach, rows_), index(centre.x + reach, columns_),
            index(centre.y + reach, rows_)};
}

void CellGrid::Insert(std::size_t id, Vector centre, double reach) {
    const Range r = CellsOf(centre, reach);
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) cells_[static_cast<std::size_t>(y * columns_ + x)].push_back(id);
    // Near indexes seen_ by id, so it must cover the largest one filed. The mark 0 never equals a
    // current round.
    if (id >= seen_.size()) seen_.resize(id + 1, 0);
}

void CellGrid::Remove(std::size_t id, Vector centre, double reach) {
    const Range r = CellsOf(centre, reach);
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) {
            std::vector<std::size_t>& cell = cells_[static_cast<std::size_t>(y * columns_ + x)];
            // A different circle here could leave the id in some cells, and Near would go on
            // reporting it.
            cell.erase(std::remove(cell.begin(), cell.end(), id), cell.end());
        }
}

const std::vector<std::size_t>& CellGrid::Near(Vector centre, double reach) const {
    found_.clear();
    if (++round_ == 0) {  // the marks wrapped around: start them afresh
        std::fill(seen_.begin(), seen_.end(), 0);
        round_ = 1;
    }
    const Range r = CellsOf(centre, reach);
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            for (const std::size_t id : cells_[static_cast<std::size_t>(y * columns_ + x)])
                if (seen_[id] != round_) {
                    // An id filed in four cells is added at the first and skipped at the other
                    // three. Raising round_ outdates all marks without clearing them.
                    seen_[id] = round_;
                    found_.push_back(id);
                }
    return found_;
}

}  // namespace labels
