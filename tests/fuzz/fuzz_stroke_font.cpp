// The stroke font reader with every character drawn from the font read:
// horizontally, turned and along a circle, at the sheets' scale and the
// screen's, into recording hooks.
#include <cstdint>
#include <string>
#include <vector>

#include "fonts/stroke_font.h"
#include "fonts/stroke_text.h"
#include "fuzz_support.h"
#include "shell/failure_report.h"
#include "shell/program.h"
#include "support/sheet_layout.h"

namespace {

struct Stroke {
    std::int32_t x, y, color;
};

std::vector<Stroke> strokes;

void RecordMove(SheetCanvas&, std::int32_t x, std::int32_t y) { strokes.push_back({x, y, -1}); }
void RecordLine(SheetCanvas&, std::int32_t x, std::int32_t y, std::int32_t color) { strokes.push_back({x, y, color}); }

std::string EveryCode() {
    std::string text;
    for (int c = 0; c < 256; ++c) text.push_back(static_cast<char>(c));
    return text;
}

const std::string AllCharacters = EveryCode();
const std::string CircleLabel = "M\x84rz 0123 \x8E\x94\x81\xF8 \x01\x7F\xFF";
// The angles the sheets use, and some they do not.
constexpr std::int32_t Angles[] = {0, 1, 45, 90, 135, 180, 270, 359, 360, -90, 3645};

void DrawEverything() {
    DrawStrokeText(fuzz::FuzzSheet(), 100, 200, AllCharacters, 14);
    for (const std::int32_t angle : Angles) DrawStrokeTextAngle(fuzz::FuzzSheet(), layout::CentreX, layout::CentreY, angle, AllCharacters, 14);
    // Along a circle every character is turned on its own, which costs a
    // transform each: labels as short as the sheets' do.
    DrawStrokeTextOnCircle(fuzz::FuzzSheet(), layout::CentreX, layout::CentreY, 1000, 90, 3, CircleLabel, 14, false);
    DrawStrokeTextOnCircle(fuzz::FuzzSheet(), layout::CentreX, layout::CentreY, 900, 270, -2, CircleLabel, 14, true);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::EnterWorkFolder(argc, argv);
    fuzz::FreshWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFile("FUZZ.CHR", data, size);
    ResetProgramState();
    StrokeText.FontMoveTo = RecordMove;
    StrokeText.FontLineTo = RecordLine;
    try {
        std::int32_t width = 0, height = 0;
        LoadFont("FUZZ.CHR", width, height);
    } catch (const StepError&) {
        // A refused font is drawn all the same: whatever the image holds,
        // the drawing must read nothing outside it.
        InstallStrokeFont(std::vector<std::uint8_t>(data, data + size));
    }
    for (const double scale : {4.0, 1.0}) {
        SetFontScale(scale);
        strokes.clear();
        DrawEverything();
    }
    FreeFont();
    return 0;
}
