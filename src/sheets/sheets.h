// The sheets of the planisphere, each drawn and saved whole: DrawBaseSheet,
// DrawPointerSheet, DrawCoverSheet; their file names' LatitudeSuffix.
#pragma once

#include <string>

// The latitude part of the sheet file names, " 5nB", "50nB", "34sB": the
// rounded absolute latitude and the hemisphere.
std::string LatitudeSuffix();

void DrawBaseSheet();
void DrawPointerSheet();
void DrawCoverSheet();
