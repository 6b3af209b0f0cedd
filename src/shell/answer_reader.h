// The batch tool's answers, read from a stream one line at a time, so that
// the memory they take is one line's, whatever the input.
#pragma once

#include <cstdio>
#include <string>

// The longest answer line, counted in bytes before its line feed.
constexpr std::size_t MaxAnswerBytes = 64 * 1024;

enum class LineRead {
    Line,     // a line, without its LF or CR LF (the last may lack them)
    End,      // the input ended
    TooLong,  // more than MaxAnswerBytes: line holds the first of them; the rest is left unread
    Failed,   // a read error; errno tells why
};

LineRead ReadAnswerLine(std::FILE* in, std::string& line);
