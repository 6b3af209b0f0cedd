// The names of the constellations and the bright stars on the kit's star
// disc: placed for the chart as its sheets were drawn, then set as text
// (Liberation Sans) over the sheet's image and on the picture of the
// assembled planisphere.
#pragma once

#include <vector>

#include <cairo.h>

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

// The size of a name as it is set, in sheet pixels (300 dpi).
TextSize MeasureSetName(LabelKind kind, const std::string& text);

// The names placed on the disc as the sheets were drawn (Chart and Sky),
// turned with a set chart; `enlargement` sets them that much larger than
// the kit's sizes (for a small screen). Reads "STERNE.DAT" and "NAMEN.TXT": a missing
// file raises MissingDataFile, a damaged one StepError.
NamePlacement PlaceKitNames(const StarChart& chart, double enlargement = 1);

// Draws the names in cr's user space, which is to be the sheet's pixels.
void DrawNames(cairo_t* cr, const std::vector<PlacedName>& names, bool colored);

// The names over a sheet's image whose top left corner is at (leftPt,
// topPt) on the page, a sheet pixel pointsPerPixel points wide.
void DrawNamesOverSheet(cairo_t* cr, const std::vector<PlacedName>& names, bool colored, double leftPt, double topPt,
                        double pointsPerPixel);
