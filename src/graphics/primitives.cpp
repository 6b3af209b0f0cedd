/*
 * Draws text and simple shapes on canvases, with the settings that outlast a call kept in Draw.
 * Text goes to WindowCanvas, while the shapes go to the canvas they are given. SetFill must come
 * before FillBar and DrawEllipse, which take their colours from what it left behind. SetTextFont
 * must come before WriteText and WriteLine, which move the cursor by the letter size it measured.
 */
#include "graphics/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/palette.h"
#include "graphics/saturated.h"
#include "graphics/surfaces.h"
#include "platform/window_system.h"
#include "base/rounding.h"

DrawState Draw;

namespace {

constexpr std::uint32_t WindowColor = 0xFFFFFF;
// SetFill's intensity scale is 15 % shorter than the channels' 0..255.
constexpr long double IntensityToLevel = 1.15L;
constexpr char Bel = '\x07';

// Left edge of a text of width w drawn at x.
std::int32_t AlignedLeft(std::int32_t x, std::int32_t w) {
    switch (Draw.TextAlignH) {
        // The half width is a whole number: a text 7 wide centred at 100 starts at 97.
        case HorizontalAlign::Centre: return AddSaturated(x, -(w / 2));
        // Widened before the minus, since the negative of the lowest 32-bit value does not fit in
        // 32 bits.
        case HorizontalAlign::Right: return AddSaturated(x, -std::int64_t{w});
        case HorizontalAlign::Left: break;
    }
    return x;
}

// Top edge of a text of height h drawn at y.
std::int32_t AlignedTop(std::int32_t y, std::int32_t h) {
    switch (Draw.TextAlignV) {
        case VerticalAlign::Centre: return AddSaturated(y, -(h / 2));
        case VerticalAlign::Top: return y;
        case VerticalAlign::Bottom: break;
    }
    // Bottom puts the text above y: with y = 50 and a height of 12 its top is at 38.
    return AddSaturated(y, -std::int64_t{h});
}

// The point 100 pixels from (x, y) in the direction of the angle, counted
// counter-clockwise on a picture whose y axis points down.
void RayPoint(std::int32_t x, std::int32_t y, double angle, int& px, int& py) {
    constexpr long double degToRad = std::numbers::pi_v<long double> / 180.0L;
    const long double a = static_cast<long double>(angle) * degToRad;
    // The sine is subtracted because y grows downwards: 90 degrees gives (x, y - 100), straight
    // above the centre.
    px = AddSaturated(x, Round(100.0L * std::cos(a)));
    py = AddSaturated(y, -static_cast<std::int64_t>(Round(100.0L * std::sin(a))));
}

// A text as a terminal shows it: each BEL rings the desktop's bell and
// takes no room; the rest is drawn.
std::string RingBells(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        if (c == Bel)
            platform::Current().bell();
        else
            shown += c;
    }
    return shown;
}

}  // namespace

void ClearScreen() {
    Draw.StatusText.clear();
    Canvas& canvas = WindowCanvas;
    // The brush colour is only borrowed for the white fill and put back below, so a fill chosen
    // earlier survives the clearing.
    const std::uint32_t brushColor = canvas.brush.color;
    canvas.brush.color = WindowColor;
    CanvasFillRect(canvas, 0, 0, Draw.ScreenWidth, Draw.ScreenHeight);
    canvas.brush.color = brushColor;
}

// The last column, not the width: a window 800 wide gives 799. The window is asked at each call,
// so the answer follows a change of its size.
std::int32_t MaxX() { return platform::Current().clientWidth() - 1; }

std::int32_t MaxY() { return platform::Current().clientHeight() - 1; }

void DrawPixel(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t color) {
    CanvasSetPixel(canvas, x, y, PaletteColor(color));
}

void DrawLine(Canvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              std::int32_t color) {
    // The pen keeps this colour after the call; its width and style are used as they stand.
    canvas.pen.color = PaletteColor(color);
    CanvasLine(canvas, x1, y1, x2, y2);
}

void SetTextAlign(HorizontalAlign horizontal, VerticalAlign vertical) {
    Draw.TextAlignH = horizontal;
    Draw.TextAlignV = vertical;
}

void SetTextBackground(std::int32_t color) { Draw.TextBackground = color; }

void DrawTextAt(std::int32_t x, std::int32_t y, const std::string& typed, std::int32_t color) {
    // Bells are taken out before measuring, or they could add to the width and shift centred and
    // right-aligned text.
    const std::string text = RingBells(typed);
    Canvas& canvas = WindowCanvas;
    const CanvasBrush brush = canvas.brush;
    // -1 stands for no background. It has to be caught here, as PaletteColor would clamp it to 0
    // and paint a box in that entry's colour.
    if (Draw.TextBackground == -1) {
        canvas.brush.style = BrushStyle::Clear;
    } else {
        canvas.brush.color = PaletteColor(Draw.TextBackground);
        canvas.brush.style = BrushStyle::Solid;
    }
    const std::int32_t w = CanvasTextWidth(canvas, text);
    const std::int32_t h = CanvasTextHeight(canvas, text);
    canvas.font.color = PaletteColor(color);
    CanvasTextOut(canvas, AlignedLeft(x, w), AlignedTop(y, h), text);
    canvas.brush = brush;
}

void SetFill(Canvas& canvas, std::int32_t intensity, std::int32_t color, std::int32_t border) {
    // A negative intensity is taken as no light at all: below 0 the channel
    // values would turn negative and spill into the neighbouring bytes.
    const std::int32_t level = std::clamp(Round(intensity * IntensityToLevel), 0, 255);
    // Each channel is scaled by level / 255. Intensity 100 gives level 115, so a channel of 170
    // becomes 77; from intensity 222 on the level stays at 255 and the colour is unchanged.
    const std::uint32_t c = PaletteColor(color);
    const auto channel = [level](std::uint32_t value) {
        return static_cast<std::uint32_t>(Round((value & 0xFF) / 255.0L * level));
    };
    Draw.FillColor = channel(c) + channel(c >> 8) * 256 + channel(c >> 16) * 65536;
    canvas.brush.color = Draw.FillColor;
    // The colour numbers are compared, not the colours behind them. FillBar leaves the border out
    // when this is set; DrawEllipse does not look at it.
    Draw.BorderHidden = border == color;
    Draw.BorderColor = border;
}

void FillBar(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    const PenStyle penStyle = canvas.pen.style;
    const std::uint32_t brushColor = canvas.brush.color;
    const std::int32_t right = AddSaturated(x, width);
    const std::int32_t bottom = AddSaturated(y, height);
    // Taken from Draw rather than from the canvas, so the bar gets the fill of the last SetFill
    // even if that was called for another canvas.
    canvas.brush.color = Draw.FillColor;
    CanvasFillRect(canvas, x, y, right, bottom);
    // The border comes after the fill so that it lies on top. Its lines run at x and x + width: a
    // bar at 10 of width 5 has them at 10 and 15. The pen is left in the border's colour; only its
    // style is restored.
    if (!Draw.BorderHidden) {
        canvas.pen.style = PenStyle::Solid;
        DrawLine(canvas, x, y, right, y, Draw.BorderColor);
        DrawLine(canvas, right, y, right, bottom, Draw.BorderColor);
        DrawLine(canvas, right, bottom, x, bottom, Draw.BorderColor);
        DrawLine(canvas, x, bottom, x, y, Draw.BorderColor);
    }
    canvas.pen.style = penStyle;
    canvas.brush.color = brushColor;
}

void SetTextFont(const std::string& name, std::int32_t size, FontStyle style) {
    Canvas& canvas = WindowCanvas;
    canvas.font.name = name;
    canvas.font.size = size;
    canvas.font.pixelHeight = 0;  // a size in points, unlike the window's font
    canvas.font.bold = style == FontStyle::Bold;
    // Measured once the new font is set. The letter width serves as the left margin and the height
    // as the line step, so a font changed elsewhere would leave both out of date.
    Draw.TextCharWidth = CanvasTextWidth(canvas, "T");
    Draw.TextLineHeight = CanvasTextHeight(canvas, "T");
}

void SetTextCursor(std::int32_t x, std::int32_t y) {
    Draw.TextCursorX = x;
    Draw.TextCursorY = y;
}

void WriteText(const std::string& typed) {
    // Stripped here for the measuring; DrawTextAt then finds no bell left, so none rings twice.
    const std::string text = RingBells(typed);
    const std::int32_t w = CanvasTextWidth(WindowCanvas, text);
    // Added in 64 bits, so a cursor far to the right cannot overflow. With MaxX() at 799 and the
    // cursor at 700, a text 99 wide stays on the line and one 100 wide moves down. The text is
    // moved whole, never split.
    if (MaxX() < std::int64_t{Draw.TextCursorX} + w) {
        // The left margin is one letter wide.
        Draw.TextCursorX = Draw.TextCharWidth;
        Draw.TextCursorY = AddSaturated(Draw.TextCursorY, Draw.TextLineHeight);
    }
    DrawTextAt(Draw.TextCursorX, Draw.TextCursorY, text, Black);
    Draw.TextCursorX = AddSaturated(Draw.TextCursorX, w);
}

void WriteLine(const std::string& text) {
    // Drawn at the cursor without a check of the width, unlike WriteText; the bells are left for
    // DrawTextAt to ring.
    DrawTextAt(Draw.TextCursorX, Draw.TextCursorY, text, Black);
    Draw.TextCursorX = Draw.TextCharWidth;
    // There is no scrolling: at the screen's foot the last line is rewritten.
    if (Draw.TextCursorY < Draw.ScreenHeight)
        Draw.TextCursorY = AddSaturated(Draw.TextCursorY, Draw.TextLineHeight);
}

void SetPenWidth(Canvas& canvas, std::int32_t width) { canvas.pen.width = width; }

void SetPenColor(Canvas& canvas, std::int32_t color) { canvas.pen.color = PaletteColor(color); }

void DrawArc(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t radius, double startAngle,
             double endAngle) {
    int x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    // The angles are passed on as points 100 pixels from the centre, whatever the radius.
    RayPoint(x, y, startAngle, x3, y3);
    RayPoint(x, y, endAngle, x4, y4);
    CanvasArc(canvas, AddSaturated(x, -std::int64_t{radius}), AddSaturated(y, -std::int64_t{radius}),
              AddSaturated(x, radius), AddSaturated(y, radius), x3, y3, x4, y4);
}

void DrawEllipse(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t rx, std::int32_t ry) {
    const std::uint32_t penColor = canvas.pen.color;
    // The brush is not set here, so it is the one SetFill left on this canvas; the pen's colour is
    // put back afterwards.
    canvas.pen.color = PaletteColor(Draw.BorderColor);
    CanvasEllipse(canvas, AddSaturated(x, -std::int64_t{rx}), AddSaturated(y, -std::int64_t{ry}),
                  AddSaturated(x, rx), AddSaturated(y, ry));
    canvas.pen.color = penColor;
}
