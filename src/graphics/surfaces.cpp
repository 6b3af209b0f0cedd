#include "graphics/surfaces.h"

#include "platform/window_system.h"

SurfaceState Surfaces;

namespace {

// The image of `to` that plays the part `canvas` plays in `from`.
Canvas* Rebound(const SurfaceState& from, SurfaceState& to, const Canvas* canvas) {
    if (canvas == &from.windowImage) return &to.windowImage;
    if (canvas == &from.GrafikBMP) return &to.GrafikBMP;
    if (canvas == &from.grGrafikBMP) return &to.grGrafikBMP;
    return nullptr;
}

platform::PixelView ViewOf(const Canvas& canvas) {
    return {canvas.pixels.data(), canvas.width, canvas.height};
}

// Each image gets its blank bitmap the first time its canvas is taken and
// keeps it (and what is drawn on it) afterwards.
void GiveBitmap(Canvas& image) {
    if (image.pixels.empty()) CanvasResize(image, SheetWidth, SheetHeight);
}

}  // namespace

SurfaceState::SurfaceState(const SurfaceState& other) { *this = other; }

SurfaceState& SurfaceState::operator=(const SurfaceState& other) {
    if (this == &other) return *this;
    windowImage = other.windowImage;
    GrafikBMP = other.GrafikBMP;
    grGrafikBMP = other.grGrafikBMP;
    WindowCanvas = Rebound(other, *this, other.WindowCanvas);
    PreviewCanvas = Rebound(other, *this, other.PreviewCanvas);
    SheetCanvas = Rebound(other, *this, other.SheetCanvas);
    DrawCanvas = Rebound(other, *this, other.DrawCanvas);
    SheetMaxX = other.SheetMaxX;
    SheetMaxY = other.SheetMaxY;
    return *this;
}

void CreateWindowCanvas() {
    platform::WindowSystem& window = platform::Current();
    Canvas& canvas = Surfaces.windowImage;
    CanvasResize(canvas, window.clientWidth(), window.clientHeight());
    canvas.font = CanvasFont{.name = "System", .size = 10, .pixelHeight = 13, .bold = false, .color = 0x000000};
    window.setVisibleImage(ViewOf(canvas));
}

void SelectCanvases() {
    // The images keep the design size whatever the window's width, so the
    // sheet files are 2680 x 2280 on every screen.
    GiveBitmap(Surfaces.GrafikBMP);
    GiveBitmap(Surfaces.grGrafikBMP);
    Surfaces.PreviewCanvas = &Surfaces.GrafikBMP;
    Surfaces.PreviewCanvas->font = Surfaces.WindowCanvas->font;
    Surfaces.SheetCanvas = &Surfaces.grGrafikBMP;
    Surfaces.WindowCanvas = &Surfaces.windowImage;
    Surfaces.SheetMaxX = Surfaces.grGrafikBMP.width - 1;
    Surfaces.SheetMaxY = Surfaces.grGrafikBMP.height - 1;
    Surfaces.DrawCanvas = Surfaces.PreviewCanvas;
    Surfaces.DrawCanvas->brush.color = 0xFFFFFF;
    Surfaces.DrawCanvas->font.color = 0x0000FF;
}

void ShowCurrentImage() {
    platform::WindowSystem& window = platform::Current();
    const bool previewReady = Surfaces.PreviewCanvas != nullptr && !Surfaces.PreviewCanvas->pixels.empty();
    window.setVisibleImage(ViewOf(previewReady ? *Surfaces.PreviewCanvas : *Surfaces.WindowCanvas));
    window.repaint();
}
