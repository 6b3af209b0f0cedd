// The horizon on the disc: HorizonPoint, AboveHorizonLine, the window's
// outline climbs (HorizonOutlineClimbs, ClimbingRowX) and its stretches in a
// row (WindowStretchesInRow). Positions are sheet pixels at sidereal time 0,
// angles degrees.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "chart/sky_geometry.h"

// A point of the sky on the sheet, with its declination (degrees) and
// whether the curve through it is drawn up to it.
struct SkyPoint {
    SheetPoint point;
    long double dec = 0;
    bool visible = true;
};

// P(A, h): the sheet point of azimuth and altitude (degrees) at sidereal
// time 0, visible when it lies on the disc.
SkyPoint HorizonPoint(const StarChart& chart, long double azimuth, long double altitude);

// Whether the disc pixel (x, y) lies in the window: sky above the horizon
// line, bounded by the outline and by the rim up to where the outline meets
// it.
bool AboveHorizonLine(const StarChart& chart, std::int32_t x, std::int32_t y);

// One marker for each sheet row (pixels 0 .. 3000): the rows the outline
// has reached.
using RowMarks = std::array<bool, 3001>;

// The horizon's right-hand outline, followed from its equator-side point
// in steps of one degree of azimuth: the steps that climb to a row not yet
// reached, each as (from, to) in sheet pixels. `reached` starts clear and
// ends with every row the outline met.
std::vector<std::pair<SheetPoint, SheetPoint>> HorizonOutlineClimbs(const StarChart& chart, RowMarks& reached);

// The outline's x (pixels) in `row` on the straight climb from `from` to `to`.
std::int32_t ClimbingRowX(const SheetPoint& from, const SheetPoint& to, std::int32_t row);

// A stretch of a row above the horizon line, as offsets (pixels) from the
// meridian, both ends included.
struct WindowStretch {
    std::int32_t from = 0;
    std::int32_t to = 0;
};

// The stretches of the right half of `row` above the horizon line, out to
// `rim` pixels from the meridian at x = cx; the window is symmetric about
// the meridian, so the left half mirrors them.
std::vector<WindowStretch> WindowStretchesInRow(const StarChart& chart, std::int32_t cx, std::int32_t row,
                                                std::int32_t rim);
