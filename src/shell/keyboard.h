// The key buffer of a text console, filled by the main window's key handlers.
// Contents: KeyboardState (Keyboard) and its capacity; ReadKey, KeyPressed;
// the two key handlers and the mouse handler; while the turnable view is
// open, every key goes to it (only Ctrl+C keeps its meaning).
#pragma once

#include <cstdint>
#include <string>

#include "platform/window_system.h"

struct KeyboardState {
    std::string KeyBuffer;  // pending codes, oldest first, at most 255
};

extern KeyboardState Keyboard;

constexpr std::size_t KeyBufferCapacity = 255;

std::uint8_t ReadKey();
bool KeyPressed();
void OnKeyDown(platform::VirtualKey key, platform::Modifiers mods);
void OnKeyPressed(unsigned char character);
// The mouse matters only to the turnable view.
void OnMouse(const platform::MouseEvent& event);
