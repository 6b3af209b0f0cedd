/*
 * Fills lines greedily: pieces gather in one line as long as the caller's test accepts them,
 * judged without their outer blanks. The test gets the count of finished lines as the line number,
 * so the room may differ from line to line.
 */
#include "base/text_lines.h"

std::string Trimmed(const std::string& text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

namespace {

// The length of the longest start of `text` that fits as the line, at least 1.
std::size_t FittingStart(const std::string& text, std::size_t line, const LineFits& fits) {
    // The first character is taken untested, so the cutting loop in FillLines moves on even where
    // nothing fits.
    std::size_t n = 1;
    while (n < text.size() && fits(line, Trimmed(text.substr(0, n + 1)))) ++n;
    return n;
}

}  // namespace

std::vector<std::string> FillLines(const std::vector<std::string>& pieces, const LineFits& fits) {
    std::vector<std::string> lines;
    std::string current;
    for (const std::string& piece : pieces) {
        if (fits(lines.size(), Trimmed(current + piece))) {
            current += piece;
            continue;
        }
        if (!Trimmed(current).empty()) lines.push_back(Trimmed(current));
        // What is left after the cuts stays open, and the next pieces may still join it.
        current = piece;
        while (!Trimmed(current).empty() && !fits(lines.size(), Trimmed(current))) {
            const std::size_t n = FittingStart(current, lines.size(), fits);
            lines.push_back(Trimmed(current.substr(0, n)));
            current.erase(0, n);
        }
    }
    if (!Trimmed(current).empty()) lines.push_back(Trimmed(current));
    return lines;
}

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        // Leading blanks stay with the first word: "  ab cd" gives "  ab " and "cd". A text of
        // blanks alone is one piece.
        const std::size_t blank = text.find(' ', text.find_first_not_of(' ', start));
        const std::size_t end = blank == std::string::npos ? text.size() : text.find_first_not_of(' ', blank);
        words.push_back(text.substr(start, (end == std::string::npos ? text.size() : end) - start));
        start = end == std::string::npos ? text.size() : end;
    }
    return words;
}
