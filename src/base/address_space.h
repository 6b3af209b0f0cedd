// Room in the address space, asked for before work that runs in libraries
// which do not report a failed allocation but crash or abort on it.
#pragma once

#include <cstddef>

// Throws std::bad_alloc when the process could not map `bytes` more of
// address space now (a limit such as `ulimit -v`). Maps nothing for good.
void RequireAddressSpace(std::size_t bytes);
