#include "platform/fltk/key_translation.h"

#include <FL/Enumerations.H>

#include "base/text_encoding.h"

namespace platform {

namespace {

bool IsModifierKey(int flKey) {
    return (flKey >= FL_Shift_L && flKey <= 0xffee)   // Shift .. Hyper, Caps Lock
           || (flKey >= 0xfe01 && flKey <= 0xfe0f)    // ISO level shifts (AltGr)
           || flKey == FL_Num_Lock || flKey == FL_Scroll_Lock;
}

VirtualKey SpecialKey(int flKey) {
    if (flKey >= FL_F + 1 && flKey <= FL_F + 12)
        return static_cast<VirtualKey>(static_cast<int>(VirtualKey::F1) + flKey - (FL_F + 1));
    switch (flKey) {
        case FL_Left: return VirtualKey::Left;
        case FL_Right: return VirtualKey::Right;
        case FL_Up: return VirtualKey::Up;
        case FL_Down: return VirtualKey::Down;
        case FL_Home: return VirtualKey::Home;
        case FL_End: return VirtualKey::End;
        case FL_Page_Up: return VirtualKey::PageUp;
        case FL_Page_Down: return VirtualKey::PageDown;
        case FL_Insert: return VirtualKey::Insert;
        case FL_Delete: return VirtualKey::Delete;
        case 'c': return VirtualKey::LetterC;
        default: return VirtualKey::Other;
    }
}

}  // namespace

TranslatedKey TranslateKey(int flKey, int flState, const std::string& text) {
    TranslatedKey result;
    if (IsModifierKey(flKey)) {
        result.modifierOnly = true;
        return result;
    }
    result.key = SpecialKey(flKey);
    result.mods.shift = (flState & FL_SHIFT) != 0;
    result.mods.ctrl = (flState & FL_CTRL) != 0;
    result.mods.alt = (flState & FL_ALT) != 0;
    // The keys of the code table carry no character (FLTK gives Delete the
    // text 0x7F, which must not reach the buffer as a second code).
    const bool characterKey = result.key == VirtualKey::Other || result.key == VirtualKey::LetterC;
    if (characterKey) result.characters = Utf8ToWindows1252(text);
    return result;
}

}  // namespace platform
