/*
 * Checks the way of a key from the window's events into the key buffer and out through ReadKey.
 * The headless window passes key presses and typed characters to the two keyboard handlers, which
 * store one-byte codes, and the tests read them back in order. Ctrl+C is the exception: it ends
 * the program, here as an exception with status 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_window_system.h"
#include "shell/keyboard.h"
#include "shell/program.h"
#include "shell/shell_state.h"

namespace {

using platform::Modifiers;
using platform::VirtualKey;

constexpr Modifiers None{};
constexpr Modifiers Shift{.shift = true};
constexpr Modifiers Ctrl{.ctrl = true};
constexpr Modifiers Alt{.alt = true};
// Designated initialisers must follow the order of the fields, so shift stands before ctrl.
constexpr Modifiers CtrlShift{.shift = true, .ctrl = true};

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        platform::Install(&window);
        window.setThrowOnEnd(true);
        // The first handler is the timer's; without it the buffer is emptied by the tests alone.
        window.setHandlers({nullptr, OnKeyDown, OnKeyPressed});
    }

    // Empties the buffer, so each case of a table starts without codes left by the one before.
    static std::string Drain() {
        std::string codes;
        while (KeyPressed()) codes.push_back(static_cast<char>(ReadKey()));
        return codes;
    }

    platform::HeadlessWindowSystem window;
};

struct KeyCase {
    const char* name;
    VirtualKey key;
    Modifiers mods;
    std::string codes;
};

TEST_F(KeyboardTest, SpecialKeysGiveTheirCodes) {
    // F1 to F12 give 1 to 12, and Shift adds 27: Shift+F12 is 12 + 27 = 39, or 0x27. Ctrl or Alt
    // silences a function key but leaves the arrow and paging keys their codes. Ctrl+Shift+C gives
    // no code and does not end the program either.
    const KeyCase cases[] = {
        {"F1", VirtualKey::F1, None, "\x01"},
        {"F12", VirtualKey::F12, None, "\x0c"},
        {"Shift+F1", VirtualKey::F1, Shift, "\x1c"},
        {"Shift+F12", VirtualKey::F12, Shift, "\x27"},
        {"Ctrl+F1", VirtualKey::F1, Ctrl, ""},
        {"Alt+F1", VirtualKey::F1, Alt, ""},
        {"Ctrl+Shift+F5", VirtualKey::F5, CtrlShift, ""},
        {"Left", VirtualKey::Left, None, "\x0d"},
        {"Ctrl+Left", VirtualKey::Left, Ctrl, "\x0d"},
        {"Right", VirtualKey::Right, None, "\x0e"},
        {"Shift+Home", VirtualKey::Home, Shift, "\x11"},
        {"Alt+Page Down", VirtualKey::PageDown, Alt, "\x14"},
        {"Delete", VirtualKey::Delete, None, "\x16"},
        {"the letter C alone", VirtualKey::LetterC, None, ""},
        {"Ctrl+Shift+C", VirtualKey::LetterC, CtrlShift, ""},
        {"any other key", VirtualKey::Other, Ctrl, ""},
    };
    for (const KeyCase& c : cases) {
        window.pressKey(c.key, c.mods);
        EXPECT_EQ(Drain(), c.codes) << c.name;
    }
}

TEST_F(KeyboardTest, CharactersAreStoredAsTyped_EnterAs23) {
    // The literal is split after the Esc code because the following e would count as another hex
    // digit. Enter cannot keep its 13, which is the code of Left.
    for (unsigned char c : std::string("\r\x1b" "eEpP\b\xe4")) window.pressCharacter(c);
    EXPECT_EQ(Drain(), "\x17\x1b" "eEpP\b\xe4");
}

TEST_F(KeyboardTest, ReadKeyTakesTheOldestAndGivesZeroWhenEmpty) {
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_FALSE(KeyPressed());
    window.pressCharacter('a');
    window.pressKey(VirtualKey::Up);
    EXPECT_TRUE(KeyPressed());
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_EQ(ReadKey(), 15);
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_TRUE(Keyboard.KeyBuffer.empty());
}

TEST_F(KeyboardTest, AFullBufferDropsFurtherKeys) {
    for (std::size_t i = 0; i < KeyBufferCapacity; ++i) window.pressCharacter('a');
    window.pressCharacter('b');
    window.pressKey(VirtualKey::F1);
    EXPECT_EQ(Keyboard.KeyBuffer, std::string(KeyBufferCapacity, 'a'));
    // Taking one key makes room for exactly one more, so the second b is stored.
    ReadKey();
    window.pressCharacter('b');
    EXPECT_EQ(Keyboard.KeyBuffer.back(), 'b');
}

TEST_F(KeyboardTest, CtrlCEndsTheProgramWithSuccess) {
    try {
        window.pressKey(VirtualKey::LetterC, Ctrl);
        FAIL() << "Ctrl+C did not end the program";
    } catch (const platform::ProcessEnded& ended) {
        EXPECT_EQ(ended.status, 0);
    }
}

}  // namespace
