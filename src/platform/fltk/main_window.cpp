#include "platform/fltk/main_window.h"

#include <algorithm>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "platform/fltk/key_translation.h"
#include "platform/fltk/x11_focus.h"

namespace platform {

// The focus rule. "The main window is active" means: it holds the keyboard
// and no modal dialog is open. FLTK tells the window with FL_FOCUS and
// FL_UNFOCUS when it gains and loses the keyboard, under a window manager
// (which focuses the window when it appears and again when the dialog closes)
// as well as without one, so handle() keeps a flag from these two events;
// mainWindowActive() adds "Fl::modal() is empty". Asking the X server
// (XGetInputFocus) does not work: without a window manager it answers
// PointerRoot, under one it may name a frame window.
// Without a window manager nobody hands the keyboard to the window, so it
// takes it itself, the X focus (XSetInputFocus) and FLTK's (take_focus, which
// raises the flag): after its first draw (it is mapped then) and after every
// dialog (reclaimKeyboard). The window is made full-screen rather than
// border(0): under a manager that is _NET_WM_STATE_FULLSCREEN, which the
// manager focuses; without one FLTK makes it override-redirect, which keeps
// the window above everything but the dialogs it opens.

ScreenArea WholeScreen() {
    ScreenArea s{};
    Fl::screen_xywh(s.x, s.y, s.width, s.height, 0);
    return s;
}

TGrundfenster::TGrundfenster() : TGrundfenster(WholeScreen()) {}

TGrundfenster::TGrundfenster(ScreenArea screen)
    : Fl_Window(screen.x, screen.y, screen.width, screen.height) {
    color(FL_WHITE);
    xclass("sternkarte");
    callback(OnClose);
    fullscreen();
}

void TGrundfenster::reclaimKeyboard() {
    if (WindowManagerRunning()) return;
    GiveKeyboardFocus(*this);
    // The X focus may never have left this window (then no FocusIn follows),
    // while FLTK dropped its own focus with the dialog: take both.
    take_focus();
}

void TGrundfenster::draw() {
    const bool hasImage = image_.pixels != nullptr;
    const int shownWidth = hasImage ? std::min(image_.width, w()) : 0;
    const int shownHeight = hasImage ? std::min(image_.height, h()) : 0;
    if (shownWidth > 0 && shownHeight > 0) {
        // Pixels 0x00BBGGRR lie in memory as the bytes R, G, B, X.
        fl_draw_image(reinterpret_cast<const uchar*>(image_.pixels), 0, 0, shownWidth,
                      shownHeight, 4, image_.width * 4);
    }
    // White beside and below a smaller image, and everywhere before the first.
    fl_rectf(shownWidth, 0, w() - shownWidth, h(), FL_WHITE);
    fl_rectf(0, shownHeight, shownWidth, h() - shownHeight, FL_WHITE);
    if (!drawnOnce_) {
        drawnOnce_ = true;
        cursor(FL_CURSOR_CROSS);
        reclaimKeyboard();
    }
}

int TGrundfenster::handle(int event) {
    switch (event) {
        case FL_FOCUS:
            hasKeyboard_ = true;
            return 1;
        case FL_UNFOCUS:
            hasKeyboard_ = false;
            return 1;
        case FL_KEYDOWN:
            deliverKey();
            return 1;  // Esc among them: an ordinary key, never a close request
        case FL_PUSH:  // taken, so that the drags and the release follow
            deliverMouse(MouseAction::Press);
            return 1;
        case FL_DRAG:
            deliverMouse(MouseAction::Drag);
            return 1;
        case FL_RELEASE:
            deliverMouse(MouseAction::Release);
            return 1;
        case FL_MOUSEWHEEL:
            if (Fl::event_dy() == 0) return 0;
            deliverMouse(MouseAction::Wheel);
            return 1;
        default:
            return Fl_Window::handle(event);
    }
}

void TGrundfenster::deliverKey() {
    if (handlers_ == nullptr) return;
    const std::string text(Fl::event_text(), static_cast<std::size_t>(Fl::event_length()));
    const TranslatedKey key = TranslateKey(Fl::event_key(), Fl::event_state(), text);
    if (key.modifierOnly) return;
    if (handlers_->onKeyDown != nullptr) handlers_->onKeyDown(key.key, key.mods);
    if (handlers_->onKeyPressed != nullptr)
        for (char c : key.characters) handlers_->onKeyPressed(static_cast<unsigned char>(c));
}

void TGrundfenster::deliverMouse(MouseAction action) {
    if (handlers_ == nullptr || handlers_->onMouse == nullptr) return;
    const int steps = action == MouseAction::Wheel ? Fl::event_dy() : 0;
    handlers_->onMouse({action, Fl::event_x(), Fl::event_y(), steps});
}

// The window's callback runs on a close request and, in FLTK, also on an Esc
// that nobody took; only the first closes the window.
void TGrundfenster::OnClose(Fl_Widget* widget, void*) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    widget->hide();
}

}  // namespace platform
