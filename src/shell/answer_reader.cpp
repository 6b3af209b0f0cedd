#include "shell/answer_reader.h"

LineRead ReadAnswerLine(std::FILE* in, std::string& line) {
    line.clear();
    bool readAny = false;
    for (;;) {
        const int c = std::getc(in);
        if (c == EOF) {
            if (std::ferror(in)) return LineRead::Failed;
            if (!readAny) return LineRead::End;
            break;
        }
        readAny = true;
        if (c == '\n') break;
        if (line.size() == MaxAnswerBytes) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
    if (line.ends_with('\r')) line.pop_back();
    return LineRead::Line;
}
