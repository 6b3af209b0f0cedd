/*
 * Talks to the X server directly over FLTK's display connection. One function looks for a window
 * manager, the others set the input focus and write the properties a manager reads when it frames
 * a dialog. These two do nothing for a window not yet shown, which has no X window, and they flush
 * so that their requests do not wait in Xlib's buffer.
 */
#include "platform/fltk/x11_focus.h"

#include <string>

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

namespace platform {

bool WindowManagerRunning() {
    // fl_display and fl_screen are valid only once the connection is open.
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

void MakeDialogFrame(Fl_Window& dialog, Fl_Window& owner) {
    if (!dialog.shown()) return;
    // _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
    constexpr long FunctionsGiven = 1, DecorationsGiven = 2;
    constexpr long MoveOnly = 4;                // MWM_FUNC_MOVE
    constexpr long BorderAndTitle = 2 | 8;      // MWM_DECOR_BORDER | MWM_DECOR_TITLE
    const long hints[5] = {FunctionsGiven | DecorationsGiven, MoveOnly, BorderAndTitle, 0, 0};
    const Atom motif = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    const Window window = fl_xid(&dialog);
    // Format 32 means an array of C long to Xlib, even where long has 64 bits, so hints must not
    // become an int array.
    XChangeProperty(fl_display, window, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
    const Atom type = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialogType = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(fl_display, window, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dialogType), 1);
    // FLTK makes a modal window transient for the window shown last, which
    // need not be the main window.
    if (owner.shown()) XSetTransientForHint(fl_display, window, fl_xid(&owner));
    XFlush(fl_display);
}

}  // namespace platform
