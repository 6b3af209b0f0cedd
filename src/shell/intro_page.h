// The introduction page shown before the questions.
#pragma once

#include <cstdint>
#include <string>

// Draws the text file (as LocateDataFile finds it) line by line on the
// window; a file that is nowhere shows nothing. One that cannot be read or
// is larger than a page could ever show raises StepError.
void ShowIntroText(const std::string& fileName, const std::string& fontName,
                   const std::string& versionDate, std::int32_t color);

// The program's own page, <program title>.txt, with its version date.
void ShowProgramIntro();
