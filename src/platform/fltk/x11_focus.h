// The X11 facts the focus rule of the main window rests on.
#pragma once

class Fl_Window;

namespace platform {

// True when a window manager runs on the window's screen (an ICCCM manager
// owns the selection WM_S<screen>).
bool WindowManagerRunning();

// Gives the keyboard to a shown window. Without a window manager nobody else
// does: the X focus stays where it was (or falls back to the root).
void GiveKeyboardFocus(Fl_Window& window);

}  // namespace platform
