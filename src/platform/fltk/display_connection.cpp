#include "platform/fltk/display_connection.h"

#include <cstdlib>

#include <FL/Fl.H>
#include <FL/x.H>

namespace platform {

namespace {

DisplayLostHandler displayLost = nullptr;

std::string DisplayName() {
    const char* name = XDisplayName(nullptr);
    return name == nullptr ? std::string() : std::string(name);
}

// Xlib ends the process when this returns; the handler ends it first, with
// the program's message and status.
int OnIoError(Display*) {
    displayLost(DisplayName(), true);
    std::abort();  // not reached: the handler must not return
}

}  // namespace

void ConnectDisplay(DisplayLostHandler onLost) {
    displayLost = onLost;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        onLost(DisplayName(), false);
        std::abort();  // not reached: the handler must not return
    }
    fl_open_display(display);
    XSetIOErrorHandler(OnIoError);
}

}  // namespace platform
