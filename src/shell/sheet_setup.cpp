// The one-time set-up of the sheet graphics. Kept apart from the surfaces
// because it reaches into the sky geometry, the answers and the stroke font.
#include "shell/sheet_setup.h"

#include "chart/chart_settings.h"
#include "chart/star_chart.h"
#include "dialogue/question_sequence.h"
#include "dialogue/question_table.h"
#include "fonts/stroke_font.h"
#include "fonts/stroke_text.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/surfaces.h"
#include "platform/window_system.h"
#include "shell/intro_page.h"
#include "shell/program.h"
#include "shell/shell_state.h"
#include "shell/turn_view.h"

void SetUpSheets() {
    WindowCanvas.brush.color = 0xFFFFFF;
    InitPalette();
    SetTextBackground(White);
    SetDefaultAnswers();
    LoadFont("LITT.CHR", StrokeText.StrokeCharWidth, StrokeText.StrokeLineHeight);
    SetUpStrokeTextForSheets();
    Shell.setupDone = true;
}

StarChart ChartOfAnswers() {
    return DeriveChart(Chart, Answers, {SheetWidth, SheetHeight, StrokeText.StrokeLineHeight});
}

void StartNewSet() {
    if (!platform::Current().mainWindowActive()) return;
    if (!Shell.setupDone) SetUpSheets();
    ClearScreen();
    // The message of a failed step goes with the picture it was written on.
    Draw.StatusText.clear();
    ShowProgramIntro();
    AskChartSettings();
    Shell.chart = ChartOfAnswers();
    // The sheets' captions and prompts.
    SetTextFont("Courier", 12, FontStyle::Normal);
    SetTextBackground(White);
    // The view turns the sheets of the last set of three; a new set has none yet.
    ForgetTurnViewSheets();
    LastSet = LastSetSheets{};
    BeginSheetPhases();
}
