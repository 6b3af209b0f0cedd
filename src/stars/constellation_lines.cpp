/*
 * Turns chains of star numbers from a figure file into lines on a sheet. The tracing walks the
 * text and reports each star's point to a callback, with a flag for whether a line leads there; it
 * draws nothing itself. The drawing reads the file and supplies a callback that moves the pen or
 * draws.
 */
#include "stars/constellation_lines.h"

#include <optional>
#include <string>

#include "graphics/palette.h"
#include "graphics/sheet_ops.h"
#include "base/data_files.h"
#include "stars/figure_file.h"

namespace {

const std::string FigureFileName = "STERNB.LIN";

// The last three points handled, most recent first.
struct PointHistory {
    std::optional<SheetPoint> h1, h2, h3;
};

void Push(PointHistory& history, SheetPoint point) {
    history.h3 = history.h2;
    history.h2 = history.h1;
    history.h1 = point;
}

// A point already among the last two before it would retrace a segment
// just drawn.
bool Retraces(const PointHistory& history, SheetPoint point) {
    // In a chain A B A C the second A matches h2, so the pen only moves back and the next line
    // runs from A to C. An empty entry equals no point.
    return history.h2 == point || history.h3 == point;
}

}  // namespace

void TraceConstellationLines(const StarChart& chart, std::string_view text, const std::string& fileName, const StarTable& stars,
                             const std::function<void(const ConstellationStep&)>& step) {
    FigureReader reader = MakeFigureReader(text, fileName);
    PointHistory history;
    for (FigureLine line = NextFigureLine(reader); line.kind != FigureLine::End;
         line = NextFigureLine(reader)) {
        if (line.kind == FigureLine::Empty) continue;
        // The first star of a chain is handled twice: once as the pen move
        // and once more as the first point of the chain itself.
        const StarRecord& first = stars[line.star - 1];
        const SheetPoint start = StarPoint(chart, first);
        step({line.star, start, false});
        Push(history, start);
        long double prevDec = StarDeclination(first);
        // The outer loop's step reads past the line that ends a chain, so after End the reader is
        // asked once more and must answer End again.
        for (; line.kind == FigureLine::Star; line = NextFigureLine(reader)) {
            const StarRecord& star = stars[line.star - 1];
            const SheetPoint point = StarPoint(chart, star);
            const long double dec = StarDeclination(star);
            // Both ends must lie on the disc. An unjoined star is still reported, so that the pen
            // stands there for the next segment.
            const bool joined = OnDisc(chart, dec) && OnDisc(chart, prevDec) && !Retraces(history, point);
            step({line.star, point, joined});
            Push(history, point);
            prevDec = dec;
        }
    }
}

void DrawConstellationLines(SheetCanvas& sheet, const StarChart& chart, const StarTable& stars) {
    SetSheetPenWidth(sheet, 2);
    const std::int32_t color = chart.settings.colored ? White : Black;
    std::string path;
    const std::string text = ReadDataFile(FigureFileName, MaxFigureFileBytes, path);
    RefuseCutFigureFile(text, path);
    bool anyStar = false;
    TraceConstellationLines(chart, text, path, stars, [&sheet, color, &anyStar](const ConstellationStep& s) {
        anyStar = true;
        if (s.line)
            SheetLineTo(sheet, s.point.x, s.point.y, color);
        else
            SheetMoveTo(sheet, s.point.x, s.point.y);
    });
    // Stars off the disc count too: only a text without a single star is refused.
    if (!anyStar) RefuseDamagedDataFile(path, "sie enth\xE4lt keine Figur");
}
