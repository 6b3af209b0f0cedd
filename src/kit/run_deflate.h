// A zlib stream (PDF's FlateDecode) made straight from runs: each run is its
// pattern once as literals and then back references to itself, in one
// deflate block whose codes fit what the runs use. A sheet is long runs of
// few colours, so this costs a few operations a run instead of a pass over
// every pixel, and the checksum is summed per run in the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Takes `count` repeats of the pattern of `size` bytes (1 to 4: a palette
// index or a pixel's red, green, blue). Runs of one pattern in a row are
// one run.
using RunVisitor = std::function<void(const std::uint8_t* pattern, std::uint32_t size, std::uint64_t count)>;

// `forEachRun` gives the visitor every run in order, and must give the same
// runs each time: it is called twice, to count the codes and to write them.
// Throws std::bad_alloc when memory runs out.
std::string DeflateRuns(const std::function<void(const RunVisitor&)>& forEachRun);
