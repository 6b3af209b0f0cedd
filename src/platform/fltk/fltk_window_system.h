// The window system of the real program, on FLTK 1.3 under X11.
#pragma once

#include <memory>
#include <string>

#include "platform/fltk/display_connection.h"
#include "platform/window_system.h"

class Fl_Window;

namespace platform {

class TGrundfenster;
class TEingabeDialog;

class FltkWindowSystem : public WindowSystem {
public:
    // Connects to the display first (see ConnectDisplay).
    explicit FltkWindowSystem(DisplayLostHandler onDisplayLost);
    ~FltkWindowSystem() override;

    int screenWidth() const override;
    int screenHeight() const override;
    int clientWidth() const override;
    int clientHeight() const override;
    std::string caption() const override { return caption_; }
    void setCaption(const std::string& text) override;
    void setVisibleImage(PixelView image) override;
    void repaint() override;
    void restUntilInput() override;
    bool mainWindowActive() const override;
    bool runDialog(const DialogRequest& request, std::string& answer) override;
    void bell() override;
    void showFatalMessage(const std::string& text) override;
    int run(const EventHandlers& handlers) override;
    [[noreturn]] void endProcess(int status) override;

private:
    static void OnTimeout(void* system);
    // Every event passes here first: it ends a rest of the ticks.
    static int Dispatch(int event, Fl_Window* window);

    std::unique_ptr<TGrundfenster> window_;
    std::unique_ptr<TEingabeDialog> dialog_;
    std::string caption_;       // Windows-1252, as the program set it
    std::string captionUtf8_;   // what the window shows
    EventHandlers handlers_;
    bool ticksHeld_ = false;    // no ticks while the fatal message is up
    bool resting_ = false;      // the ticks come slowly until an event
};

}  // namespace platform
