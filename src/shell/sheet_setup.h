// The one-time set-up of the sheet graphics: surfaces, palette, sky
// constants, default answers and the stroke font.
#pragma once

void SetUpSheets();
