// Advice to the kernel on large buffers that are filled whole: backed by
// 2 MB pages, a sheet's 24 MB take a dozen page faults instead of some six
// thousand, and are given back as fast.
#pragma once

#include <cstddef>

// The size of a huge page on the machines we build for (x86-64, arm64 with 4 kB pages).
constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

// Asks for huge pages for the whole 2 MB pages inside [start, start + bytes)
// (the ragged ends keep small pages). Call it before the buffer is first
// written. Only advice: where the kernel has no huge pages to give, nothing
// changes, and the contents are never touched.
void AdviseHugePages(void* start, std::size_t bytes);
