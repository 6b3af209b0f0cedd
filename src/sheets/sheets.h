// The sheets of the planisphere.
#pragma once

#include <cstdint>

void DrawBaseSheet();
void DrawPointerSheet();
void DrawCoverSheet();
void DrawHorizonWindow(std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t color,
                       std::int32_t level);
