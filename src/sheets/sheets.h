// The sheets of the planisphere, each drawn whole on the sheet it is given
// (the shell saves it): DrawBaseSheet, DrawPointerSheet, DrawCoverSheet;
// their file names' LatitudeSuffix.
#pragma once

#include <string>

#include "chart/star_chart.h"
#include "graphics/sheet_ops.h"

// The latitude part of the sheet file names, " 5nB", "50nB", "34sB": the
// rounded absolute latitude and the hemisphere.
std::string LatitudeSuffix(const StarChart& chart);

void DrawBaseSheet(SheetCanvas& sheet, const StarChart& chart);
void DrawPointerSheet(SheetCanvas& sheet, const StarChart& chart);
void DrawCoverSheet(SheetCanvas& sheet, const StarChart& chart);
