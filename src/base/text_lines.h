// Breaking a text into lines that each fit where they go, and the trimming
// of blanks that comes with it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The text without the characters of `blanks` at either end.
std::string Trimmed(const std::string& text, std::string_view blanks = " ");

// Whether `text` fits as line number `line` (0 the first).
using LineFits = std::function<bool(std::size_t line, const std::string& text)>;

// Fills line after line with as many pieces as fit, in order; a piece that
// does not fit on a line of its own is cut where it stops fitting (at
// least one character a line). Blanks at either end of a line are dropped.
std::vector<std::string> FillLines(const std::vector<std::string>& pieces, const LineFits& fits);

// The words of a text, each with the blanks that follow it: the pieces whose
// lines break only between words.
std::vector<std::string> WordsOf(const std::string& text);
