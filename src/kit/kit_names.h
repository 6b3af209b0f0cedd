// The names of the constellations and the bright stars on the kit's star
// disc: placed for the chart as its sheets were drawn, then set as text
// (Liberation Sans) over the sheet's image and on the picture of the
// assembled planisphere.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>
#include <pango/pango-layout.h>

#include "chart/star_chart.h"
#include "stars/label_placer.h"

// The constellations' names: 7 pt capitals, spaced; the stars': 6 pt italics.
constexpr double ConstellationNamePt = 7;
constexpr double StarNamePt = 6;

struct NameColour {
    double red, green, blue;  // 0 to 1
};

// Light on the coloured disc's blue, black on the white disc of a chart in
// black and white.
NameColour NameColourOf(LabelKind kind, bool colored);

// The text as it is set: a constellation's name in capitals.
std::string SetText(LabelKind kind, const std::string& text);

// The names' layouts, each shaped once: measured for the placement, then
// set from the same layouts wherever the names go. Holds Pango's objects,
// made on the thread's default font map as it is when this is made (the
// kit's, after RequireKitFont); they keep that map alive.
class NameLayouts {
public:
    NameLayouts();

    // The size of a name as it is set, in sheet pixels (300 dpi).
    TextSize Measure(LabelKind kind, const std::string& text);

    // The names as text in cr's user space, which is to be the sheet's
    // pixels: real text on a PDF page.
    void Show(cairo_t* cr, const std::vector<PlacedName>& names, bool colored);

    // The names as filled outlines of their glyphs, likewise: for images,
    // where text turned to each name's angle would have cairo make a font
    // for every angle and render each glyph anew for it, at whole pixels;
    // the outlines come from one upright font. Filled name by name, which
    // keeps the rows cairo scans for each short.
    void Fill(cairo_t* cr, const std::vector<PlacedName>& names, bool colored);

private:
    using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;
    struct Shaped {
        Layout layout;
        // From the layout's top left corner to the middle of its lines
        // (sheet pixels).
        double middleX, middleY;
        TextSize size;
    };
    const Shaped& ShapedOf(LabelKind kind, const std::string& text);

    std::unique_ptr<PangoContext, decltype(&g_object_unref)> context_;
    std::map<std::pair<LabelKind, std::string>, Shaped> shaped_;
};

// The size of a name as it is set, in sheet pixels (300 dpi).
TextSize MeasureSetName(LabelKind kind, const std::string& text);

// The names placed on the disc as the sheets were drawn (Chart and Sky),
// turned with a set chart, measured with `layouts`; `enlargement` sets
// them that much larger than the kit's sizes (for a small screen). Reads
// "STERNE.DAT" and "NAMEN.TXT": a missing file raises MissingDataFile, a
// damaged one StepError.
NamePlacement PlaceKitNames(NameLayouts& layouts, const StarChart& chart, double enlargement = 1);

// The names as text over a sheet's image whose top left corner is at
// (leftPt, topPt) on the page, a sheet pixel pointsPerPixel points wide.
void DrawNamesOverSheet(cairo_t* cr, NameLayouts& layouts, const std::vector<PlacedName>& names, bool colored,
                        double leftPt, double topPt, double pointsPerPixel);
