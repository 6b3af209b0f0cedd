// The prompt line after a step names what it saved and where.
#include "shell/prompt_line.h"

#include <gtest/gtest.h>

namespace {

TEST(PromptLine, NamesTheFilesSavedAndTheirFolder) {
    struct Case {
        std::string prompt;
        std::vector<std::string> saved;
        std::string line;
    };
    const Case cases[] = {
        {NextSheetPrompt, {"Grundblatt50nB.bmp"},
         " weiter mit Taste (\"Esc\": neue Eingabe) - Grundblatt50nB.bmp gespeichert in /home/a/Sterne"},
        {LastSheetPrompt(true), {"Deckblatt50nB.bmp", "Bastelbogen50nB.pdf"},
         " neue Eingabe mit \"Esc\", \"d\": Karte drehen, \"StrC\": Abbruch des Programms - Deckblatt50nB.bmp, "
         "Bastelbogen50nB.pdf gespeichert in /home/a/Sterne"},
        {LastSheetPrompt(false), {"kombinierteSternkarte.bmp", "kombinierteSternkarte.pdf"},
         " neue Eingabe mit \"Esc\", \"StrC\": Abbruch des Programms - kombinierteSternkarte.bmp, "
         "kombinierteSternkarte.pdf gespeichert in /home/a/Sterne"},
        // The set chart's turned base sheet is shown, not saved.
        {NextSheetPrompt, {}, " weiter mit Taste (\"Esc\": neue Eingabe)"},
    };
    for (const Case& c : cases) EXPECT_EQ(PromptLine(c.prompt, c.saved, "/home/a/Sterne"), c.line);
}

}  // namespace
