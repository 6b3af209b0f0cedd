// The sheets of the planisphere.
#pragma once

#include <array>
#include <cstdint>

void DrawBaseSheet();
void DrawPointerSheet();
void DrawCoverSheet();
void DrawHorizonWindow(std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t color,
                       std::int32_t level);

// The altitude of the horizon line and of the window's edge: half a degree
// below the true horizon, for refraction.
constexpr long double HorizonAltitude = -0.5L;

struct CoverSheetState {
    std::array<bool, 3001> FilledRows{};  // rows the window trace reached
};

extern CoverSheetState Cover;
