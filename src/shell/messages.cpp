#include "shell/messages.h"

#include <cstdio>

#include "base/text_encoding.h"
#include "base/text_lines.h"

MessageState Messages;

void PrintMessage(const std::string& message) {
    const std::string line = Messages.programName.empty() ? message : Messages.programName + ": " + message;
    std::fprintf(stderr, "%s\n", Windows1252ToUtf8(line).c_str());
    std::fflush(stderr);
}

std::string QuotedQuestion(const std::string& prompt) {
    std::string quoted = "\"";
    quoted += Trimmed(prompt, " :");
    quoted += '"';
    return quoted;
}
