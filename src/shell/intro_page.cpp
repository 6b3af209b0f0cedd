#include "shell/intro_page.h"

#include <fstream>

#include "base/data_files.h"
#include "base/errors.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "shell/shell_state.h"

namespace {

// Draws line `number` of the page with its baseline at y, which it advances.
void DrawIntroLine(int number, const std::string& line, const std::string& fontName,
                   const std::string& versionDate, std::int32_t color, std::int32_t& y) {
    const std::int32_t centre = MaxX() / 2;
    if (number == 1) {
        SetTextFont(fontName, 16, FontStyle::Bold);
        SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Bottom);
        y = 2 * Draw.TextLineHeight;
        DrawTextAt(centre, y, line, color);
    } else if (number == 2) {
        y += Draw.TextLineHeight;
        SetTextFont(fontName, 12, FontStyle::Normal);
        DrawTextAt(centre, y, line, color);
        y += Draw.TextLineHeight;
        DrawTextAt(centre, y, "(Version: " + versionDate + ")", color);
        SetTextCursor(0, y + Draw.TextLineHeight);
        SetTextAlign(HorizontalAlign::Left, VerticalAlign::Bottom);
    } else {
        y += Draw.TextLineHeight;
        DrawTextAt(0, y, line, color);
        SetTextCursor(0, y + Draw.TextLineHeight);
    }
}

}  // namespace

void ShowIntroText(const std::string& fileName, const std::string& fontName,
                   const std::string& versionDate, std::int32_t color) {
    // The page is a greeting: without its text the program starts all the same.
    std::ifstream file;
    try {
        file = OpenDataFile(fileName);
    } catch (const MissingDataFile&) {
        return;
    }
    SetTextCursor(0, 2 * Draw.TextLineHeight);
    std::string line;
    std::int32_t y = 0;
    for (int number = 1; std::getline(file, line); ++number) {
        // The text may come with Windows line ends.
        if (line.ends_with('\r')) line.pop_back();
        DrawIntroLine(number, line, fontName, versionDate, color, y);
    }
    if (file.bad()) throw StepError("Fehler beim Lesen der Datei " + fileName);
}

void ShowProgramIntro() { ShowIntroText(Shell.ProgramTitle + ".txt", "Courier", "5.12.2015", Black); }
