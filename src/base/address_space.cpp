#include "base/address_space.h"

#include <new>

#include <sys/mman.h>

void RequireAddressSpace(std::size_t bytes) {
    // Inaccessible and unreserved: it counts against the address-space limit
    // only, and costs neither memory nor swap.
    void* room = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) throw std::bad_alloc();
    munmap(room, bytes);
}
