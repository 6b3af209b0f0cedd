// Turns one FLTK key-down event into what the program's key handlers take.
#pragma once

#include <optional>
#include <string>

#include "platform/window_system.h"

namespace platform {

struct TranslatedKey {
    bool modifierOnly = false;  // Shift, Ctrl, Alt, AltGr or a lock key alone
    VirtualKey key = VirtualKey::Other;
    Modifiers mods;
    std::string characters;     // Windows-1252 text for the key-press handler
};

// flKey and flState as Fl::event_key() and Fl::event_state(); text is
// Fl::event_text() (UTF-8).
TranslatedKey TranslateKey(int flKey, int flState, const std::string& text);

}  // namespace platform
