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

// A request that failed: Xlib's own handler prints it in English and ends
// the process with status 1. It comes of a window of ours that another
// client destroyed (xdotool windowclose) or a server in trouble; either way
// the windows are no longer what the program holds, and it ends as on a
// lost display. The handler may call no Xlib function, nor return.
int OnXError(Display*, XErrorEvent*) {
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
    XSetErrorHandler(OnXError);
}

}  // namespace platform
