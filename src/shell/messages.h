// The program's messages on standard error.
#pragma once

#include <string>

#include "base/quoted_text.h"  // QuotedAnswer, for the messages that quote

struct MessageState {
    // The name every message starts with: the program that prints it
    // ("sternkarte", "sternkarte-batch"). Set once by the program's entry;
    // the program state's resets leave it.
    std::string programName;
};

extern MessageState Messages;

// Writes "NAME: message." and a line end to standard error (the period
// only where the message lacks it); the message is Windows-1252 and goes
// out as UTF-8. The one place a message is printed, so that each carries
// the name of its program and ends as a sentence.
void PrintMessage(const std::string& message);


// A question as a message names it: in double quotes, without the prompt's
// leading blanks and its trailing blanks and colon ("Tag",
// "Abstand der Koordinatenlinien in Grad (90/45/30)").
std::string QuotedQuestion(const std::string& prompt);
