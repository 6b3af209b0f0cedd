// DrawOrientedLetter turns a letter so that its upright points from the
// first point to the second; a one-stroke glyph shows where the upright went.
#include "sheets/disc_drawing.h"
#include "fonts/chr_fixture.h"
#include "chart/sky_geometry.h"

using namespace chrfixture;

namespace {

class OrientedLetterTest : public StrokeFontTest {
protected:
    void SetUp() override {
        StrokeFontTest::SetUp();
        // One pixel a unit: cap height 32 above a descender of 8, at scale 4.
        Load({.capHeight = 32, .descender = -8,
              .glyphs = {{'N', Commands({Up(0, 0), Down(0, 32), EndMark})}}});
    }
};

TEST_F(OrientedLetterTest, TheUprightPointsFromTheFirstPointToTheSecond) {
    struct Case { int x1, y1, x2, y2; Stroke top; };
    const Case cases[] = {
        {100, 200, 100, 176, Line(100, 144, 9)},  // up: upright, angle 0
        {100, 176, 100, 200, Line(100, 232, 9)},  // down: turned by -180
        {100, 100, 124, 100, Line(156, 100, 9)},  // right: turned by -90
        {100, 200, 124, 176, Line(147, 153, 9)},  // up and right: -45
        // Straight to the left: turned by 90, tops to the left (the half-angle
        // formula's singular direction, which would give -90).
        {200, 100, 176, 100, Line(144, 100, 9)},
        // A pixel off the left on either side: -178 and 178, as the formula gives.
        {200, 100, 176, 101, Line(144, 102, 9)},
        {200, 100, 176, 99, Line(144, 98, 9)},
        // No direction at all: the formula's 0, tops to the right.
        {100, 100, 100, 100, Line(132, 100, 9)},
    };
    for (const Case& c : cases) {
        recorded.clear();
        DrawOrientedLetter(unused, c.x1, c.y1, c.x2, c.y2, 'N', 9);
        EXPECT_EQ(recorded, (std::vector<Stroke>{Move(c.x2, c.y2), c.top}))
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

}  // namespace
