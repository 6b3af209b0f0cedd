// The constellation figures ("STERNB.LIN") drawn between the stars.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "chart/sky_geometry.h"
#include "stars/star_catalogue.h"
#include "graphics/sheet_ops.h"

// One action of the drawing rule: the sheet pen moves to a star's point, or a
// line is drawn to it.
struct ConstellationStep {
    int star = 0;  // record number, 1..StarCount
    SheetPoint point;
    bool line = false;
};

// Applies the drawing rule to the text of a figure file, reporting every
// move and line in order. DrawConstellationLines draws what this reports.
// fileName names the file in the messages.
void TraceConstellationLines(const StarChart& chart, std::string_view text, const std::string& fileName, const StarTable& stars,
                             const std::function<void(const ConstellationStep&)>& step);

// Reads "STERNB.LIN" (as LocateDataFile finds it) and draws its figures. A
// file cut short (see RefuseCutFigureFile), a line that is no star number of
// the catalogue and a file without any figure raise StepError.
void DrawConstellationLines(SheetCanvas& sheet, const StarChart& chart, const StarTable& stars);
