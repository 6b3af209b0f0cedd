/*
 * Drives the program's handlers by plain calls on the caller's stack, with dialog answers taken
 * from a queue in order. Keys and mouse events pass only while mainWindowActive() is true; ticks
 * always pass, so an open dialog holds back input but not time. Handlers must be set through run()
 * or setHandlers() before events have an effect.
 */
#include "platform/headless/headless_window_system.h"

#include <cstdlib>

namespace platform {

HeadlessWindowSystem::HeadlessWindowSystem(int clientWidth, int clientHeight)
    : width_(clientWidth), height_(clientHeight) {}

bool HeadlessWindowSystem::runDialog(const DialogRequest&, std::string& answer) {
    // The nested loop of a modal dialog keeps the timer ticking.
    dialogOpen_ = true;
    for (int i = 0; i < ticksInsideDialog_; ++i) tick();
    dialogOpen_ = false;
    // The ticks have run by now even when the dialog is cancelled, and `answer` stays untouched.
    if (answers_.empty()) return false;  // no answer left: as "Abbruch"
    answer = answers_.front();
    answers_.pop_front();
    return true;
}

int HeadlessWindowSystem::run(const EventHandlers& handlers) {
    handlers_ = handlers;
    while (stop_ == nullptr || !stop_()) tick();
    return 0;
}

void HeadlessWindowSystem::endProcess(int status) {
    if (throwOnEnd_) throw ProcessEnded(status);
    std::exit(status);
}

void HeadlessWindowSystem::pressCharacter(unsigned char character) {
    if (mainWindowActive() && handlers_.onKeyDown != nullptr)
        handlers_.onKeyDown(VirtualKey::Other, {});
    // Asked again, since onKeyDown may have changed the active state.
    if (mainWindowActive() && handlers_.onKeyPressed != nullptr)
        handlers_.onKeyPressed(character);
}

void HeadlessWindowSystem::pressKey(VirtualKey key, Modifiers mods) {
    if (mainWindowActive() && handlers_.onKeyDown != nullptr) handlers_.onKeyDown(key, mods);
}

void HeadlessWindowSystem::mouse(const MouseEvent& event) {
    if (mainWindowActive() && handlers_.onMouse != nullptr) handlers_.onMouse(event);
}

void HeadlessWindowSystem::tick() {
    if (handlers_.onTick != nullptr) handlers_.onTick();
}

}  // namespace platform
