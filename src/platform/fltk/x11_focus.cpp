#include "platform/fltk/x11_focus.h"

#include <string>

#include <FL/Fl_Window.H>
#include <FL/x.H>

namespace platform {

bool WindowManagerRunning() {
    fl_open_display();
    const std::string selection = "WM_S" + std::to_string(fl_screen);
    const Atom atom = XInternAtom(fl_display, selection.c_str(), False);
    return XGetSelectionOwner(fl_display, atom) != None;
}

void GiveKeyboardFocus(Fl_Window& window) {
    if (!window.shown()) return;
    XSetInputFocus(fl_display, fl_xid(&window), RevertToParent, CurrentTime);
    XFlush(fl_display);
}

}  // namespace platform
