/*
 * Builds the foot line's text from the key prompt and the names of the files saved in the step.
 */
#include "shell/prompt_line.h"

std::string LastSheetPrompt(bool turnable) {
    return std::string(" neue Eingabe mit \"Esc\"") + (turnable ? ", \"d\": Karte drehen" : "") +
           ", \"StrC\": Abbruch des Programms";
}

// Files "a.bmp" and "b.pdf" in "/x" append " - a.bmp, b.pdf gespeichert in /x".
std::string PromptLine(const std::string& prompt, const std::vector<std::string>& saved, const std::string& folder) {
    if (saved.empty()) return prompt;
    std::string files;
    for (const std::string& file : saved) files += (files.empty() ? "" : ", ") + file;
    return prompt + " - " + files + " gespeichert in " + folder;
}
