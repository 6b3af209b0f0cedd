#include "graphics/surfaces.h"

#include "platform/window_system.h"

SurfaceState Surfaces;

namespace {

platform::PixelView ViewOf(const Canvas& canvas) {
    return {canvas.pixels.data(), canvas.width, canvas.height};
}

// Each image gets its blank bitmap the first time its canvas is taken and
// keeps it (and what is drawn on it) afterwards.
void GiveBitmap(Canvas& image) {
    if (image.pixels.empty()) CanvasResize(image, SheetWidth, SheetHeight);
}

}  // namespace

Canvas& DrawCanvas() {
    switch (Surfaces.target) {
        case DrawTarget::Preview: return Surfaces.GrafikBMP;
        case DrawTarget::Sheet: return Surfaces.grGrafikBMP;
        case DrawTarget::Window: break;
    }
    return Surfaces.windowImage;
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
    Surfaces.GrafikBMP.font = Surfaces.windowImage.font;
    Surfaces.sheetsSelected = true;
    Surfaces.SheetMaxX = Surfaces.grGrafikBMP.width - 1;
    Surfaces.SheetMaxY = Surfaces.grGrafikBMP.height - 1;
    Surfaces.target = DrawTarget::Preview;
    Surfaces.GrafikBMP.brush.color = 0xFFFFFF;
    Surfaces.GrafikBMP.font.color = 0x0000FF;
}

void ShowCurrentImage() {
    platform::WindowSystem& window = platform::Current();
    const bool previewReady = Surfaces.sheetsSelected && !Surfaces.GrafikBMP.pixels.empty();
    window.setVisibleImage(ViewOf(previewReady ? Surfaces.GrafikBMP : Surfaces.windowImage));
    window.repaint();
}
