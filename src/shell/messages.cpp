#include "shell/messages.h"

#include <cstdio>

#include "base/text_encoding.h"
#include "base/text_lines.h"

MessageState Messages;

// Every message is said in sentences: one that ends without its period
// (a step's error as the window's status line shows it) gets it here.
void PrintMessage(const std::string& message) {
    const std::string sentence = message.ends_with('.') ? message : message + ".";
    const std::string line = Messages.programName.empty() ? sentence : Messages.programName + ": " + sentence;
    std::fprintf(stderr, "%s\n", Windows1252ToUtf8(line).c_str());
    std::fflush(stderr);
}

std::string QuotedQuestion(const std::string& prompt) {
    std::string quoted = "\"";
    quoted += Trimmed(prompt, " :");
    quoted += '"';
    return quoted;
}
