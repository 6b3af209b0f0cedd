#include "shell/intro_page.h"


#include "base/data_files.h"
#include "base/errors.h"
#include "base/line_reader.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "shell/shell_state.h"

namespace {

// A page of text fills the window long before this.
constexpr std::size_t MaxIntroTextBytes = 64 * 1024;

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
    std::string text, path;
    try {
        text = ReadDataFile(fileName, MaxIntroTextBytes, path);
    } catch (const MissingDataFile&) {
        return;
    }
    SetTextCursor(0, 2 * Draw.TextLineHeight);
    std::int32_t y = 0;
    LineReader lines{text};
    while (const auto line = NextLine(lines))
        DrawIntroLine(lines.number, std::string(*line), fontName, versionDate, color, y);
}

void ShowProgramIntro() { ShowIntroText(Shell.ProgramTitle + ".txt", "Courier", "5.12.2015", Black); }
