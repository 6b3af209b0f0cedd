// The two passes that cut the horizon window out of the cover's grey disc:
// TraceHorizonWindow, CutHorizonWindow. Centre (cx, cy) and radius r of the
// disc in sheet pixels.
#pragma once

#include <cstdint>

// Follows the horizon from its equator-side point up the right-hand side and
// whitens each row from the outline to its mirror image (when `paint`).
void TraceHorizonWindow(std::int32_t cx, std::int32_t cy, std::int32_t r, bool paint);

// Whitens, row by row, every pixel of the disc above the horizon line. Where
// the trace finds the whole window this adds nothing; near the equator the
// horizon sweeps round the celestial pole between two trace points and the
// trace misses the rows below them.
void CutHorizonWindow(std::int32_t cx, std::int32_t cy, std::int32_t r);
