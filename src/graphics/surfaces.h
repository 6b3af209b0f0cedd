// The window's picture and the sheet size. The window shows one canvas of
// its client area's size: the console the text primitives write on, with
// the preview of the last sheet in its top-left corner. The sheets
// themselves are canvases of their own, which the shell owns.
// Contents: SheetWidth, SheetHeight; WindowCanvas; creating and showing it.
#pragma once

#include "graphics/canvas.h"

constexpr int SheetWidth = 2680;   // pixels
constexpr int SheetHeight = 2280;  // pixels

// The picture the main window shows.
extern Canvas WindowCanvas;

// Sizes the window canvas to the window's client area and shows it.
void CreateWindowCanvas();
// Shows the window canvas and repaints.
void ShowWindowCanvas();
