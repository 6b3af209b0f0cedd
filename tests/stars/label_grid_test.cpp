// The grid that files names and symbols by the sheet's cells: a question
// about a circle finds every thing whose circle reaches into the same
// cells, once, wherever on or beyond the sheet it lies, and nothing taken
// back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "stars/label_grid.h"

namespace {

using labels::CellGrid;
using labels::Vector;

std::vector<std::size_t> Sorted(std::vector<std::size_t> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(CellGrid, FindsWhatReachesNearOnAndBeyondTheSheet) {
    struct Case {
        const char* what;
        Vector at;
        double reach;
        Vector asked;
        double askedReach;
        bool found;
    };
    const Case cases[] = {
        {"same cell", {10, 10}, 1, {20, 20}, 1, true},
        {"across a cell's edge", {62, 10}, 4, {70, 10}, 1, true},
        {"far off", {10, 10}, 1, {600, 600}, 10, false},
        {"left of and above the sheet", {-300, -300}, 5, {-10, -10}, 5, true},
        {"beyond the right and lower edges", {5000, 4000}, 5, {3100, 2600}, 5, true},
        {"a wide circle from its far side", {100, 100}, 400, {480, 480}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CellGrid grid(64);
        grid.Insert(7, c.at, c.reach);
        const std::vector<std::size_t> near = grid.Near(c.asked, c.askedReach);
        EXPECT_EQ(near, c.found ? std::vector<std::size_t>{7} : std::vector<std::size_t>{});
    }
}

TEST(CellGrid, AnswersEachThingOnceAndForgetsWhatIsTakenBack) {
    CellGrid grid(32);
    grid.Insert(0, {500, 500}, 200);  // in many cells
    grid.Insert(1, {520, 500}, 10);
    grid.Insert(2, {1500, 500}, 10);
    EXPECT_EQ(Sorted(grid.Near({500, 500}, 150)), (std::vector<std::size_t>{0, 1}));
    grid.Remove(0, {500, 500}, 200);
    EXPECT_EQ(Sorted(grid.Near({500, 500}, 150)), (std::vector<std::size_t>{1}));
    grid.Insert(0, {1490, 500}, 10);
    EXPECT_EQ(Sorted(grid.Near({1500, 500}, 5)), (std::vector<std::size_t>{0, 2}));
}

}  // namespace
