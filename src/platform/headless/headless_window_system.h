// The window system without a display: for tests and the batch tool.
// The client area is fixed (1920 x 1080 unless asked otherwise); dialog
// answers and keys come from a script; ticks run when the driver asks.
// It keeps no history of dialogs or captions, so that a run of any length
// stays small (a test that needs one records it in a subclass).
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace platform {

// Thrown by endProcess when the driver asked for it (tests), so that a test
// can watch the program end without the process ending.
struct ProcessEnded : std::runtime_error {
    explicit ProcessEnded(int s) : std::runtime_error("process ended"), status(s) {}
    int status;
};

class HeadlessWindowSystem : public WindowSystem {
public:
    explicit HeadlessWindowSystem(int clientWidth = 1920, int clientHeight = 1080);

    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    int clientWidth() const override { return width_; }
    int clientHeight() const override { return height_; }
    std::string caption() const override { return caption_; }
    void setCaption(const std::string& text) override { caption_ = text; }
    void setVisibleImage(PixelView image) override { visible_ = image; }
    void repaint() override { ++repaints_; }
    bool mainWindowActive() const override { return active_ && !dialogOpen_; }
    bool runDialog(const DialogRequest& request, std::string& answer) override;
    void bell() override { ++bells_; }
    void showFatalMessage(const std::string& text) override { fatalMessages_.push_back(text); }
    int run(const EventHandlers& handlers) override;
    [[noreturn]] void endProcess(int status) override;

    // --- the driver's side ---
    void setHandlers(const EventHandlers& handlers) { handlers_ = handlers; }
    void queueAnswer(const std::string& answer) { answers_.push_back(answer); }
    std::size_t pendingAnswers() const { return answers_.size(); }
    void setMainWindowActive(bool active) { active_ = active; }
    // Ticks that the dialog's nested loop runs before it answers.
    void setTicksInsideDialog(int ticks) { ticksInsideDialog_ = ticks; }
    // true: endProcess throws ProcessEnded; false: the process exits.
    void setThrowOnEnd(bool value) { throwOnEnd_ = value; }

    // Key events reach the handlers at once, as a key typed now.
    void pressCharacter(unsigned char character);
    void pressKey(VirtualKey key, Modifiers mods = {});
    void mouse(const MouseEvent& event);
    void tick();
    // run() ticks until this returns true (checked before every tick).
    void setStopCondition(bool (*stop)()) { stop_ = stop; }

    const std::vector<std::string>& fatalMessages() const { return fatalMessages_; }
    PixelView visibleImage() const { return visible_; }
    int repaints() const { return repaints_; }
    int bells() const { return bells_; }

private:
    int width_;
    int height_;
    std::string caption_;
    PixelView visible_;
    int repaints_ = 0;
    int bells_ = 0;
    bool active_ = true;
    bool dialogOpen_ = false;
    int ticksInsideDialog_ = 1;
    bool throwOnEnd_ = false;
    std::deque<std::string> answers_;
    std::vector<std::string> fatalMessages_;
    EventHandlers handlers_;
    bool (*stop_)() = nullptr;
};

}  // namespace platform
