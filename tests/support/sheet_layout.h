// The disc layout of the design-size sheet (2680 x 2280 pixels, stroke line
// height 40) that the sheet tests measure against, in sheet pixels.
#pragma once

namespace layout {

constexpr int CentreX = 1340;
constexpr int CentreY = 1140;
constexpr int OuterRadius = 1139;  // the sheet's half height less one
constexpr int DiscRadius = 971;    // the outer radius less 7 scale units of 24

}  // namespace layout
