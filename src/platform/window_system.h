// The window-system layer: the little the program needs of a desktop.
//
// The core never includes a toolkit header. It talks to the desktop only
// through this interface, which has two implementations: FLTK for the real
// program (src/platform/fltk) and a headless one for tests and the batch tool
// (src/platform/headless).
//
// All texts crossing this interface are Windows-1252 bytes; an implementation
// converts at its own edge.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Keys as the key-down handler needs them.
enum class VirtualKey {
    Other,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, PageUp, PageDown, Insert, Delete,
    LetterC,
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The mouse in the main window, at (x, y) of its client area (pixels):
// a button pressed, the mouse moved with it held, the button let go, or the
// wheel turned by `wheelSteps` notches (positive towards the user).
enum class MouseAction { Press, Drag, Release, Wheel };

struct MouseEvent {
    MouseAction action = MouseAction::Press;
    int x = 0;
    int y = 0;
    int wheelSteps = 0;
};

// What the program answers to the window's events. The window system calls
// these on its one thread; onTick also runs inside the modal dialog's loop.
struct EventHandlers {
    void (*onTick)() = nullptr;
    void (*onKeyDown)(VirtualKey key, Modifiers mods) = nullptr;
    void (*onKeyPressed)(unsigned char character) = nullptr;
    void (*onMouse)(const MouseEvent& event) = nullptr;
};

// Geometry of the input dialog, computed by the program for each question.
// Positions are relative to the dialog's client area; `outerWidth` is the
// width including the frame.
struct DialogLayout {
    int outerWidth = 344;
    int clientHeight = 167;
    int labelLeft = 0, labelTop = 24, labelWidth = 104, labelHeight = 16;
    // The hint under the prompt and the refusal line under the edit field.
    int hintLeft = 0, hintTop = 44, hintWidth = 0, hintHeight = 15;
    int refusalLeft = 0, refusalTop = 89, refusalWidth = 0, refusalHeight = 15;
    int editLeft = 108, editTop = 65, editWidth = 121, editHeight = 21;
    int okLeft = 56, okTop = 108, okWidth = 81, okHeight = 29;
    int escLeft = 208, escTop = 108, escWidth = 89, escHeight = 29;
};

struct DialogRequest {
    std::string caption;   // "Eingabe"
    std::string prompt;    // Windows-1252
    std::string proposed;  // Windows-1252, selected so that typing replaces it
    // Windows-1252; either may be empty. The hint says what the question
    // means by its numbers (signs, units); the refusal why the proposed
    // text was not taken and what would be.
    std::string hint;
    std::string refusal;
    DialogLayout layout;
};

// A 32-bit image in memory, pixels 0x00BBGGRR, rows top to bottom.
struct PixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // The main window's client area (the whole screen when maximised).
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;

    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& text) = 0;

    // The image the main window shows from its top-left corner; shown again on
    // every repaint().
    virtual void setVisibleImage(PixelView image) = 0;
    virtual void repaint() = 0;

    // Nothing is due until the next input event (a key, the mouse, the
    // keyboard coming back to the window): the ticks may come a few times a
    // second only, until such an event brings them back to their pace at once.
    virtual void restUntilInput() {}

    // True while the main window has the keyboard and no modal dialog is open.
    virtual bool mainWindowActive() const = 0;

    // Shows the modal input dialog; its nested loop keeps calling onTick.
    // Returns false when the user cancelled (Esc or "Abbruch").
    virtual bool runDialog(const DialogRequest& request, std::string& answer) = 0;

    // The desktop's bell, for an answer that was refused.
    virtual void bell() = 0;

    // A message the user must see before the program ends (a missing data file).
    virtual void showFatalMessage(const std::string& text) = 0;

    // Installs the handlers and runs the event loop until the main window closes.
    virtual int run(const EventHandlers& handlers) = 0;

    // Ends the process in order: exit handlers run, then the status is returned
    // to the caller of the program.
    [[noreturn]] virtual void endProcess(int status) = 0;
};

// The window system the program runs on; installed once at start-up.
void Install(WindowSystem* system);
WindowSystem& Current();

}  // namespace platform
