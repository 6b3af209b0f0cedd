// The window's preview of a sheet: the sheet shrunk into the window's
// top-left corner, each preview pixel the mean of the sheet pixels it
// covers; and the status line beside it.
// Contents: PreviewState (Preview); the preview's scale (PreviewX,
// PreviewY); ShrinkSheet, ShowSheetPreview; ShowStatusLine. Units: sheet
// and preview coordinates are pixels, y down.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/canvas.h"

struct PreviewState {
    double PreviewScale = 0.0;
    bool previewScaleComputed = false;
};

extern PreviewState Preview;

// A sheet coordinate in the preview: round(value x PreviewScale), the factor
// that fits the whole sheet, with its proportions, into the window.
std::int32_t PreviewX(std::int32_t value);
std::int32_t PreviewY(std::int32_t value);

// The sheet shrunk by `scale` (a preview pixel p covers the sheet from
// (p - 1/2) / scale to (p + 1/2) / scale on each axis): each pixel the
// area-weighted mean of the sheet pixels under it, channel by channel,
// rounded. The result has round((width - 1) x scale) + 1 columns and the
// like rows.
Canvas ShrinkSheet(const Canvas& sheet, double scale);

// Clears the window canvas and puts the sheet's preview into its top-left
// corner.
void ShowSheetPreview(const Canvas& sheet);

// The status line at the foot of the window canvas, in light red. Beside a
// preview it goes below the preview's picture when the window leaves room
// there, else beside it, wrapped to the room there: either way it covers no
// part of the picture.
void ShowStatusLine(const std::string& text, bool besidePreview);
