// A zlib stream (PDF's FlateDecode) made straight from runs: each run is its
// pattern once as literals and then back references to itself, in one
// deflate block whose codes fit what the runs use. A sheet is long runs of
// few colours, so this costs a few operations a run instead of a pass over
// every pixel, and the checksum is summed per run in the same way.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "graphics/canvas.h"

// The bytes `counts[i]` repeats of `patterns[i]` in turn, each pattern
// `patternSize` bytes (1 to 4: a palette index or a pixel's red, green,
// blue) with the stream's first byte in its lowest byte. Runs of one
// pattern in a row are one run; a count of 0 adds nothing. As many counts
// as patterns, else std::invalid_argument. Throws std::bad_alloc when memory
// runs out.
std::string DeflateRuns(std::uint32_t patternSize, std::span<const std::uint32_t> patterns,
                        std::span<const std::uint32_t> counts);

// A colour 0x00RRGGBB as the pattern of its red, green and blue bytes.
constexpr std::uint32_t RedGreenBluePattern(std::uint32_t colour) { return SwapRedBlue(colour); }
