#include "shell/answer_reader.h"

#include <cerrno>
#include <poll.h>

namespace {

// Whether the read that failed found only nothing there yet, on an input
// left non-blocking by whoever handed it over; then it waits for more.
bool WaitedForMore(std::FILE* in) {
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd wanted{fileno(in), POLLIN, 0};
    if (wanted.fd < 0 || poll(&wanted, 1, -1) < 0) return false;
    std::clearerr(in);
    return true;
}

}  // namespace

LineRead ReadAnswerLine(std::FILE* in, std::string& line) {
    line.clear();
    bool readAny = false;
    for (;;) {
        const int c = std::getc(in);
        if (c == EOF) {
            if (std::ferror(in) && WaitedForMore(in)) continue;
            if (std::ferror(in)) return LineRead::Failed;
            if (!readAny) return LineRead::End;
            break;
        }
        readAny = true;
        if (c == '\n') break;
        // The CR of a CR LF line end is no part of the answer's length.
        const bool endingCr = c == '\r' && line.size() == MaxAnswerBytes;
        if (line.size() >= MaxAnswerBytes && !endingCr) {
            line.resize(MaxAnswerBytes);
            return LineRead::TooLong;
        }
        line.push_back(static_cast<char>(c));
    }
    if (line.ends_with('\r')) line.pop_back();
    return LineRead::Line;
}
