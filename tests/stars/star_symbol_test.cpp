/*
 * Checks how stars reach the sheet: radius, symbol and disc edge one by one, then DrawStars as a
 * whole, by reading pixels back. The settings live in the global Chart, and chart() derives a
 * StarChart from them at the moment of the call, so a test changes Chart first. DrawStars reads
 * its data from the working folder, which starts empty, so the tests write the catalogue and, for
 * figure lines, STERNB.LIN beforehand.
 */
#include <gtest/gtest.h>

#include "support/sheet_layout.h"
#include "graphics/sheet_ops.h"
#include "shell/failure_report.h"
#include "stars/star_fixture.h"

namespace {

// The radius depends on the limit as well as the star: magnitude 1.0 gives 8 at limit 4.5 and 9 at
// 5.0. The two values beside zero must give filled-disc sizes, since exactly 0 has a symbol of its
// own.
TEST_F(StarSheetTest, RadiusGrowsWithBrightnessAboveTheLimit) {
    struct Case {
        long double limit, magnitude;
        int radius;
    };
    const Case cases[] = {
        {4.5L, 4.4L, 3},   {4.5L, 1.0L, 8},   {4.5L, -1.46L, 16}, {5.0L, 1.0L, 9},
        {5.0L, -1.46L, 19}, {4.5L, 0.001L, 11}, {4.5L, -0.001L, 11},
    };
    for (const Case& c : cases) {
        Chart.limitingMagnitude = c.limit;
        EXPECT_EQ(StarRadius(chart(), c.magnitude), c.radius) << c.limit << " " << c.magnitude;
    }
}

TEST_F(StarSheetTest, StarIsAFilledDiscInYellowOrBlack) {
    DrawStarSymbol(sheet, chart(), 500, 600, 1.0L);  // radius 8
    EXPECT_EQ(PixelAt(sheet.image, 500, 600), Palette[Yellow]);
    EXPECT_EQ(PixelAt(sheet.image, 507, 600), Palette[Yellow]);
    EXPECT_EQ(PixelAt(sheet.image, 510, 600), Palette[White]);
    // Has to be taken before the second star is drawn, which would stretch the box. Its side is
    // twice the radius, 2 * 8 = 16.
    const Box box = ChangedBox(sheet.image, Palette[White]);
    EXPECT_EQ(box.right - box.left, 16);
    EXPECT_EQ(box.bottom - box.top, 16);

    Chart.colored = false;
    DrawStarSymbol(sheet, chart(), 900, 600, 1.0L);
    EXPECT_EQ(PixelAt(sheet.image, 900, 600), Palette[Black]);
}

TEST_F(StarSheetTest, MagnitudeZeroIsACircleOfRadiusTen) {
    // With a pen one pixel wide the ring can be probed exactly 10 pixels from the centre, and the
    // middle stays white.
    SetSheetPenWidth(sheet, 1);
    DrawStarSymbol(sheet, chart(), 500, 600, 0);
    EXPECT_EQ(PixelAt(sheet.image, 500, 600), Palette[White]);
    EXPECT_EQ(PixelAt(sheet.image, 510, 600), Palette[Yellow]);
    EXPECT_EQ(PixelAt(sheet.image, 500, 590), Palette[Yellow]);
}

// The hemisphere decides which side of the edge is visible: above it for 1, below it for -1. The
// edge -39.76 is 50.24 - 90, from the fixture's latitude.
TEST_F(StarSheetTest, OnlyDeclinationsStrictlyInsideTheDiscEdgeAreVisible) {
    struct Case {
        int hemisphere;
        long double edge, dec;
        bool visible;
    };
    const Case cases[] = {
        {1, -39.76L, -39.76L, false}, {1, -39.76L, -39.75L, true}, {1, -39.76L, -39.77L, false},
        {-1, 56.13L, 56.13L, false},  {-1, 56.13L, 56.12L, true},  {-1, 56.13L, 56.14L, false},
    };
    for (const Case& c : cases) {
        StarChart disc;
        disc.hemisphere = c.hemisphere;
        disc.HorizonLimitDec = c.edge;
        EXPECT_EQ(OnDisc(disc, c.dec), c.visible) << c.hemisphere << " " << c.dec;
    }
}

TEST_F(StarSheetTest, DrawStarsDrawsTheStarsBrighterThanTheLimitOnTheDisc) {
    // All other records stay at magnitude 20, far beyond the limit, so no other catalogue star can
    // colour the probed pixels. The equator lies 673 pixels from the centre, with 0 h at the
    // bottom, 6 h left, 12 h at the top and 18 h right.
    StarTable stars = FaintStars();
    stars[0] = Star(1.0, 0, 6);     // (667, layout::CentreY), radius 8
    stars[1] = Star(4.5, 0, 12);    // at the limit: not drawn
    stars[2] = Star(1.0, -45, 0);   // beyond the disc edge
    stars[3] = Star(0.0, 0, 18);    // magnitude 0: a circle at (2013, layout::CentreY)
    WriteStarFile(stars);
    DrawStars(sheet, chart());
    EXPECT_EQ(PixelAt(sheet.image, 667, layout::CentreY), Palette[Yellow]);
    EXPECT_EQ(PixelAt(sheet.image, 674, layout::CentreY), Palette[Yellow]);
    EXPECT_EQ(PixelAt(sheet.image, layout::CentreX, 467), Palette[White]);
    const SheetPoint beyond = ProjectToDisc(chart(), 0, -45);
    EXPECT_EQ(PixelAt(sheet.image, beyond.x, beyond.y), Palette[White]);
    EXPECT_EQ(PixelAt(sheet.image, 2013, layout::CentreY), Palette[White]);
    EXPECT_EQ(PixelAt(sheet.image, 2023, layout::CentreY), Palette[Yellow]);
    // The other objects: circles, M 31 among them; the southern ones set.
    const SheetPoint m31 = ProjectToDisc(chart(), 43.0L / 60 * 15, 41.3L);
    // Probed on the ring, 10 pixels above the centre, because the middle of a circle is white
    // whether or not it was drawn.
    EXPECT_EQ(PixelAt(sheet.image, m31.x, m31.y - 10), Palette[Yellow]);
    const SheetPoint lmc = ProjectToDisc(chart(), (5 + 26.0L / 60) * 15, -69);
    EXPECT_EQ(PixelAt(sheet.image, lmc.x, lmc.y - 10), Palette[White]);
}

// The figures come after the stars: a line leaving a star crosses its disc.
TEST_F(StarSheetTest, FigureLinesAreDrawnOverTheStars) {
    StarTable stars = FaintStars();
    stars[0] = Star(1.0, 0, 6);  // (667, layout::CentreY), radius 8
    stars[1] = Star(1.0, 0, 0);  // (layout::CentreX, 1813): the line runs at 45 degrees
    WriteStarFile(stars);
    // The numbers count from 1, so these two name stars[0] and stars[1].
    WriteText("STERNB.LIN", "1\r\n2\r\n\x1A");
    Chart.drawConstellationLines = true;
    DrawStars(sheet, chart());
    // Five pixels right and five down from the star is on the line and, at about 7.1 pixels,
    // within the radius of 8. The mirrored point above is as near but off the line; its yellow
    // proves the disc was drawn, so the white here is the line on top.
    EXPECT_EQ(PixelAt(sheet.image, 672, 1145), Palette[White]);  // on the line, inside the disc
    EXPECT_EQ(PixelAt(sheet.image, 672, 1135), Palette[Yellow]);  // beside it
}

TEST_F(StarSheetTest, TheChartRotationTurnsStarsAndObjectsAlike) {
    StarTable stars = FaintStars();
    stars[0] = Star(1.0, 0, 6);
    WriteStarFile(stars);
    // A copy with the rotation set by hand, so chart() still gives the unturned chart for
    // comparison. A star at 6 h, or 90 degrees, turned by 90 lands where 0 h stood.
    StarChart turned = chart();
    turned.chartRotation = 90;
    DrawStars(sheet, turned);
    EXPECT_EQ(PixelAt(sheet.image, layout::CentreX, 1813), Palette[Yellow]);  // where ra 0 stands unturned
    EXPECT_EQ(PixelAt(sheet.image, 667, layout::CentreY), Palette[White]);
    // The same turn expressed as a shift in right ascension: 10.75 - 90 = -79.25 degrees.
    const SheetPoint m31 = ProjectToDisc(chart(), 43.0L / 60 * 15 - 90, 41.3L);
    EXPECT_EQ(PixelAt(sheet.image, m31.x, m31.y - 10), Palette[Yellow]);
}

TEST_F(StarSheetTest, ShortCatalogueRaisesAStepErrorNamingIt) {
    // One byte short, so just the last record is incomplete.
    WriteStarFile(FaintStars(), StarFileSize - 1);
    try {
        DrawStars(sheet, chart());
        ADD_FAILURE() << "no error";
    } catch (const StepError& error) {
        EXPECT_NE(std::string(error.what()).find("STERNE.DAT"), std::string::npos) << error.what();
    }
}

TEST_F(StarSheetTest, MissingCatalogueOrFigureFileRaisesMissingDataFile) {
    std::vector<std::string> missing;
    const auto drawStars = [this, &missing] {
        try {
            DrawStars(sheet, chart());
            ADD_FAILURE() << "no error";
        } catch (const MissingDataFile& error) {
            missing.push_back(error.fileName);
        }
    };
    // The folder is still empty, so the catalogue is reported first. Once it exists and lines are
    // switched on, the second call gets as far as the figure file.
    drawStars();
    WriteStarFile(FaintStars());
    Chart.drawConstellationLines = true;
    drawStars();
    EXPECT_EQ(missing, (std::vector<std::string>{"STERNE.DAT", "STERNB.LIN"}));
}

}  // namespace
