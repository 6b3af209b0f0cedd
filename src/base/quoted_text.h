// Quoting a text of unknown origin in a message (a typed answer, an
// argument, a value from the environment): it shows what it holds and
// nothing of it reaches the terminal as a control sequence.
#pragma once

#include <cstddef>
#include <string>

// The Windows-1252 text as a message quotes it: in double quotes, control
// characters shown as escapes ("\t", "\0", "\x1B"), a backslash doubled, a
// text longer than maxShown characters cut with "...".
std::string QuotedAnswer(const std::string& text, std::size_t maxShown = 40);
