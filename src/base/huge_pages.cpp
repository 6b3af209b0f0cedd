#include "base/huge_pages.h"

#include <cstdint>

#include <sys/mman.h>

void AdviseHugePages(void* start, std::size_t bytes) {
    constexpr std::uintptr_t hugePage = HugePageBytes;
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = (begin + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(hugePage - 1);
    if (start == nullptr || last <= first) return;
    // A refusal (no THP in this kernel) leaves the buffer as it was.
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
