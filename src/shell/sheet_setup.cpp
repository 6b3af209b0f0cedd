// The one-time set-up of the sheet graphics. Kept apart from the surfaces
// because it reaches into the sky geometry, the answers and the stroke font.
#include "shell/sheet_setup.h"

#include "chart/chart_settings.h"
#include "fonts/stroke_font.h"
#include "fonts/stroke_text.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/surfaces.h"
#include "chart/sky_geometry.h"
#include "shell/shell_state.h"

void SetUpSheets() {
    SelectCanvases();
    InitPalette();
    SetTextBackground(White);
    InitSkyConstants();
    SetDefaultAnswers();
    LoadFont("LITT.CHR", StrokeText.StrokeCharWidth, StrokeText.StrokeLineHeight);
    SetUpStrokeTextForSheets();
    Shell.setupDone = true;
}
