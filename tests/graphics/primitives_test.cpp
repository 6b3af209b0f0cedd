/*
 * Checks the drawing calls on the fixture's window canvas together with the state they share in
 * Draw, such as fill and border colour, font measures and text cursor. SetFill, SetTextFont,
 * SetTextAlign and SetTextBackground store settings that later calls like FillBar, DrawEllipse,
 * DrawTextAt and WriteText use, so the setters have to come first. Several tests also fix what a
 * call leaves behind in the canvas's pen, brush and font. ChangedBox measures a shape by what
 * differs from white.
 */
#include <climits>
#include <string>
#include <vector>

#include "kernel_fixture.h"

namespace {

using PrimitivesTest = KernelTest;

constexpr std::uint32_t WhitePixel = 0xFFFFFF;

constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | g << 8 | b << 16;
}

TEST_F(PrimitivesTest, DrawPixelClampsTheColourNumber) {
    SetPaletteEntry(255, 1, 1, 2, 3);
    SetPaletteEntry(0, 1, 4, 5, 6);
    // 300 is drawn with entry 255 and -4 with entry 0; both entries have colours of their own, so
    // the pixel shows which one was used.
    DrawPixel(WindowCanvas, 5, 5, 300);
    DrawPixel(WindowCanvas, 6, 5, -4);
    EXPECT_EQ(PixelAt(WindowCanvas, 5, 5), Rgb(1, 2, 3));
    EXPECT_EQ(PixelAt(WindowCanvas, 6, 5), Rgb(4, 5, 6));
}

TEST_F(PrimitivesTest, SetFillScalesEachChannelByTheIntensity) {
    struct Case { int intensity; int color; std::uint32_t fill; };
    // The intensity is taken times 1.15 and held between 0 and 255. 100 gives level 115, and
    // LightRed's 252 becomes 252 x 115 / 255 = 113.6, rounded to 114. 221 gives level 254, and
    // Red's 160 drops to 159.
    const Case cases[] = {
        {100, LightRed, Rgb(114, 18, 18)},  // round(c / 255 x 115)
        {221, Red, Rgb(159, 28, 28)},       // level 254
        {222, Red, Rgb(160, 28, 28)},       // 255.3 saturates: the colour itself
        {255, White, 0xFFFFFF},
        {0, Yellow, 0x000000},
        {-50, Yellow, 0x000000},  // no light below none
    };
    for (const Case& c : cases) {
        SetFill(WindowCanvas, c.intensity, c.color, Black);
        EXPECT_EQ(Draw.FillColor, c.fill) << "intensity " << c.intensity;
        EXPECT_EQ(WindowCanvas.brush.color, c.fill);
    }
    // A border with the fill's colour number counts as no border, even though the dimmed fill has
    // another pixel colour.
    SetFill(WindowCanvas, 100, Red, Red);
    EXPECT_TRUE(Draw.BorderHidden);
    SetFill(WindowCanvas, 100, Red, Blue);
    EXPECT_FALSE(Draw.BorderHidden);
    EXPECT_EQ(Draw.BorderColor, Blue);
}

struct PixelCase { int x, y; std::uint32_t color; };

void ExpectPixels(const Canvas& canvas, std::initializer_list<PixelCase> cases) {
    for (const PixelCase& c : cases)
        EXPECT_EQ(PixelAt(canvas, c.x, c.y), c.color) << "(" << c.x << ", " << c.y << ")";
}

// The bar (10, 20) to (15, 24): fill 10..14 x 20..23; the border lines lie on
// the edge coordinates, so it shows on the right and bottom one pixel outside.
TEST_F(PrimitivesTest, FillBarDrawsItsBorderOnTheRightAndBottomEdgeCoordinates) {
    const std::uint32_t blue = Palette[Blue], red = Palette[LightRed];
    // Intensity 255 saturates, so the fill equals the palette entry exactly and can be compared
    // with it.
    SetFill(WindowCanvas, 255, Blue, LightRed);
    FillBar(WindowCanvas, 10, 20, 5, 4);
    ExpectPixels(WindowCanvas, {
        {12, 22, blue}, {14, 23, blue},               // inside
        {12, 20, red}, {10, 22, red},                  // top and left edge
        {15, 20, red}, {15, 23, red}, {15, 24, red},   // right edge, outside the fill
        {11, 24, red}, {10, 24, red},                  // bottom edge, outside the fill
        {16, 22, WhitePixel}, {12, 25, WhitePixel}, {9, 22, WhitePixel}, {12, 19, WhitePixel},
    });
    EXPECT_EQ(WindowCanvas.pen.color, red) << "the pen keeps the border colour";
}

TEST_F(PrimitivesTest, FillBarWithoutBorderFillsOnlyTheRectangle) {
    const std::uint32_t blue = Palette[Blue];
    // The pen is already clear here, and FillBar must leave it so; SetFill replaces the brush
    // colour set next.
    WindowCanvas.pen.style = PenStyle::Clear;
    WindowCanvas.brush.color = 0x123456;
    SetFill(WindowCanvas, 255, Blue, Blue);
    FillBar(WindowCanvas, 10, 20, 5, 4);
    ExpectPixels(WindowCanvas, {
        {10, 20, blue}, {14, 23, blue}, {12, 20, blue}, {10, 22, blue},
        {15, 20, WhitePixel}, {15, 23, WhitePixel}, {12, 24, WhitePixel}, {15, 24, WhitePixel},
    });
    EXPECT_EQ(WindowCanvas.pen.style, PenStyle::Clear);
    EXPECT_EQ(WindowCanvas.brush.color, blue) << "SetFill's brush colour is restored";
}

TEST_F(PrimitivesTest, DrawEllipseOutlinesInTheBorderColourEvenWhenHidden) {
    // Equal colour numbers hide the border of a bar but not that of an ellipse. At intensity 100
    // the fill is Rgb(114, 114, 32), so the brighter outline stands out from it.
    SetFill(WindowCanvas, 100, Yellow, Yellow);
    WindowCanvas.pen.color = 0x123456;
    DrawEllipse(WindowCanvas, 100, 100, 20, 10);
    EXPECT_EQ(PixelAt(WindowCanvas, 100, 100), Draw.FillColor);
    EXPECT_EQ(PixelAt(WindowCanvas, 80, 100), Palette[Yellow]);
    EXPECT_EQ(PixelAt(WindowCanvas, 100, 90), Palette[Yellow]);
    EXPECT_EQ(PixelAt(WindowCanvas, 100, 85), WhitePixel);
    // Unlike FillBar, DrawEllipse puts the previous pen colour back.
    EXPECT_EQ(WindowCanvas.pen.color, 0x123456u);
}

TEST_F(PrimitivesTest, DrawArcFromNinetyToOneEightyIsTheUpperLeftQuarter) {
    WindowCanvas.pen.color = 0;
    DrawArc(WindowCanvas, 500, 400, 50, 90, 180);
    const Box box = ChangedBox(WindowCanvas, WhitePixel);
    // A quarter of this circle is about 79 pixels long, so more than 50 rules out a fragment. The
    // limits on right and bottom keep the arc out of the other three quarters.
    EXPECT_GT(box.count, 50);
    EXPECT_LE(box.left, 451);
    EXPECT_LE(box.top, 351);
    EXPECT_LE(box.right, 500);
    EXPECT_LE(box.bottom, 400);
    EXPECT_GE(box.right, 497) << "the arc reaches the top of the circle";
    EXPECT_GE(box.bottom, 397) << "the arc reaches the left of the circle";
}

TEST_F(PrimitivesTest, DrawArcFromZeroToThreeSixtyIsTheWholeCircle) {
    WindowCanvas.pen.color = 0;
    // 0 and 360 are the same ray; the arc between them must be the full circle and not nothing.
    DrawArc(WindowCanvas, 500, 400, 50, 0, 360);
    const Box box = ChangedBox(WindowCanvas, WhitePixel);
    EXPECT_NEAR(box.left, 450, 1);
    EXPECT_NEAR(box.right, 550, 1);
    EXPECT_NEAR(box.top, 350, 1);
    EXPECT_NEAR(box.bottom, 450, 1);
}

TEST_F(PrimitivesTest, DrawLineSetsThePenColourAndLeavesTheEndPoint) {
    DrawLine(WindowCanvas, 10, 10, 20, 10, LightRed);
    EXPECT_EQ(WindowCanvas.pen.color, Palette[LightRed]);
    EXPECT_EQ(PixelAt(WindowCanvas, 10, 10), Palette[LightRed]);
    EXPECT_EQ(PixelAt(WindowCanvas, 19, 10), Palette[LightRed]);
    EXPECT_EQ(PixelAt(WindowCanvas, 20, 10), WhitePixel);
}

// A text whose width in the current font is odd, so that centring truncates.
std::string OddWidthText() {
    // Widths are measured in the window canvas's current font, so the font has to be chosen before
    // this is called.
    for (const char* text : {"i", "T", "Ti", "il", "Tii", "a", "ab", "Tx", "Wi", "iii"})
        if (CanvasTextWidth(WindowCanvas, text) % 2 == 1) return text;
    return {};
}

TEST_F(PrimitivesTest, DrawTextAtPlacesTheTextCellByTheAlignment) {
    SetTextFont("MS Sans Serif", 10, FontStyle::Normal);
    const std::string text = OddWidthText();
    ASSERT_FALSE(text.empty());
    const int w = CanvasTextWidth(WindowCanvas, text), h = CanvasTextHeight(WindowCanvas, text);
    using H = HorizontalAlign;
    using V = VerticalAlign;
    struct Case { H h; V v; int left, top; };
    const int x = 200, y = 100;
    // For a cell 7 wide and 16 high, Centre gives left 200 - 3 = 197 and columns 197 to 203. Right
    // ends at column 199 and Bottom at row 99, so the point itself stays outside the cell.
    const Case cases[] = {
        {H::Left, V::Bottom, x, y - h},     {H::Centre, V::Bottom, x - (w - 1) / 2, y - h},
        {H::Right, V::Bottom, x - w, y - h}, {H::Left, V::Centre, x, y - h / 2},
        {H::Centre, V::Centre, x - (w - 1) / 2, y - h / 2},
        {H::Left, V::Top, x, y},            {H::Right, V::Top, x - w, y},
    };
    SetTextBackground(Yellow);
    for (const Case& c : cases) {
        // Resizing gives a white canvas again, so the box below holds just this case's text.
        CanvasResize(WindowCanvas, 400, 200);
        SetTextAlign(c.h, c.v);
        DrawTextAt(x, y, text, Yellow);  // text and cell alike: the cell is one block
        const Box box = ChangedBox(WindowCanvas, WhitePixel);
        EXPECT_EQ(box.left, c.left) << int(c.h) << "," << int(c.v);
        EXPECT_EQ(box.top, c.top) << int(c.h) << "," << int(c.v);
        EXPECT_EQ(box.right - box.left + 1, w);
        EXPECT_EQ(box.bottom - box.top + 1, h);
    }
}

TEST_F(PrimitivesTest, DrawTextAtFillsTheCellUnlessTheBackgroundIsTransparent) {
    SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
    const int w = CanvasTextWidth(WindowCanvas, "T"), h = CanvasTextHeight(WindowCanvas, "T");
    const CanvasBrush brush{0x445566, BrushStyle::Solid};
    for (int background : {-1, int(LightBlue)}) {
        CanvasResize(WindowCanvas, 100, 100);
        WindowCanvas.brush = brush;
        SetTextBackground(background);
        DrawTextAt(10, 10, "T", Black);
        // -1 leaves the cell unpainted. The T has no ink in the two lower corners, so those pixels
        // show the background alone.
        const std::uint32_t corner = background == -1 ? WhitePixel : Palette[LightBlue];
        EXPECT_EQ(PixelAt(WindowCanvas, 10, 10 + h - 1), corner);
        EXPECT_EQ(PixelAt(WindowCanvas, 10 + w - 1, 10 + h - 1), corner);
        // The brush comes back unchanged even after a filled cell, whereas the font keeps the text
        // colour.
        EXPECT_EQ(WindowCanvas.brush.color, brush.color);
        EXPECT_EQ(WindowCanvas.brush.style, brush.style);
        EXPECT_EQ(WindowCanvas.font.color, Palette[Black]);
    }
}

TEST_F(PrimitivesTest, SetTextFontMeasuresTheLetterT) {
    SetTextFont("Courier", 12, FontStyle::Bold);
    EXPECT_EQ(WindowCanvas.font.name, "Courier");
    EXPECT_EQ(WindowCanvas.font.size, 12);
    EXPECT_EQ(WindowCanvas.font.pixelHeight, 0);
    EXPECT_TRUE(WindowCanvas.font.bold);
    // WriteText and WriteLine use these two as left margin and line step, so they must follow a
    // change of font.
    EXPECT_EQ(Draw.TextCharWidth, CanvasTextWidth(WindowCanvas, "T"));
    EXPECT_EQ(Draw.TextLineHeight, CanvasTextHeight(WindowCanvas, "T"));
    EXPECT_GT(Draw.TextLineHeight, 0);
    SetTextFont("Courier", 12, FontStyle::Normal);
    EXPECT_FALSE(WindowCanvas.font.bold);
}

TEST_F(PrimitivesTest, WriteTextWrapsBeforeATextThatWouldPassTheRightEdge) {
    SetTextFont("Courier", 10, FontStyle::Normal);
    const int w = CanvasTextWidth(WindowCanvas, "TTTT");
    // Four characters of 8 pixels make w = 32. From MaxX() - 32 the text ends exactly at MaxX()
    // and stays on its line; the next one starts at TextCharWidth one line down and ends at 8 + 32
    // = 40.
    SetTextCursor(MaxX() - w, 100);
    WriteText("TTTT");
    EXPECT_EQ(Draw.TextCursorX, MaxX()) << "fits exactly";
    EXPECT_EQ(Draw.TextCursorY, 100);
    WriteText("TTTT");
    EXPECT_EQ(Draw.TextCursorX, Draw.TextCharWidth + w);
    EXPECT_EQ(Draw.TextCursorY, 100 + Draw.TextLineHeight);
    // Cursor plus text width exceeds the int range here; a sum wrapped to negative would look as
    // if the text fitted.
    SetTextCursor(INT_MAX - 1, 100);
    WriteText("TTTT");
    EXPECT_EQ(Draw.TextCursorX, Draw.TextCharWidth + w) << "a cursor far right wraps too";
}

// As on a terminal: the bell rings and nothing is drawn, not even a box
// for a character the font lacks, and the cursor stays.
TEST_F(PrimitivesTest, ABellInTheTextRingsAndDrawsNothing) {
    SetTextFont("Courier", 10, FontStyle::Normal);
    SetTextCursor(100, 100);
    const std::vector<std::uint32_t> before = WindowCanvas.pixels;
    WriteText("\x07");
    WriteText("\x07\x07");
    EXPECT_EQ(window().bells(), 3);
    EXPECT_EQ(Draw.TextCursorX, 100);
    EXPECT_TRUE(WindowCanvas.pixels == before) << "the bell was drawn";
    // Dropping the bell must leave the same picture as plain TT. The pixels are put back before TT
    // is drawn, so both pictures start from the same canvas.
    DrawTextAt(10, 10, "T\x07T", Black);
    WriteLine("\x07");
    EXPECT_EQ(window().bells(), 5);
    const std::vector<std::uint32_t> withBell = WindowCanvas.pixels;
    WindowCanvas.pixels = before;
    DrawTextAt(10, 10, "TT", Black);
    EXPECT_TRUE(WindowCanvas.pixels == withBell) << "the bell took room";
}

TEST_F(PrimitivesTest, WriteLineAdvancesUntilTheScreenHeight) {
    SetTextFont("Courier", 10, FontStyle::Normal);
    SetTextCursor(300, 50);
    WriteLine("");
    EXPECT_EQ(Draw.TextCursorX, Draw.TextCharWidth);
    EXPECT_EQ(Draw.TextCursorY, 50 + Draw.TextLineHeight);
    // At the screen height WriteLine stops moving the cursor down.
    SetTextCursor(300, Draw.ScreenHeight);
    WriteLine("TT");
    EXPECT_EQ(Draw.TextCursorY, Draw.ScreenHeight) << "no scrolling";
}

TEST_F(PrimitivesTest, ClearScreenWhitensTheScreenAndEmptiesTheStatus) {
    Draw.StatusText = "Grundblatt";
    // The canvas is larger than the 1920 by 1080 screen, so columns from 1920 and rows from 1080
    // show where clearing stops.
    CanvasResize(WindowCanvas, 2000, 1200);
    std::fill(WindowCanvas.pixels.begin(), WindowCanvas.pixels.end(), 0x010203u);
    WindowCanvas.brush.color = 0x445566;
    WindowCanvas.pen.style = PenStyle::Clear;
    ClearScreen();
    EXPECT_TRUE(Draw.StatusText.empty());
    EXPECT_EQ(PixelAt(WindowCanvas, 1919, 1079), WhitePixel);
    EXPECT_EQ(PixelAt(WindowCanvas, 1920, 500), 0x010203u) << "only up to the screen size";
    EXPECT_EQ(PixelAt(WindowCanvas, 500, 1080), 0x010203u);
    EXPECT_EQ(WindowCanvas.brush.color, 0x445566u);
    EXPECT_EQ(WindowCanvas.pen.style, PenStyle::Clear);
}

TEST_F(PrimitivesTest, DrawingFarOutsideEveryEdgeOnlyTouchesWhatReachesIn) {
    CanvasResize(WindowCanvas, 64, 48);
    SetPenWidth(WindowCanvas, 3);
    SetFill(WindowCanvas, 255, Red, Blue);
    for (int far : {INT_MIN, -1000000, 1000000, INT_MAX}) {
        DrawPixel(WindowCanvas, far, far, Black);
        // Halving first keeps the negation in range: -INT_MIN would overflow, -(INT_MIN / 2) does
        // not.
        DrawLine(WindowCanvas, far, far / 2, far, -(far / 2), Black);
        // Position plus size is far + far, which does not fit an int at either extreme.
        FillBar(WindowCanvas, far, far, far, far);
        DrawEllipse(WindowCanvas, far, far, 30000, 30000);
        DrawArc(WindowCanvas, far, 20, 30000, 0, 360);
        DrawTextAt(far, far, "TT", Black);
    }
    SetFill(WindowCanvas, 255, Red, Red);
    // INT_MAX - 10 + 100 wrapped round would be a large negative edge, and a bar spanning from
    // there to its start would cross the canvas in rows 30 to 34.
    FillBar(WindowCanvas, INT_MAX - 10, 30, 100, 5);   // must not wrap round to the left
    FillBar(WindowCanvas, INT_MIN + 10, 30, -100, 5);  // nor to the right
    EXPECT_EQ(ChangedBox(WindowCanvas, WhitePixel).count, 0);
    // These two calls reach the canvas, so they come after the check that nothing was drawn. The
    // line crosses both side edges, and the bar from -5 to 5 shows only columns 0 to 4.
    DrawLine(WindowCanvas, INT_MIN, 10, INT_MAX, 10, Black);
    FillBar(WindowCanvas, -5, 30, 10, 5);
    EXPECT_EQ(PixelAt(WindowCanvas, 0, 10), Palette[Black]);
    EXPECT_EQ(PixelAt(WindowCanvas, 63, 10), Palette[Black]);
    EXPECT_EQ(PixelAt(WindowCanvas, 0, 30), Palette[Red]);
    EXPECT_EQ(PixelAt(WindowCanvas, 4, 34), Palette[Red]);
    EXPECT_EQ(PixelAt(WindowCanvas, 5, 34), WhitePixel);
    EXPECT_EQ(WindowCanvas.pixels.size(), 64u * 48u);
}

}  // namespace
