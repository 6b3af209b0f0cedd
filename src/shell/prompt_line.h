// The line at the foot of the screen after each step of the sheets: what a
// key does next and which files the step saved, in which folder. The window
// covers the screen and its caption is never seen, so the screen itself
// names what was written.
#pragma once

#include <string>
#include <vector>

inline const std::string NextSheetPrompt = " weiter mit Taste (\"Esc\": neue Eingabe)";
// After the last sheet of a set; a set of three sheets can be turned in the
// window.
std::string LastSheetPrompt(bool turnable);

// The prompt, then " - " and the files saved ("Deckblatt50nB.bmp,
// Bastelbogen50nB.pdf") "gespeichert in" the folder; the prompt alone when
// nothing was saved.
std::string PromptLine(const std::string& prompt, const std::vector<std::string>& saved, const std::string& folder);
