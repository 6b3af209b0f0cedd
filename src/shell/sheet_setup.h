// The program's set-up of the sheets: once the graphics, the constants and
// the font; then, for every set, the questions and the phases of the sheets.
#pragma once

#include "chart/star_chart.h"

void SetUpSheets();

// The chart of the answers the dialogue wrote (Chart, Answers), on the sheet.
StarChart ChartOfAnswers();

// The one place where a new set of sheets starts (the scheduler's dialogue
// hook): the screen cleared, the intro shown, the questions asked, the
// latitude applied, the base sheet due. While the dialog is open the main
// window is inactive, so the timer ticks of the dialog's own loop return at
// once.
void StartNewSet();
