// The places a name may take: around its star or along its figure's drawn
// lines, each a box turned with its top to the pole, handed out in the
// order they are preferred. Sheet pixels.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "stars/label_box.h"
#include "stars/label_placer.h"

namespace labels {

// Room kept between two names, between a name and a symbol, and inside the
// disc's edge.
constexpr double NameGap = 1;
constexpr double SymbolGap = 1;
constexpr double EdgeGap = 4;

// Takes a place (returns true) or asks for the next.
using PlaceVisitor = std::function<bool(const Box&)>;

struct DrawnFigure {
    std::vector<std::pair<Vector, Vector>> lines;  // both ends on the disc
    // More than half of its stars on the disc and a line drawn: a figure
    // whose lines all cross the edge shows nothing to name.
    bool mostlyOnDisc = false;
};

DrawnFigure DrawFigure(const LabelChart& chart, const StarTable& stars, const ConstellationName& constellation);

// Where the star is on the disc, drawn or not (the figures join stars too
// faint to be drawn).
std::optional<Vector> Projected(const LabelChart& chart, const StarRecord& star);

// Around the star whose symbol has the radius: beside it, above and below
// it, on rings out to StarNameReach, then every point of a fine lattice
// within the reach, nearest first. True once the visitor took one.
bool StarPlaces(const LabelChart& chart, Vector star, double symbol, TextSize size, const PlaceVisitor& visit);

// Along the figure: from the preferred point (the names file's place, or
// the middle of the figure when that is off the disc) over points of the
// lines, on them and moved off them across the text, then every point of a
// fine lattice within ConstellationNameReach of a line, nearest to the
// start first. True once the visitor took one.
bool FigurePlaces(const LabelChart& chart, const DrawnFigure& figure, std::optional<Vector> preferred, TextSize size,
                  const PlaceVisitor& visit);

}  // namespace labels
