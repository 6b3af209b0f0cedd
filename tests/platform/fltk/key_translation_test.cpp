/*
 * Feeds TranslateKey an FLTK key code, a modifier state and the event's text, and checks the
 * virtual key, modifier flags and characters that come back. Keys of the code table return no
 * characters, the other keys return their text in Windows-1252, and a modifier pressed alone is
 * only flagged as such.
 */
#include "platform/fltk/key_translation.h"

#include <FL/Enumerations.H>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TranslateKey, KeysOfTheCodeTableCarryNoCharacter) {
    struct Case {
        int key, state;
        std::string text;
        VirtualKey expected;
    };
    // The states differ from row to row because a held modifier must not change which key is
    // reported.
    const Case cases[] = {
        {FL_F + 1, 0, "", VirtualKey::F1},
        {FL_F + 12, FL_SHIFT, "", VirtualKey::F12},
        {FL_Left, FL_CTRL, "", VirtualKey::Left},
        {FL_Page_Down, 0, "", VirtualKey::PageDown},
        {FL_Home, FL_ALT, "", VirtualKey::Home},
        {FL_Delete, 0, "\x7F", VirtualKey::Delete},  // FLTK gives Delete a text
        {FL_Insert, 0, "", VirtualKey::Insert},
    };
    for (const Case& c : cases) {
        const TranslatedKey t = TranslateKey(c.key, c.state, c.text);
        EXPECT_FALSE(t.modifierOnly) << c.key;
        EXPECT_EQ(t.key, c.expected) << c.key;
        EXPECT_EQ(t.characters, "") << c.key;
    }
}

TEST(TranslateKey, ModifiersFollowTheEventState) {
    const TranslatedKey t = TranslateKey(FL_F + 1, FL_SHIFT | FL_CTRL | FL_ALT, "");
    EXPECT_TRUE(t.mods.shift && t.mods.ctrl && t.mods.alt);
    // Num Lock and Caps Lock are bits of the same state word, so testing it for nonzero would
    // report a modifier here.
    const TranslatedKey none = TranslateKey(FL_F + 1, FL_NUM_LOCK | FL_CAPS_LOCK, "");
    EXPECT_FALSE(none.mods.shift || none.mods.ctrl || none.mods.alt);
}

TEST(TranslateKey, CharacterKeysDeliverWindows1252Text) {
    struct Case {
        int key, state;
        std::string text;
        VirtualKey expected;
        std::string characters;
    };
    // Text comes in as UTF-8 and leaves as one byte per character: C3 A4 becomes E4, E2 82 AC
    // becomes 80. Ctrl+C is named LetterC, with or without Shift, and still carries its control
    // character 03.
    const Case cases[] = {
        {FL_Escape, 0, "\x1B", VirtualKey::Other, "\x1B"},
        {FL_Enter, 0, "\r", VirtualKey::Other, "\r"},
        {FL_KP_Enter, 0, "\r", VirtualKey::Other, "\r"},
        {FL_BackSpace, 0, "\b", VirtualKey::Other, "\b"},
        {'e', 0, "e", VirtualKey::Other, "e"},
        {'p', FL_SHIFT, "P", VirtualKey::Other, "P"},
        {'c', FL_CTRL, "\x03", VirtualKey::LetterC, "\x03"},
        {'c', FL_CTRL | FL_SHIFT, "\x03", VirtualKey::LetterC, "\x03"},
        {'a', 0, "\xC3\xA4", VirtualKey::Other, "\xE4"},      // the key gives "ä"
        {'e', 0, "\xE2\x82\xAC", VirtualKey::Other, "\x80"},  // AltGr+E gives the euro
        {'q', 0, "@", VirtualKey::Other, "@"},                // AltGr+Q: the text counts
    };
    for (const Case& c : cases) {
        const TranslatedKey t = TranslateKey(c.key, c.state, c.text);
        EXPECT_FALSE(t.modifierOnly) << c.key;
        EXPECT_EQ(t.key, c.expected) << c.key;
        EXPECT_EQ(t.characters, c.characters) << c.key;
    }
    // The loop compares no modifiers, so Ctrl is checked here.
    EXPECT_TRUE(TranslateKey('c', FL_CTRL, "\x03").mods.ctrl);
}

TEST(TranslateKey, ModifierKeysAloneAreFiltered) {
    for (int key : {FL_Shift_L, FL_Shift_R, FL_Control_L, FL_Control_R, FL_Alt_L, FL_Alt_R,
                    FL_Meta_L, FL_Caps_Lock, FL_Num_Lock, 0xFE03 /* AltGr */})
        EXPECT_TRUE(TranslateKey(key, 0, "").modifierOnly) << key;
    EXPECT_FALSE(TranslateKey('a', 0, "a").modifierOnly);
}

}  // namespace
}  // namespace platform
