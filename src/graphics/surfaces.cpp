/*
 * Sizes the one window canvas to the client area and hands its pixels to the window system for
 * display.
 */
#include "graphics/surfaces.h"

#include "platform/window_system.h"

Canvas WindowCanvas;

void CreateWindowCanvas() {
    platform::WindowSystem& window = platform::Current();
    CanvasResize(WindowCanvas, window.clientWidth(), window.clientHeight());
    WindowCanvas.font = CanvasFont{.name = "System", .size = 10, .pixelHeight = 13, .bold = false, .color = 0x000000};
    window.setVisibleImage({WindowCanvas.pixels.data(), WindowCanvas.width, WindowCanvas.height});
}

void ShowWindowCanvas() {
    platform::WindowSystem& window = platform::Current();
    // Pointer and size are passed afresh, since resizing the canvas can move its pixels.
    window.setVisibleImage({WindowCanvas.pixels.data(), WindowCanvas.width, WindowCanvas.height});
    window.repaint();
}
