#include "stars/label_placer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace {

using labels::Box;
using labels::Vector;

// Room kept between two names, between a name and a symbol, and inside the
// disc's edge (sheet pixels).
constexpr double NameGap = 2;
constexpr double SymbolGap = 2;
constexpr double EdgeGap = 4;
// How many places of a name without a free one are tried by moving the
// names in their way.
constexpr int MaxRepairTries = 48;

struct Obstacle {
    Vector centre;
    double radius = 0;
};

// A place for a name, in one of its layouts.
struct Place {
    Box box;
    std::size_t layout = 0;
};

// Hands the places of a text of the size, in the order they are tried, to
// the visitor until it takes one (returns true).
using PlaceVisitor = std::function<bool(const Box&)>;
using PlaceSource = std::function<bool(TextSize, const PlaceVisitor&)>;

// A name to place, with the places of each of its layouts; they are made
// as they are tried, for most names take one of their first.
struct Wanted {
    PlacedName name;
    bool required = false;
    std::vector<std::string> layouts;
    std::vector<TextSize> sizes;
    PlaceSource source;
    double fromPole = 0;  // the nearest drawn point of a figure
};

// Visits the places of every layout of the name, the first layout's first.
bool ForEachPlace(const Wanted& w, const std::function<bool(const Place&)>& visit) {
    for (std::size_t layout = 0; layout < w.layouts.size(); ++layout)
        if (w.source(w.sizes[layout], [&](const Box& box) { return visit({box, layout}); })) return true;
    return false;
}

double Distance(Vector a, Vector b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

double Diagonal(const Box& box) { return std::sqrt(box.halfWidth * box.halfWidth + box.halfHeight * box.halfHeight); }

// The obstacles by the square cells of the sheet they reach into, so that
// a box looks only at those near it. Cells beyond the sheet hold nothing.
class ObstacleGrid {
public:
    explicit ObstacleGrid(std::vector<Obstacle> obstacles) : obstacles_(std::move(obstacles)), cells_(Columns * Rows) {
        for (std::size_t i = 0; i < obstacles_.size(); ++i) {
            const Obstacle& o = obstacles_[i];
            const Range r = CellsOf(o.centre, o.radius + SymbolGap);
            for (int y = r.top; y <= r.bottom; ++y)
                for (int x = r.left; x <= r.right; ++x) cells_[static_cast<std::size_t>(y * Columns + x)].push_back(i);
        }
    }

    // Whether an obstacle comes into the box or within SymbolGap of it.
    bool Meets(const Box& box) const {
        const Range r = CellsOf(box.centre, Diagonal(box));
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                for (const std::size_t i : cells_[static_cast<std::size_t>(y * Columns + x)])
                    if (labels::BoxMeetsDisc(box, obstacles_[i].centre, obstacles_[i].radius + SymbolGap)) return true;
        return false;
    }

private:
    static constexpr double Cell = 64;
    static constexpr int Columns = 48, Rows = 40;  // beyond a sheet of 2680 x 2280

    struct Range {
        int left, top, right, bottom;
    };

    static Range CellsOf(Vector centre, double reach) {
        const auto index = [](double v, int count) {
            return static_cast<int>(std::clamp(std::floor(v / Cell), 0.0, count - 1.0));
        };
        return {index(centre.x - reach, Columns), index(centre.y - reach, Rows), index(centre.x + reach, Columns),
                index(centre.y + reach, Rows)};
    }

    std::vector<Obstacle> obstacles_;
    std::vector<std::vector<std::size_t>> cells_;
};

struct Board {
    const LabelChart& chart;
    const ObstacleGrid& obstacles;
    std::vector<PlacedName> placed;
};

PlacedName Unplaced(LabelKind kind, const std::string& text, int star, int constellation) {
    PlacedName name;
    name.kind = kind;
    name.name = text;
    name.star = star;
    name.constellation = constellation;
    return name;
}

Vector Point(SheetPoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }


// Where the star is on the disc, drawn or not (the figures join stars too
// faint to be drawn).
std::optional<Vector> Projected(const LabelChart& chart, const StarRecord& star) {
    const auto p = chart.project(StarRightAscension(star), StarDeclination(star));
    if (!p) return std::nullopt;
    return Point(*p);
}

// Where the star's symbol is, if it is drawn.
std::optional<Vector> Drawn(const LabelChart& chart, const StarRecord& star) {
    if (StarMagnitude(star) >= chart.limitingMagnitude) return std::nullopt;
    return Projected(chart, star);
}

// The box of the size with its top to the pole, its centre where `offset`
// (along, down in its own frame) puts it from `anchor`. The turn depends on
// where the centre ends up, so it is found in a few rounds.
Box TurnedBox(const LabelChart& chart, Vector anchor, double along, double down, TextSize size) {
    labels::Box box = labels::MakeBox(anchor, labels::AngleFacing(anchor, chart.centre), size.width / 2, size.height / 2);
    for (int round = 0; round < 3; ++round) {
        box.centre = anchor;
        box.centre = labels::BoxPoint(box, along, down);
        labels::TurnBox(box, labels::AngleFacing(box.centre, chart.centre));
    }
    return box;
}

bool Blocked(const Board& board, const Box& box) {
    return !labels::BoxInsideCircle(box, board.chart.centre, board.chart.radius - EdgeGap) ||
           board.obstacles.Meets(box);
}

bool Meet(const Box& a, const Box& b) {
    return Distance(a.centre, b.centre) < Diagonal(a) + Diagonal(b) + NameGap && labels::BoxesMeet(a, b, NameGap);
}

// The placed names the box would meet, by index; `ignored` does not count.
std::vector<std::size_t> InTheWay(const Board& board, const Box& box, std::size_t ignored = SIZE_MAX) {
    std::vector<std::size_t> hits;
    for (std::size_t i = 0; i < board.placed.size(); ++i)
        if (i != ignored && Meet(box, board.placed[i].box)) hits.push_back(i);
    return hits;
}

// Around the star: beside it and above or below it first, then on rings
// farther out, at every 15 degrees, to the reach. Those on its symbol are
// left to the test of the symbols.
bool StarPlaces(const LabelChart& chart, Vector star, double symbol, TextSize size, const PlaceVisitor& visit) {
    const double w = size.width / 2, h = size.height / 2, d = symbol + SymbolGap + 1;
    const double near[][2] = {{d + w, 0}, {-(d + w), 0}, {0, -(d + h)}, {0, d + h},
                              {w / 2, -(d + h)}, {-w / 2, -(d + h)}, {w / 2, d + h}, {-w / 2, d + h}};
    const auto tried = [&](double along, double down) {
        const Box box = TurnedBox(chart, star, along, down, size);
        return Distance(box.centre, star) <= StarNameReach && visit(box);
    };
    for (const auto& [along, down] : near)
        if (tried(along, down)) return true;
    constexpr int Rings = 5, Directions = 24;
    for (int ring = 0; ring < Rings; ++ring) {
        const double radius = d + h + (StarNameReach - d - h) * ring / (Rings - 1);
        for (int k = 0; k < Directions; ++k) {
            const double a = 2 * M_PI * k / Directions;
            if (tried(radius * std::cos(a), radius * std::sin(a))) return true;
        }
    }
    return false;
}

struct DrawnFigure {
    std::vector<std::pair<Vector, Vector>> lines;  // both ends on the disc
    bool mostlyOnDisc = false;
};

DrawnFigure DrawFigure(const LabelChart& chart, const StarTable& stars, const ConstellationName& constellation) {
    DrawnFigure figure;
    std::set<int> all, shown;
    for (const FigureSegment& s : constellation.figure) {
        const auto a = Projected(chart, stars[s.from - 1]);
        const auto b = Projected(chart, stars[s.to - 1]);
        all.insert({s.from, s.to});
        if (a) shown.insert(s.from);
        if (b) shown.insert(s.to);
        if (a && b) figure.lines.emplace_back(*a, *b);
    }
    figure.mostlyOnDisc = 2 * shown.size() > all.size();
    return figure;
}

// The places along the drawn lines: first the file's place (or, when that
// is off the disc, the middle of the line nearest the figure's middle), then
// points of the lines by their distance from it, each on the line and
// moved off it across the text by one and two heights.
bool FigurePlaces(const LabelChart& chart, const DrawnFigure& figure, std::optional<Vector> preferred, TextSize size,
                  const PlaceVisitor& visit) {
    if (figure.lines.empty()) return false;
    std::vector<Vector> points;
    for (const auto& [a, b] : figure.lines)
        for (const double t : {0.5, 0.3, 0.7, 0.1, 0.9}) points.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    Vector middle{};
    for (const Vector& p : points) middle = {middle.x + p.x / points.size(), middle.y + p.y / points.size()};
    const Vector start = preferred ? *preferred
                                   : *std::min_element(points.begin(), points.end(), [&](Vector p, Vector q) {
                                         return Distance(p, middle) < Distance(q, middle);
                                     });
    std::stable_sort(points.begin(), points.end(),
                     [&](Vector p, Vector q) { return Distance(p, start) < Distance(q, start); });
    if (preferred) points.insert(points.begin(), *preferred);
    // Across the line by up to three heights, along it by up to half the
    // text's length.
    const double step = size.height / 2 + NameGap, shift = size.width / 4;
    for (const Vector& p : points)
        for (const double down : {0.0, -step, step, -2 * step, 2 * step, -4 * step, 4 * step, -6 * step, 6 * step})
            for (const double along : {0.0, -shift, shift, -2 * shift, 2 * shift}) {
                const Box box = TurnedBox(chart, p, along, down, size);
                double nearest = INFINITY;
                for (const auto& [a, b] : figure.lines)
                    nearest = std::min(nearest, labels::SegmentDistance(box.centre, a, b));
                if (nearest <= ConstellationNameReach && visit(box)) return true;
            }
    // Then anywhere within reach of the lines: rings about the points.
    constexpr int Rings = 4, Directions = 16;
    for (const Vector& p : points)
        for (int ring = 1; ring <= Rings; ++ring)
            for (int k = 0; k < Directions; ++k) {
                const double a = 2 * M_PI * k / Directions, r = ConstellationNameReach * ring / Rings;
                const Box box = TurnedBox(chart, p, r * std::cos(a), r * std::sin(a), size);
                double nearest = INFINITY;
                for (const auto& [a, b] : figure.lines)
                    nearest = std::min(nearest, labels::SegmentDistance(box.centre, a, b));
                if (nearest <= ConstellationNameReach && visit(box)) return true;
            }
    return false;
}

// The layouts of a name: on one line, and a name of several words also
// on two, broken at the blank nearest its middle.
std::vector<std::string> Layouts(const std::string& name) {
    std::vector<std::string> layouts{name};
    std::size_t best = std::string::npos;
    for (std::size_t i = name.find(' '); i != std::string::npos; i = name.find(' ', i + 1))
        if (best == std::string::npos || std::abs(2.0 * i - name.size()) < std::abs(2.0 * best - name.size())) best = i;
    if (best != std::string::npos) layouts.push_back(name.substr(0, best) + "\n" + name.substr(best + 1));
    return layouts;
}

Wanted WithPlaces(PlacedName name, bool required, const MeasureName& measure, PlaceSource source) {
    std::vector<std::string> layouts = Layouts(name.name);
    std::vector<TextSize> sizes;
    for (const std::string& layout : layouts) sizes.push_back(measure(name.kind, layout));
    return {std::move(name), required, std::move(layouts), std::move(sizes), std::move(source)};
}

std::vector<Obstacle> Obstacles(const LabelChart& chart, const StarTable& stars, const NameTable& names) {
    std::vector<Obstacle> obstacles;
    std::set<int> named;
    for (const StarName& s : names.stars) named.insert(s.star);
    for (int i = 0; i < StarCount; ++i) {
        const long double magnitude = StarMagnitude(stars[i]);
        if (magnitude >= KeptClearMagnitude && !named.count(i + 1)) continue;
        if (const auto p = Drawn(chart, stars[i])) obstacles.push_back({*p, chart.starRadius(magnitude)});
    }
    for (const OtherObject& object : OtherObjects)
        if (const auto p = chart.project(object.rightAscensionHours * 15, object.declination))
            obstacles.push_back({Point(*p), chart.objectRadius});
    return obstacles;
}

std::vector<Wanted> StarsWanted(const LabelChart& chart, const StarTable& stars, const NameTable& names,
                                const MeasureName& measure) {
    std::vector<Wanted> wanted;
    for (const StarName& s : names.stars) {
        const StarRecord& star = stars[s.star - 1];
        const auto p = Drawn(chart, star);
        if (!p) continue;
        const double symbol = chart.starRadius(StarMagnitude(star));
        const Vector at = *p;
        wanted.push_back(WithPlaces(Unplaced(LabelKind::Star, s.name, s.star, -1), true, measure,
                                    [&chart, at, symbol](TextSize size, const PlaceVisitor& visit) {
                                        return StarPlaces(chart, at, symbol, size, visit);
                                    }));
    }
    std::stable_sort(wanted.begin(), wanted.end(), [&](const Wanted& a, const Wanted& b) {
        return stars[a.name.star - 1].magnitude < stars[b.name.star - 1].magnitude;
    });
    return wanted;
}

// The constellations with a drawn line: those mostly on the disc first,
// among them the smallest figures first, for they have the fewest places.
std::vector<Wanted> ConstellationsWanted(const LabelChart& chart, const StarTable& stars, const NameTable& names,
                                         const MeasureName& measure) {
    std::vector<std::pair<std::size_t, Wanted>> wanted;  // the figure's drawn lines, the name
    for (std::size_t i = 0; i < names.constellations.size(); ++i) {
        const ConstellationName& c = names.constellations[i];
        const DrawnFigure figure = DrawFigure(chart, stars, c);
        if (figure.lines.empty() && !figure.mostlyOnDisc) continue;
        std::optional<Vector> preferred;
        if (const auto p = chart.project(c.rightAscension, c.declination)) preferred = Point(*p);
        wanted.emplace_back(figure.lines.size(),
                            WithPlaces(Unplaced(LabelKind::Constellation, c.name, 0, static_cast<int>(i)),
                                       figure.mostlyOnDisc, measure,
                                       [&chart, figure, preferred](TextSize size, const PlaceVisitor& visit) {
                                           return FigurePlaces(chart, figure, preferred, size, visit);
                                       }));
        double& fromPole = wanted.back().second.fromPole;
        fromPole = INFINITY;
        for (const auto& [a, b] : figure.lines)
            fromPole = std::min({fromPole, Distance(a, chart.centre), Distance(b, chart.centre)});
    }
    std::stable_sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) {
        if (a.second.required != b.second.required) return a.second.required;
        return a.first < b.first;
    });
    std::vector<Wanted> sorted;
    for (auto& [lines, w] : wanted) sorted.push_back(std::move(w));
    return sorted;
}

void Put(Board& board, Wanted& w, const Place& place) {
    w.name.box = place.box;
    w.name.text = w.layouts[place.layout];
    board.placed.push_back(w.name);
}

bool PlaceFirstFree(Board& board, Wanted& w) {
    return ForEachPlace(w, [&](const Place& place) {
        if (Blocked(board, place.box) || !InTheWay(board, place.box).empty()) return false;
        Put(board, w, place);
        return true;
    });
}

// Moves the placed name to another of its own places that is free of
// everything and of `kept`; false, and nothing moved, when it has none.
bool MoveAside(Board& board, std::size_t index, const Wanted& owner, const Box& kept) {
    return ForEachPlace(owner, [&](const Place& move) {
        if (Meet(move.box, kept) || Blocked(board, move.box) || !InTheWay(board, move.box, index).empty())
            return false;
        board.placed[index].box = move.box;
        board.placed[index].text = owner.layouts[move.layout];
        return true;
    });
}

// A place of w held by at most two placed names, which move to other
// places of their own, free of everything and of w.
bool PlaceByMovingOthers(Board& board, Wanted& w, const std::vector<Wanted>& all) {
    const auto ownerOf = [&](const PlacedName& placed) -> const Wanted& {
        return *std::find_if(all.begin(), all.end(), [&](const Wanted& o) {
            return o.name.kind == placed.kind && o.name.star == placed.star &&
                   o.name.constellation == placed.constellation;
        });
    };
    // Each try may look at every place of the names in the way; the places
    // of w tried so are bounded, for a crowded chart has thousands.
    int tries = 0;
    return ForEachPlace(w, [&](const Place& place) {
        if (tries >= MaxRepairTries || Blocked(board, place.box)) return false;
        const std::vector<std::size_t> hits = InTheWay(board, place.box);
        if (hits.empty() || hits.size() > 2) return false;
        ++tries;
        std::vector<std::pair<Box, std::string>> before;
        for (const std::size_t index : hits) before.emplace_back(board.placed[index].box, board.placed[index].text);
        for (const std::size_t index : hits)
            if (!MoveAside(board, index, ownerOf(board.placed[index]), place.box)) {
                for (std::size_t i = 0; i < hits.size(); ++i)
                    std::tie(board.placed[hits[i]].box, board.placed[hits[i]].text) = before[i];
                return false;
            }
        Put(board, w, place);
        return true;
    });
}

NamePlacement PlaceInOrder(const LabelChart& chart, const ObstacleGrid& obstacles, std::vector<Wanted>& wanted) {
    Board board{chart, obstacles, {}};
    NamePlacement placement;
    // The names the chart must carry have every place before the others
    // take any.
    for (const bool required : {true, false}) {
        std::vector<Wanted*> left;
        for (Wanted& w : wanted)
            if (w.required == required && !PlaceFirstFree(board, w)) left.push_back(&w);
        for (Wanted* w : left)
            if (!PlaceByMovingOthers(board, *w, wanted) && required) placement.dropped.push_back(w->name.name);
    }
    placement.names = std::move(board.placed);
    return placement;
}

}  // namespace

NamePlacement PlaceNames(const LabelChart& chart, const StarTable& stars, const NameTable& names,
                         const MeasureName& measure) {
    const ObstacleGrid obstacles(Obstacles(chart, stars, names));
    std::vector<Wanted> wanted = StarsWanted(chart, stars, names, measure);
    std::vector<Wanted> constellations = ConstellationsWanted(chart, stars, names, measure);
    wanted.insert(wanted.end(), std::make_move_iterator(constellations.begin()),
                  std::make_move_iterator(constellations.end()));
    NamePlacement placement = PlaceInOrder(chart, obstacles, wanted);
    if (placement.dropped.empty()) return placement;
    // Where names were dropped, the crowd is mostly about the pole, where
    // a degree is fewest pixels: once more with the figures nearest to it
    // first, after the stars and before them, and the best of the three.
    for (const bool starsFirst : {true, false}) {
        std::stable_sort(wanted.begin(), wanted.end(), [starsFirst](const Wanted& a, const Wanted& b) {
            const auto rank = [starsFirst](const Wanted& w) {
                if (!w.required) return 2;
                return (w.name.kind == LabelKind::Star) == starsFirst ? 0 : 1;
            };
            if (rank(a) != rank(b)) return rank(a) < rank(b);
            return a.fromPole < b.fromPole;
        });
        NamePlacement again = PlaceInOrder(chart, obstacles, wanted);
        if (again.dropped.size() < placement.dropped.size()) placement = std::move(again);
        if (placement.dropped.empty()) break;
    }
    return placement;
}
