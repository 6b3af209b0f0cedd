/*
 * Offers candidate boxes for a name, one after another, to a visitor that takes one or asks for
 * the next. A figure is first projected to the lines drawn on the disc; its name then tries
 * shifted points of those lines, a star's name tries fixed offsets and rings, and both end with a
 * lattice. The boxes go through one turning step that keeps their tops to the disc's centre. The
 * first box taken ends the search with true; false means that no place tried was taken.
 */
#include "stars/label_places.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace labels {

namespace {

// The lattice's step, about half a millimetre, and the most of its points
// a name tries, the nearest ones.
constexpr double LatticeStep = 6;
// Within a star's reach of 94.5 px lie about 780 lattice points (pi * 94.5 * 94.5 / 36), so the
// cap does not bite there. A figure can exceed it: one line of 60 px already has some 1610 points
// within its 118 px.
constexpr std::size_t MaxLatticePlaces = 1600;

double Distance(Vector a, Vector b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

Vector Point(SheetPoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

// The box of the size with its top to the pole, its centre where `offset`
// (along, down in its own frame) puts it from `anchor`. The turn depends on
// where the centre ends up, so it is found in a few rounds.
Box TurnedBox(const LabelChart& chart, Vector anchor, double along, double down, TextSize size) {
    Box box = MakeBox(anchor, AngleFacing(anchor, chart.centre), size.width / 2, size.height / 2);
    // Without an offset the centre stays at the anchor, so the first angle is final.
    if (along == 0 && down == 0) return box;
    // Each round measures the offset from the anchor again, with the angle of the round before, so
    // that offsets do not add up. The turn at the end fits the centre just found.
    for (int round = 0; round < 3; ++round) {
        box.centre = anchor;
        box.centre = BoxPoint(box, along, down);
        TurnBox(box, AngleFacing(box.centre, chart.centre));
    }
    return box;
}

// The boxes centred on the lattice's points within `left`..`right`,
// `top`..`bottom` that `within` allows, nearest to `from` first.
bool LatticePlaces(const LabelChart& chart, Vector from, Vector topLeft, Vector bottomRight,
                   const std::function<bool(Vector)>& within, TextSize size, const PlaceVisitor& visit) {
    std::vector<std::pair<double, Vector>> points;
    // The lattice goes through `from`, so its first point is the start.
    const double x0 = from.x - std::floor((from.x - topLeft.x) / LatticeStep) * LatticeStep;
    // Rounding the steps down puts the first row on or just inside the top edge: from.y = 100 and
    // a top of 5.5 give 15 steps, so y0 is 10. If `from` lies above the top edge, the count is
    // negative and y0 still lands inside.
    const double y0 = from.y - std::floor((from.y - topLeft.y) / LatticeStep) * LatticeStep;
    for (double y = y0; y <= bottomRight.y; y += LatticeStep)
        for (double x = x0; x <= bottomRight.x; x += LatticeStep)
            if (within({x, y})) points.emplace_back(Distance({x, y}, from), Vector{x, y});
    const std::size_t kept = std::min(points.size(), MaxLatticePlaces);
    // Only the kept points need an order; the others are not tried.
    std::partial_sort(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(kept), points.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < kept; ++i)
        if (visit(TurnedBox(chart, points[i].second, 0, 0, size))) return true;
    return false;
}

double NearestLine(const DrawnFigure& figure, Vector point) {
    // Stays infinite for a figure without lines, which is then within no reach.
    double nearest = INFINITY;
    for (const auto& [a, b] : figure.lines) nearest = std::min(nearest, SegmentDistance(point, a, b));
    return nearest;
}

}  // namespace

std::optional<Vector> Projected(const LabelChart& chart, const StarRecord& star) {
    const auto p = chart.project(StarRightAscension(star), StarDeclination(star));
    if (!p) return std::nullopt;
    return Point(*p);
}

DrawnFigure DrawFigure(const LabelChart& chart, const StarTable& stars, const ConstellationName& constellation) {
    DrawnFigure figure;
    // Sets, because a star that joins several lines must count once.
    std::set<int> all, shown;
    for (const FigureSegment& s : constellation.figure) {
        // Records count from 1, the table from 0; a number outside 1..StarCount would read past
        // the table.
        const auto a = Projected(chart, stars[s.from - 1]);
        const auto b = Projected(chart, stars[s.to - 1]);
        all.insert({s.from, s.to});
        if (a) shown.insert(s.from);
        if (b) shown.insert(s.to);
        if (a && b) figure.lines.emplace_back(*a, *b);
    }
    // Of six stars, three on the disc are too few (6 > 6 fails) and four are enough (8 > 6).
    figure.mostlyOnDisc = 2 * shown.size() > all.size() && !figure.lines.empty();
    return figure;
}

bool StarPlaces(const LabelChart& chart, Vector star, double symbol, TextSize size, const PlaceVisitor& visit) {
    // Half sizes, as offsets go to the box's centre; d keeps its near edge SymbolGap + 1 away from
    // the symbol.
    const double w = size.width / 2, h = size.height / 2, d = symbol + SymbolGap + 1;
    const double near[][2] = {{d + w, 0}, {-(d + w), 0}, {0, -(d + h)}, {0, d + h},
                              {w / 2, -(d + h)}, {-w / 2, -(d + h)}, {w / 2, d + h}, {-w / 2, d + h}};
    const auto tried = [&](double along, double down) {
        const Box box = TurnedBox(chart, star, along, down, size);
        // Long names fail this beside the star: w = 90 and d = 7 put the centre 97 px away, past
        // the 94.5 allowed, while above or below it can still fit.
        return Distance(box.centre, star) <= StarNameReach && visit(box);
    };
    for (const auto& [along, down] : near)
        if (tried(along, down)) return true;
    constexpr int Rings = 5, Directions = 24;
    for (int ring = 0; ring < Rings; ++ring) {
        // The first ring lies where a name straight above the star just clears it, the last at the
        // reach: d = 7 and h = 15 give 22, 40.1, 58.2, 76.4 and 94.5 px.
        const double radius = d + h + (StarNameReach - d - h) * ring / (Rings - 1);
        for (int k = 0; k < Directions; ++k) {
            const double a = 2 * M_PI * k / Directions;
            if (tried(radius * std::cos(a), radius * std::sin(a))) return true;
        }
    }
    const double r = StarNameReach;
    return LatticePlaces(
        chart, star, {star.x - r, star.y - r}, {star.x + r, star.y + r},
        [&](Vector p) { return Distance(p, star) <= StarNameReach; }, size, visit);
}

bool FigurePlaces(const LabelChart& chart, const DrawnFigure& figure, std::optional<Vector> preferred, TextSize size,
                  const PlaceVisitor& visit) {
    // Also keeps min_element below from being dereferenced on an empty list.
    if (figure.lines.empty()) return false;
    std::vector<Vector> points;
    for (const auto& [a, b] : figure.lines)
        for (const double t : {0.5, 0.3, 0.7, 0.1, 0.9}) points.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    Vector middle{};
    for (const Vector& p : points) middle = {middle.x + p.x / points.size(), middle.y + p.y / points.size()};
    // The mean of a bent figure's points can lie well off its lines, so the search starts at the
    // sampled point nearest to it.
    const Vector start = preferred ? *preferred
                                   : *std::min_element(points.begin(), points.end(), [&](Vector p, Vector q) {
                                         return Distance(p, middle) < Distance(q, middle);
                                     });
    // Stable, so that points equally far from the start keep their order, a line's middle before
    // its ends.
    std::stable_sort(points.begin(), points.end(),
                     [&](Vector p, Vector q) { return Distance(p, start) < Distance(q, start); });
    if (preferred) points.insert(points.begin(), *preferred);
    const auto tried = [&](Vector p, double along, double down) {
        const Box box = TurnedBox(chart, p, along, down, size);
        // The preferred place is held to the reach as well; it may lie far from the drawn lines.
        return NearestLine(figure, box.centre) <= ConstellationNameReach && visit(box);
    };
    // Across the line by up to three heights, along it by up to half the
    // text's length.
    const double step = size.height / 2 + NameGap, shift = size.width / 4;
    for (const Vector& p : points)
        for (const double down : {0.0, -step, step, -2 * step, 2 * step, -4 * step, 4 * step, -6 * step, 6 * step})
            for (const double along : {0.0, -shift, shift, -2 * shift, 2 * shift})
                if (tried(p, along, down)) return true;
    // The first line end replaces the infinities. Widened by the reach, the rectangle holds every
    // point the condition below can allow.
    Vector topLeft{INFINITY, INFINITY}, bottomRight{-INFINITY, -INFINITY};
    for (const auto& [a, b] : figure.lines)
        for (const Vector& p : {a, b}) {
            topLeft = {std::min(topLeft.x, p.x), std::min(topLeft.y, p.y)};
            bottomRight = {std::max(bottomRight.x, p.x), std::max(bottomRight.y, p.y)};
        }
    const double r = ConstellationNameReach;
    return LatticePlaces(
        chart, start, {topLeft.x - r, topLeft.y - r}, {bottomRight.x + r, bottomRight.y + r},
        [&](Vector p) { return NearestLine(figure, p) <= ConstellationNameReach; }, size, visit);
}

}  // namespace labels
