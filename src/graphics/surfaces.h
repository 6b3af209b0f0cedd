// The three drawing surfaces: the window's client area, the preview image
// (GrafikBMP) and the full-resolution sheet image (grGrafikBMP).
// Contents: the sheet size; DrawTarget and SurfaceState (Surfaces);
// DrawCanvas; creating, selecting and showing the canvases.
#pragma once

#include <cstdint>

#include "graphics/canvas.h"

constexpr int SheetWidth = 2680;
constexpr int SheetHeight = 2280;

// The image the primitives draw on.
enum class DrawTarget { Window, Preview, Sheet };

struct SurfaceState {
    Canvas windowImage;   // the main window's client area
    Canvas GrafikBMP;     // preview, shown from its top-left corner
    Canvas grGrafikBMP;   // the sheet that is saved
    bool sheetsSelected = false;  // SelectCanvases gave the preview and the sheet their bitmaps
    DrawTarget target = DrawTarget::Window;
    std::int32_t SheetMaxX = 0;  // pixels
    std::int32_t SheetMaxY = 0;  // pixels
};

extern SurfaceState Surfaces;

// The canvas the primitives draw on: the image of Surfaces.target.
Canvas& DrawCanvas();

// Sizes the window canvas to the window's client area and shows it.
void CreateWindowCanvas();
void SelectCanvases();
// Shows the preview once it has its bitmap, else the window canvas; repaints.
void ShowCurrentImage();
