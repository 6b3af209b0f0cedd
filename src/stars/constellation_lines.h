// The constellation figures ("STERNB.LIN") drawn between the stars.
#pragma once

#include <functional>
#include <istream>

#include "chart/sky_geometry.h"
#include "stars/star_catalogue.h"

// One action of the drawing rule: the sheet pen moves to a star's point, or a
// line is drawn to it.
struct ConstellationStep {
    int star = 0;  // record number, 1..StarCount
    SheetPoint point;
    bool line = false;
};

// Applies the drawing rule to the text of a figure file, reporting every
// move and line in order. DrawConstellationLines draws what this reports.
void TraceConstellationLines(std::istream& file, const StarTable& stars,
                             const std::function<void(const ConstellationStep&)>& step);

void DrawConstellationLines(const StarTable& stars);
