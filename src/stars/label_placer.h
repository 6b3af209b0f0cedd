// Where the names of the constellations and the bright stars go on the star
// disc, so that each can be read: beside its star or on its figure, turned
// with its top to the disc's centre (the pole), none over another, over a
// bright star or over the disc's edge. Pure: the chart comes in as a
// projection, the names' sizes from the caller's measure.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/sky_geometry.h"
#include "stars/label_box.h"
#include "stars/name_table.h"
#include "stars/star_catalogue.h"

// Sheets are drawn at 300 dpi.
constexpr double SheetPixelsPerMm = 300 / 25.4;
// A constellation's name has its centre this close to a line of its figure,
// a star's name to its star (sheet pixels).
constexpr double ConstellationNameReach = 10 * SheetPixelsPerMm;
constexpr double StarNameReach = 8 * SheetPixelsPerMm;
// No name covers a star brighter than this.
constexpr long double KeptClearMagnitude = 3;

enum class LabelKind { Constellation, Star };

struct LabelChart {
    // The sheet point of a sky position (right ascension and declination
    // in degrees) on the disc as drawn, turned with it; nothing for a
    // position that is not on the disc.
    std::function<std::optional<SheetPoint>(long double, long double)> project;
    labels::Vector centre;  // the disc's centre, the pole
    double radius = 0;      // the disc's edge
    long double limitingMagnitude = 0;  // stars as faint as this are not drawn
    // The radius of a star's symbol of the magnitude, and of the circle of a
    // non-stellar object (sheet pixels).
    std::function<double(long double)> starRadius;
    double objectRadius = 0;
};

struct TextSize {
    double width = 0;   // along the line, sheet pixels
    double height = 0;  // across it
};

// The size of a name's text, which may hold a line break.
using MeasureName = std::function<TextSize(LabelKind, const std::string&)>;

struct PlacedName {
    LabelKind kind = LabelKind::Star;
    std::string name;  // UTF-8, as in the names file
    // The name as laid out: on one line, or a name of several words on two,
    // broken at the blank nearest its middle ("Kiel des\nSchiffs").
    std::string text;
    labels::Box box;
    // The star named, or the constellation's place in the names file.
    int star = 0;
    int constellation = -1;
};

struct NamePlacement {
    std::vector<PlacedName> names;
    // The names the chart should carry that found no free place: a star on
    // the disc, a constellation with most of its figure on the disc.
    std::vector<std::string> dropped;
};

// The names of `names` placed on the chart: first the stars, brightest
// first, each at the first free place around its star; then the
// constellations whose figure is mostly on the disc, then those with a
// part on it, each at the first free place along the drawn lines from the
// file's place outwards; on one line first, then on two. A name the chart
// must carry that finds none pushes the names in its way to other places
// of theirs, and they push on in turn; where names are still dropped, the
// names nearest the pole go first in two more rounds.
NamePlacement PlaceNames(const LabelChart& chart, const StarTable& stars, const NameTable& names,
                         const MeasureName& measure);
