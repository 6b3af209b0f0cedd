// The sheets of the planisphere.
#pragma once

#include <cstdint>
#include <string>

#include "chart/horizon_geometry.h"

// The latitude part of the sheet file names, " 5nB", "50nB", "34sB": the
// rounded absolute latitude and the hemisphere.
std::string LatitudeSuffix();

void DrawBaseSheet();
void DrawPointerSheet();
void DrawCoverSheet();
void DrawHorizonWindow(std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t color,
                       std::int32_t level);

struct CoverSheetState {
    RowMarks FilledRows{};  // rows the window trace reached
};

extern CoverSheetState Cover;
