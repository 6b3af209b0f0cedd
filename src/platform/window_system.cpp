/*
 * Keeps a non-owning pointer to the installed window system; Current() aborts with a message while
 * it is null.
 */
#include "platform/window_system.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
WindowSystem* installed = nullptr;
}

void Install(WindowSystem* system) { installed = system; }

WindowSystem& Current() {
    if (installed == nullptr) {
        std::fputs("sternkarte: kein Fenstersystem installiert\n", stderr);
        std::abort();
    }
    return *installed;
}

}  // namespace platform
