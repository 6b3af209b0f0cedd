// The constellation figures as the drawing rule draws them: every segment of
// the source figures (tests/data/figure_segments.txt, written by
// tools/make-data beside STERNB.LIN) and no other.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "data/data_file.h"
#include "chart/chart_settings.h"
#include "chart/star_chart.h"
#include "fonts/stroke_text.h"
#include "graphics/kernel_fixture.h"
#include "chart/sky_geometry.h"
#include "stars/constellation_lines.h"
#include "stars/star_catalogue.h"

namespace {

using Segment = std::pair<int, int>;  // record numbers, smaller first

// Makes direction irrelevant: 7 to 3 and 3 to 7 both become {3, 7}, so a segment drawn backwards
// still matches its source.
Segment Unordered(int a, int b) { return a < b ? Segment{a, b} : Segment{b, a}; }

// One end of a source segment: declination in degrees, right ascension in hours, and the record
// number of its star, counted from 1.
struct SourceEnd {
    double dec, raHours;
    int star;
};

// Entries 2k and 2k+1 of the result are the two ends of one segment; SourceSegments relies on this
// pairing.
std::vector<SourceEnd> ReadSourceEnds() {
    std::ifstream file(std::filesystem::path(STERNKARTE_SOURCE_DIR) / "tests/data/figure_segments.txt");
    std::vector<SourceEnd> ends;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        SourceEnd a{}, b{};
        row >> a.dec >> a.raHours >> b.dec >> b.raHours >> a.star >> b.star;
        // A row that can't be read fails the test, yet both ends are still pushed, which keeps the
        // later pairs aligned.
        EXPECT_TRUE(row) << line;
        ends.push_back(a);
        ends.push_back(b);
    }
    return ends;
}

// A set holds a repeated segment once, so its size may be smaller than the number of rows.
std::set<Segment> SourceSegments(const std::vector<SourceEnd>& ends) {
    std::set<Segment> segments;
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2)
        segments.insert(Unordered(ends[i].star, ends[i + 1].star));
    return segments;
}

// Uses the spherical law of cosines. An hour of right ascension is 15 degrees, so a difference of
// 2 hours enters as 30.
double SeparationDeg(double dec1, double ra1Hours, double dec2, double ra2Hours) {
    const double d = M_PI / 180;
    const double c = std::sin(dec1 * d) * std::sin(dec2 * d) +
                     std::cos(dec1 * d) * std::cos(dec2 * d) * std::cos((ra1Hours - ra2Hours) * 15 * d);
    // Rounding can lift the cosine of coinciding points just above 1, where acos would give NaN.
    return std::acos(std::min(1.0, c)) / d;
}

// The catalogue's right ascension comes in degrees and is divided by 15 to match the hours of the
// source end.
double SeparationDeg(const SourceEnd& end, const StarRecord& star) {
    return SeparationDeg(end.dec, end.raHours, StarDeclination(star), StarRightAscension(star) / 15);
}

// Latitude 0.1 north puts the disc edge at -89.9: every figure star is on the disc.
class FigureReplayTest : public KernelTest {
protected:
    // The latitude and the text height must be set before DeriveChart, which takes both as input.
    void SetUp() override {
        KernelTest::SetUp();
        SelectSheets();
        Chart.latitude = 0.1L;
        StrokeText.StrokeLineHeight = 40;
        chart_ = DeriveChart(Chart, Answers, {SheetWidth, SheetHeight, StrokeText.StrokeLineHeight});
    }

    StarChart chart_;

    const StarTable stars_ = ReadStarTable(DataFilePath("STERNE.DAT").string());
    const std::vector<SourceEnd> ends_ = ReadSourceEnds();
};

TEST_F(FigureReplayTest, DrawsEverySourceSegmentAndNoOther) {
    ASSERT_EQ(ends_.size(), 2u * 763) << "the source has 763 segments";
    const std::set<Segment> source = SourceSegments(ends_);

    // The history test compares pixels: two figure stars on one pixel would
    // make the replay differ from the chains as built.
    std::map<std::pair<int, int>, int> starAtPixel;
    // try_emplace keeps the first star entered for a pixel. The same star met again passes; a
    // different one finds a foreign number there and stops the test.
    for (const SourceEnd& end : ends_) {
        const StarRecord& star = stars_[end.star - 1];
        ASSERT_TRUE(OnDisc(chart_, StarDeclination(star))) << "star " << end.star;
        const SheetPoint p = ProjectToDisc(chart_, StarRightAscension(star), StarDeclination(star));
        const auto [at, fresh] = starAtPixel.try_emplace({p.x, p.y}, end.star);
        ASSERT_EQ(at->second, end.star) << "two figure stars on one pixel";
    }

    std::set<Segment> drawn;
    // No record has the number 0, so the first step never looks like a repeat.
    int previous = 0;
    int lines = 0;
    TraceConstellationLines(chart_, DataFileBytes("STERNB.LIN"), "STERNB.LIN", stars_, [&](const ConstellationStep& step) {
        // A step without a line only moves, and a line to the star already reached has no length;
        // neither counts as a segment.
        if (step.line && step.star != previous) {
            ++lines;
            EXPECT_TRUE(drawn.insert(Unordered(previous, step.star)).second)
                << "segment " << previous << "-" << step.star << " drawn twice";
        }
        // Updated after moves too, since the next line starts from wherever this step ended.
        previous = step.star;
    });
    EXPECT_EQ(lines, static_cast<int>(source.size()));
    std::vector<Segment> missing, extra;
    // set_difference needs both ranges sorted the same way, which the two sets guarantee.
    std::set_difference(source.begin(), source.end(), drawn.begin(), drawn.end(), std::back_inserter(missing));
    std::set_difference(drawn.begin(), drawn.end(), source.begin(), source.end(), std::back_inserter(extra));
    // The message is evaluated only on failure, so missing[0] is never read from an empty vector.
    EXPECT_TRUE(missing.empty()) << missing.size() << " segments missing, first " << missing[0].first
                                 << "-" << missing[0].second;
    EXPECT_TRUE(extra.empty()) << extra.size() << " segments extra, first " << extra[0].first << "-"
                               << extra[0].second;
}

// Each segment end names the record of the nearest star: within 0.1 degree,
// and no record nearer by more than the records' rounding (1/600 degree of
// declination, 1/2000 hour of right ascension).
TEST_F(FigureReplayTest, SegmentEndsNameTheNearestRecord) {
    // 1/2000 hour is 0.0075 degree at the equator; combined with 1/600 degree of declination that
    // makes about 0.0077, rounded up.
    constexpr double Rounding = 0.008;
    for (const SourceEnd& end : ends_) {
        ASSERT_GE(end.star, 1);
        ASSERT_LE(end.star, StarCount);
        const double matched = SeparationDeg(end, stars_[end.star - 1]);
        EXPECT_LE(matched, 0.1 + Rounding) << "star " << end.star;
        // Both the named record and its rival may be off by the rounding, hence twice the
        // allowance: with a match at 0.05, a rival may be as near as 0.034.
        for (int i = 0; i < StarCount; ++i)
            EXPECT_GE(SeparationDeg(end, stars_[i]), matched - 2 * Rounding)
                << "record " << i + 1 << " nearer than " << end.star;
    }
}

}  // namespace
