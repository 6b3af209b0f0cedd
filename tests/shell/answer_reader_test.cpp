// Reading the batch tool's answers a line at a time.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/answer_reader.h"

namespace {

struct Read {
    LineRead status;
    std::string line;
    bool operator==(const Read&) const = default;
};

// Keeps the read that ended the loop as well, so the expected lists close with End, TooLong or
// Failed. A new Read each turn keeps an earlier line from showing in a later result.
std::vector<Read> ReadAll(std::FILE* in) {
    std::vector<Read> reads;
    for (;;) {
        Read read;
        read.status = ReadAnswerLine(in, read.line);
        reads.push_back(read);
        if (read.status != LineRead::Line) return reads;
    }
}

// Takes a copy because fmemopen wants a writable buffer, which must live until fclose. The size is
// passed, so a zero byte does not end the input.
std::vector<Read> ReadAllOf(std::string text) {
    std::FILE* in = fmemopen(text.data(), text.size(), "r");
    std::vector<Read> reads = ReadAll(in);
    std::fclose(in);
    return reads;
}

constexpr auto L = LineRead::Line;
constexpr auto End = LineRead::End;

TEST(ReadAnswerLine, SplitsAtLineFeedsAndDropsACarriageReturnBeforeOne) {
    struct Case {
        std::string input;
        std::vector<Read> reads;
    };
    // The limit counts the answer without its line end: a carriage return right after the longest
    // line is dropped if a line feed follows, but makes the line too long if another byte does.
    const std::string longest(MaxAnswerBytes, '7');
    const Case cases[] = {
        {"", {{End, ""}}},
        {"\n", {{L, ""}, {End, ""}}},
        {"45\r\n\n j \r\n", {{L, "45"}, {L, ""}, {L, " j "}, {End, ""}}},
        {"no line end", {{L, "no line end"}, {End, ""}}},
        {"a\rb\r\r\n", {{L, "a\rb\r"}, {End, ""}}},
        {std::string("4\0" "5\n", 4), {{L, std::string("4\0" "5", 3)}, {End, ""}}},
        {longest + "\n", {{L, longest}, {End, ""}}},
        {longest + "8\n", {{LineRead::TooLong, longest}}},
        {longest + "\r\n", {{L, longest}, {End, ""}}},
        {longest + "\r8\n", {{LineRead::TooLong, longest}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAllOf(c.input), c.reads) << c.input.substr(0, 20);
}

// A stream that gives one line, then fails as a terminal whose other side
// closed does.
ssize_t FailAfterALine(void* cookie, char* buffer, size_t size) {
    bool& given = *static_cast<bool*>(cookie);
    if (given) {
        errno = EIO;
        // For fopencookie -1 is a read error, whereas 0 would be the end of the stream.
        return -1;
    }
    given = true;
    const std::string line = "50.24\n";
    line.copy(buffer, size);
    return static_cast<ssize_t>(std::min(size, line.size()));
}

TEST(ReadAnswerLine, AReadErrorIsNotTheEnd) {
    bool given = false;
    std::FILE* in = fopencookie(&given, "r", {FailAfterALine, nullptr, nullptr, nullptr});
    const std::vector<Read> reads = ReadAll(in);
    // Taken before fclose, which may change errno.
    const int error = errno;
    std::fclose(in);
    EXPECT_EQ(reads, (std::vector<Read>{{L, "50.24"}, {LineRead::Failed, ""}}));
    EXPECT_EQ(error, EIO);
}

}  // namespace
