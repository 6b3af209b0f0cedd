// The X11 pieces FLTK does not offer: the facts the focus rule of the main
// window rests on, and the frame of the input dialog.
#pragma once

class Fl_Window;

namespace platform {

// True when a window manager runs on the window's screen (an ICCCM manager
// owns the selection WM_S<screen>).
bool WindowManagerRunning();

// Gives the keyboard to a shown window. Without a window manager nobody else
// does: the X focus stays where it was (or falls back to the root).
void GiveKeyboardFocus(Fl_Window& window);

// Asks the window manager to frame a shown window as a dialog of `owner`:
// a border and a caption bar, no buttons in it (no minimise, maximise or
// close), and nothing it offers but moving. FLTK's own hints for a window of
// fixed size still allow minimising and leave the buttons in place.
void MakeDialogFrame(Fl_Window& dialog, Fl_Window& owner);

}  // namespace platform
