// The introduction page shown before the questions.
#pragma once

#include <cstdint>
#include <string>

void ShowIntroText(const std::string& fileName, const std::string& fontName,
                   const std::string& versionDate, std::int32_t color);

// The program's own page, <program title>.txt, with its version date.
void ShowProgramIntro();
