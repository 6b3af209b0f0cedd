// The main window TGrundfenster: borderless, covering the screen, white, with
// a crosshair cursor; it shows the program's visible image and hands keys to
// the program's handlers.
#pragma once

#include <FL/Fl_Window.H>

#include "platform/window_system.h"

namespace platform {

struct ScreenArea {
    int x, y, width, height;
};

// The whole screen the window covers (Fl::w() and Fl::h() leave out panels).
ScreenArea WholeScreen();

class TGrundfenster : public Fl_Window {
public:
    TGrundfenster();

    void setHandlers(const EventHandlers* handlers) { handlers_ = handlers; }
    void setImage(PixelView image) { image_ = image; }
    // Whether the window holds the keyboard (see the rule in main_window.cpp).
    bool hasKeyboard() const { return hasKeyboard_; }
    // Takes the keyboard back where no window manager would hand it over.
    void reclaimKeyboard();

    void draw() override;
    int handle(int event) override;

private:
    explicit TGrundfenster(ScreenArea screen);
    void deliverKey();
    void deliverMouse(MouseAction action);
    static void OnClose(Fl_Widget* widget, void*);

    const EventHandlers* handlers_ = nullptr;
    PixelView image_;
    bool hasKeyboard_ = false;
    bool drawnOnce_ = false;
};

}  // namespace platform
