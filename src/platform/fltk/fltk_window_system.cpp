#include "platform/fltk/fltk_window_system.h"

#include <cstdlib>

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include "platform/fltk/input_dialog_window.h"
#include "platform/fltk/main_window.h"
#include "base/text_encoding.h"

namespace platform {

namespace {
constexpr double TickSeconds = 0.001;
// While resting a tick still comes now and then, should the program wait for
// something other than an event.
constexpr double RestSeconds = 0.1;
// The one window system whose ticks the events wake.
FltkWindowSystem* Dispatching = nullptr;
}

FltkWindowSystem::FltkWindowSystem(DisplayLostHandler onDisplayLost) {
    ConnectDisplay(onDisplayLost);
    window_ = std::make_unique<TGrundfenster>();
    dialog_ = std::make_unique<TEingabeDialog>();
}

// The dialog goes first: it is hidden before its widgets are destroyed.
FltkWindowSystem::~FltkWindowSystem() {
    Fl::remove_timeout(OnTimeout, this);
    dialog_.reset();
    window_.reset();
}

int FltkWindowSystem::screenWidth() const { return WholeScreen().width; }
int FltkWindowSystem::screenHeight() const { return WholeScreen().height; }
int FltkWindowSystem::clientWidth() const { return window_->w(); }
int FltkWindowSystem::clientHeight() const { return window_->h(); }

void FltkWindowSystem::setCaption(const std::string& text) {
    caption_ = text;
    captionUtf8_ = Windows1252ToUtf8(text);
    window_->label(captionUtf8_.c_str());
}

void FltkWindowSystem::setVisibleImage(PixelView image) {
    window_->setImage(image);
    window_->redraw();
}

// Draws at once, as the program expects of a repaint: a sheet is drawn within
// one tick, and it should be on the screen while it is being saved. Flushing
// draws without dispatching any event.
void FltkWindowSystem::repaint() {
    window_->redraw();
    Fl::flush();
}

// A thousand wake-ups a second cost a few per cent of a core in the kernel
// alone, for ticks that find nothing to do.
void FltkWindowSystem::restUntilInput() {
    if (resting_) return;
    resting_ = true;
    Fl::remove_timeout(OnTimeout, this);
    Fl::add_timeout(RestSeconds, OnTimeout, this);
}

int FltkWindowSystem::Dispatch(int event, Fl_Window* window) {
    if (Dispatching != nullptr && Dispatching->resting_) {
        Dispatching->resting_ = false;
        Fl::remove_timeout(OnTimeout, Dispatching);
        Fl::add_timeout(TickSeconds, OnTimeout, Dispatching);
    }
    return Fl::handle_(event, window);
}

bool FltkWindowSystem::mainWindowActive() const {
    // The rule is explained beside TGrundfenster::handle.
    return window_->hasKeyboard() && Fl::modal() == nullptr;
}

bool FltkWindowSystem::runDialog(const DialogRequest& request, std::string& answer) {
    return dialog_->ask(request, *window_, answer);
}

// On X11 this is XBell at the server's own volume.
void FltkWindowSystem::bell() { fl_beep(FL_BEEP_DEFAULT); }

void FltkWindowSystem::showFatalMessage(const std::string& text) {
    // The message box runs its own loop; a tick there would re-enter the
    // step that is failing.
    ticksHeld_ = true;
    // Under the mouse pointer, where the user looks; left to itself it would
    // sit at 0, 0 without a window manager.
    fl_message_hotspot(1);
    fl_close = "OK";
    fl_message_title(captionUtf8_.c_str());
    fl_alert("%s", Windows1252ToUtf8(text).c_str());
    ticksHeld_ = false;
}

int FltkWindowSystem::run(const EventHandlers& handlers) {
    handlers_ = handlers;
    window_->setHandlers(&handlers_);
    window_->show();
    // Without a window manager FLTK leaves the full-screen window, which is
    // override-redirect then, unnamed; naming it once it exists sets the
    // caption properties anyway, so X tools and tests find the window.
    window_->label(window_->label());
    Dispatching = this;
    Fl::event_dispatch(Dispatch);
    Fl::add_timeout(TickSeconds, OnTimeout, this);
    Fl::run();
    Fl::remove_timeout(OnTimeout, this);
    Fl::event_dispatch(nullptr);
    Dispatching = nullptr;
    window_->setHandlers(nullptr);
    return 0;
}

void FltkWindowSystem::endProcess(int status) { std::exit(status); }

// Rearmed before the handler runs, so that the ticks go on inside a dialog
// the handler opens.
void FltkWindowSystem::OnTimeout(void* data) {
    auto* system = static_cast<FltkWindowSystem*>(data);
    Fl::repeat_timeout(system->resting_ ? RestSeconds : TickSeconds, OnTimeout, data);
    if (!system->ticksHeld_ && system->handlers_.onTick != nullptr) system->handlers_.onTick();
}

}  // namespace platform
