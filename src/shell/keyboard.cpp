/*
 * Turns the window's key events into one-byte codes and queues them in Keyboard.KeyBuffer, from
 * which the scheduler takes them with KeyPressed and ReadKey. Keys without a character get codes
 * from KeyCode, while characters enter the queue as they are, except Enter. While the turnable
 * view is active the handlers pass events to it and leave the queue alone.
 */
#include "shell/keyboard.h"

#include "shell/program.h"
#include "shell/turn_view.h"

KeyboardState Keyboard;

namespace {

using platform::VirtualKey;

constexpr std::uint8_t NoCode = 0;
constexpr std::uint8_t EnterCode = 23;  // 13 is taken by the left arrow

void AppendCode(std::uint8_t code) {
    // A full buffer drops the new code and keeps the older ones.
    if (Keyboard.KeyBuffer.size() < KeyBufferCapacity)
        Keyboard.KeyBuffer.push_back(static_cast<char>(code));
}

// F1..F12 give 1..12 alone and 28..39 with Shift alone; any other modifier
// takes the key away from the program.
std::uint8_t FunctionKeyCode(int number, platform::Modifiers mods) {
    if (mods.ctrl || mods.alt) return NoCode;
    return static_cast<std::uint8_t>(mods.shift ? 27 + number : number);
}

// The cursor and editing keys keep their code under any modifiers.
std::uint8_t CursorKeyCode(VirtualKey key) {
    switch (key) {
        case VirtualKey::Left: return 13;
        case VirtualKey::Right: return 14;
        case VirtualKey::Up: return 15;
        case VirtualKey::Down: return 16;
        case VirtualKey::Home: return 17;
        case VirtualKey::End: return 18;
        case VirtualKey::PageUp: return 19;
        case VirtualKey::PageDown: return 20;
        case VirtualKey::Insert: return 21;
        case VirtualKey::Delete: return 22;
        default: return NoCode;
    }
}

std::uint8_t KeyCode(VirtualKey key, platform::Modifiers mods) {
    // Relies on F1 to F12 being consecutive in VirtualKey: F3 gives 3, and with Shift alone 27 + 3
    // = 30. A key outside 1..12 is looked up as a cursor key.
    const int number = static_cast<int>(key) - static_cast<int>(VirtualKey::F1) + 1;
    if (number >= 1 && number <= 12) return FunctionKeyCode(number, mods);
    return CursorKeyCode(key);
}

}  // namespace

std::uint8_t ReadKey() {
    if (Keyboard.KeyBuffer.empty()) return 0;
    const auto code = static_cast<std::uint8_t>(Keyboard.KeyBuffer.front());
    Keyboard.KeyBuffer.erase(0, 1);
    return code;
}

bool KeyPressed() { return !Keyboard.KeyBuffer.empty(); }

void OnKeyDown(platform::VirtualKey key, platform::Modifiers mods) {
    // Tested before the view gets the key, so Ctrl+C ends the program there too.
    if (key == VirtualKey::LetterC && mods.ctrl && !mods.shift && !mods.alt) EndProgram(0);
    if (TurnViewActive()) {
        TurnViewKeyDown(key, mods);
        return;
    }
    const std::uint8_t code = KeyCode(key, mods);
    // A key without a code adds nothing; a stored 0 would read like an empty buffer.
    if (code != NoCode) AppendCode(code);
}

void OnKeyPressed(unsigned char character) {
    if (TurnViewActive()) {
        TurnViewCharacter(character);
        return;
    }
    AppendCode(character == 13 ? EnterCode : character);
}

void OnMouse(const platform::MouseEvent& event) {
    if (TurnViewActive()) TurnViewMouse(event);
}
