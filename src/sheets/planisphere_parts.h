// The turnable planisphere's parts as the sheets lay them out: where disc and
// cover lie, what the scissors take away from the cover, and how far the
// disc turns on the screen for a chart rotation.
#pragma once

#include <cstdint>

#include "chart/star_chart.h"
#include "graphics/planisphere_compositor.h"

// The base sheet is cut along its outer circle, the cover along the outer
// circle of its hour ring; the layout of the chart's disc.
PlanisphereLayout PlanisphereOnSheet(const StarChart& chart);

// The cover's paper on a sheet of width x height pixels: all within the
// outer circle of its hour ring except the horizon window.
CoverPaper CutCoverPaper(const StarChart& chart, int width, int height);

// The screen's counter-clockwise turn (degrees) of a disc turned by
// `chartRotation` degrees, the rotation of the set chart: the southern
// layout runs the other way round.
long double ScreenTurn(const StarChart& chart, long double chartRotation);
