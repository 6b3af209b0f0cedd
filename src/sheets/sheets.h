// The sheets of the planisphere, each drawn and saved whole: DrawBaseSheet,
// DrawPointerSheet, DrawCoverSheet; their file names' LatitudeSuffix.
#pragma once

#include <string>

#include "chart/star_chart.h"

// The latitude part of the sheet file names, " 5nB", "50nB", "34sB": the
// rounded absolute latitude and the hemisphere.
std::string LatitudeSuffix(const StarChart& chart);

void DrawBaseSheet(const StarChart& chart);
void DrawPointerSheet(const StarChart& chart);
void DrawCoverSheet(const StarChart& chart);
