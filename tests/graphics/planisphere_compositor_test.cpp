// The turnable planisphere's compositor on small sheets: the turn's sense and
// centre, whole turns, the cover's paper, the filtering when shrunk, and a
// frame that allocates nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "graphics/canvas.h"
#include "graphics/planisphere_compositor.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int SheetW = 240, SheetH = 200;
constexpr std::uint32_t Table = 0x808080, Dark = 0x400000, Mark = 0xFFFFFF, CoverRed = 0x0000FF;
const PlanisphereLayout Layout{120, 100, 90, Table};

Canvas Filled(std::uint32_t colour) {
    Canvas canvas;
    CanvasResize(canvas, SheetW, SheetH);
    for (auto& p : canvas.pixels) p = colour;
    return canvas;
}

CoverPaper NoPaper() { return CoverPaper(static_cast<std::size_t>(SheetW) * SheetH, 0); }

Canvas Compose(const PlanisphereParts& parts, long double degrees) {
    Canvas frame;
    PaintStillParts(parts, frame);
    ComposeTurnedDisc(parts, degrees, frame);
    return frame;
}

// The middle of the brightest pixels' (red channel) region of the frame.
std::pair<double, double> BrightCentre(const Canvas& frame) {
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if ((CanvasGetPixel(frame, x, y) & 0xFF) > 0xC0) sx += x + 0.5, sy += y + 0.5, ++n;
    return {sx / n, sy / n};
}

// A disc with a bright mark 60 sheet pixels right of the centre, seen whole
// through a cover without paper, shrunk to half size.
PlanisphereParts MarkedDisc() {
    Canvas base = Filled(Dark);
    for (int y = 96; y < 104; ++y)
        for (int x = 176; x < 184; ++x) CanvasSetPixel(base, x, y, Mark);
    return PreparePlanisphere(base, Filled(CoverRed), NoPaper(), Layout, SheetW / 2, SheetH / 2);
}

TEST(PlanisphereCompositor, TurnsCounterClockwiseAboutTheCentre) {
    const PlanisphereParts parts = MarkedDisc();
    struct Case {
        long double degrees;
        double x, y;  // where the mark's middle lies in the frame
    };
    const double r = 30;  // 60 sheet pixels at half size
    const Case cases[] = {{0, 60 + r, 50},  {90, 60, 50 - r},  {180, 60 - r, 50},
                          {-90, 60, 50 + r}, {45, 60 + r / std::sqrt(2.0), 50 - r / std::sqrt(2.0)}};
    for (const Case& c : cases) {
        const auto [x, y] = BrightCentre(Compose(parts, c.degrees));
        EXPECT_NEAR(x, c.x, 0.75) << c.degrees;
        EXPECT_NEAR(y, c.y, 0.75) << c.degrees;
    }
}

TEST(PlanisphereCompositor, WholeTurnsGiveTheSameFrame) {
    const PlanisphereParts parts = MarkedDisc();
    for (long double degrees : {0.0L, 17.5L, 92.25L, -263.0L}) {
        const Canvas frame = Compose(parts, degrees);
        for (int turns : {1, -1, 3, -40, 1000}) {
            EXPECT_EQ(Compose(parts, degrees + 360.0L * turns).pixels, frame.pixels)
                << degrees << " + " << turns << " turns";
        }
    }
}

TEST(PlanisphereCompositor, CoverPaperHidesTheDiscAndTheTableLiesBeyondIt) {
    // Paper on the left half of the sheet.
    CoverPaper paper = NoPaper();
    for (int y = 0; y < SheetH; ++y)
        for (int x = 0; x < SheetW / 2; ++x) paper[static_cast<std::size_t>(y) * SheetW + x] = 1;
    const PlanisphereParts parts =
        PreparePlanisphere(Filled(Dark), Filled(CoverRed), paper, Layout, SheetW / 2, SheetH / 2);
    for (long double degrees : {0.0L, 33.0L}) {
        const Canvas frame = Compose(parts, degrees);
        EXPECT_EQ(CanvasGetPixel(frame, 10, 50), CoverRed);   // paper, beyond the disc too
        EXPECT_EQ(CanvasGetPixel(frame, 59, 50), CoverRed);   // paper over the disc
        EXPECT_EQ(CanvasGetPixel(frame, 61, 50), Dark);       // the disc through the cut
        EXPECT_EQ(CanvasGetPixel(frame, 100, 50), Dark);      // 40 frame pixels out, in the disc (45)
        EXPECT_EQ(CanvasGetPixel(frame, 118, 50), Table);     // beyond the disc's cut
        EXPECT_EQ(CanvasGetPixel(frame, 118, 2), Table);
    }
}

TEST(PlanisphereCompositor, ShrinksByAreaAverage) {
    // One-pixel stripes, black and white, become an even grey at half size,
    // turned or not: no pixel of the frame inside the disc shows the stripes.
    Canvas base = Filled(0);
    for (int y = 0; y < SheetH; ++y)
        for (int x = 0; x < SheetW; x += 2) CanvasSetPixel(base, x, y, 0xFFFFFF);
    const PlanisphereParts parts = PreparePlanisphere(base, Filled(CoverRed), NoPaper(), Layout, SheetW / 2, SheetH / 2);
    for (long double degrees : {0.0L, 10.0L, 45.0L}) {
        const Canvas frame = Compose(parts, degrees);
        for (int y = 20; y < 80; ++y)
            for (int x = 30; x < 90; ++x) {
                const int red = static_cast<int>(CanvasGetPixel(frame, x, y) & 0xFF);
                ASSERT_NEAR(red, 128, 2) << degrees << " at " << x << "," << y;
            }
    }
}

TEST(PlanisphereCompositor, PartialPaperBlendsTheCoverOverTheDisc) {
    // Paper on sheet columns 0..120 and 121 half-covered on the frame: frame
    // column 60 takes sheet columns 120 (paper) and 121 (cut).
    CoverPaper paper = NoPaper();
    for (int y = 0; y < SheetH; ++y)
        for (int x = 0; x <= 120; ++x) paper[static_cast<std::size_t>(y) * SheetW + x] = 1;
    const PlanisphereParts parts =
        PreparePlanisphere(Filled(0), Filled(0xFFFFFF), paper, Layout, SheetW / 2, SheetH / 2);
    const std::uint32_t edge = CanvasGetPixel(Compose(parts, 0), 60, 50);
    EXPECT_NEAR(static_cast<int>(edge & 0xFF), 128, 2);
}

TEST(PlanisphereCompositor, AFrameAllocatesNothing) {
    const PlanisphereParts parts = MarkedDisc();
    Canvas frame;
    PaintStillParts(parts, frame);
    const long before = allocations.load();
    for (int step = 0; step < 10; ++step) ComposeTurnedDisc(parts, step * 2.5L, frame);
    EXPECT_EQ(allocations.load(), before);
}

}  // namespace
