// The three drawing surfaces: the window's client area, the preview image
// (GrafikBMP) and the full-resolution sheet image (grGrafikBMP).
#pragma once

#include <cstdint>

#include "graphics/canvas.h"

constexpr int SheetWidth = 2680;
constexpr int SheetHeight = 2280;

struct SurfaceState {
    Canvas windowImage;   // the main window's client area
    Canvas GrafikBMP;     // preview, shown from its top-left corner
    Canvas grGrafikBMP;   // the sheet that is saved
    Canvas* WindowCanvas = &windowImage;
    Canvas* PreviewCanvas = nullptr;  // set by SelectCanvases
    Canvas* SheetCanvas = nullptr;    // set by SelectCanvases
    Canvas* DrawCanvas = &windowImage;
    std::int32_t SheetMaxX = 0;
    std::int32_t SheetMaxY = 0;

    SurfaceState() = default;
    // A copy points at its own images, never at those of the original, so
    // that `Surfaces = SurfaceState{}` resets without leaving stale pointers.
    SurfaceState(const SurfaceState& other);
    SurfaceState& operator=(const SurfaceState& other);
};

extern SurfaceState Surfaces;

// Shorthand for the canvas the primitives draw on.
inline Canvas& DrawCanvas() { return *Surfaces.DrawCanvas; }

// Sizes the window canvas to the window's client area and shows it.
void CreateWindowCanvas();
void SelectCanvases();
// Shows the preview once it has its bitmap, else the window canvas; repaints.
void ShowCurrentImage();
