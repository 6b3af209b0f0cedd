#include "stars/label_placer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "stars/label_grid.h"
#include "stars/label_places.h"

namespace {

using labels::Box;
using labels::Vector;

// How many times the names without a free place may push others aside
// before the best arrangement found so far is kept.
constexpr int MaxRepairSteps = 3000;
// A name that finds no free place is that much harder to push aside
// afterwards; a name the chart need not carry is easy to push aside.
constexpr double HardnessStep = 1;
constexpr double OptionalWeight = 0.05;
// How many steps a name pushed aside may not push back the one that
// pushed it.
constexpr int TabuSteps = 12;
// How many of the lightest places a name looks at more closely, and how
// much of its weight a name in the way counts when it has room elsewhere.
constexpr std::size_t LookAhead = 24;
constexpr double MovableShare = 0.1;

// The cells of the grids of the symbols and of the names, about their size.
constexpr double ObstacleCell = 32;
constexpr double NameCell = 128;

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
using PlaceSource = std::function<bool(TextSize, const labels::PlaceVisitor&)>;

// A name to place, with the places of each of its layouts; they are made
// as they are tried, for most names take one of their first.
struct Wanted {
    PlacedName name;
    bool required = false;
    std::vector<std::string> layouts;
    std::vector<TextSize> sizes;
    PlaceSource source;
    // Every place of every layout clear of the symbols and the edge, made
    // when the name first has to push others aside.
    std::optional<std::vector<Place>> clear;
    double fromPole = 0;  // how near the pole its star or figure comes
};

// std::hypot guards against overflow that sheet pixels never come near, at
// several times the cost: these run for every pair of boxes compared.
double Diagonal(const Box& box) { return std::sqrt(box.halfWidth * box.halfWidth + box.halfHeight * box.halfHeight); }

double Distance(Vector a, Vector b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

// The symbols no name may cover, filed by where they are.
class ObstacleGrid {
public:
    explicit ObstacleGrid(std::vector<Obstacle> obstacles) : obstacles_(std::move(obstacles)) {
        for (std::size_t i = 0; i < obstacles_.size(); ++i)
            grid_.Insert(i, obstacles_[i].centre, obstacles_[i].radius + labels::SymbolGap);
    }

    // Whether an obstacle comes into the box or within SymbolGap of it.
    bool Meets(const Box& box) const {
        for (const std::size_t i : grid_.Near(box.centre, Diagonal(box)))
            if (labels::BoxMeetsDisc(box, obstacles_[i].centre, obstacles_[i].radius + labels::SymbolGap)) return true;
        return false;
    }

private:
    std::vector<Obstacle> obstacles_;
    labels::CellGrid grid_{ObstacleCell};
};

// The names placed so far: each wanted name's place, if it has one, and
// the placed ones filed by where they are.
struct Board {
    const LabelChart& chart;
    const ObstacleGrid& obstacles;
    std::vector<Wanted>& wanted;
    std::vector<std::optional<Place>> placed;
    labels::CellGrid grid{NameCell};
};

bool Blocked(const Board& board, const Box& box) {
    return !labels::BoxInsideCircle(box, board.chart.centre, board.chart.radius - labels::EdgeGap) ||
           board.obstacles.Meets(box);
}

bool Meet(const Box& a, const Box& b) {
    const double dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y;
    const double reach = Diagonal(a) + Diagonal(b) + labels::NameGap;
    return dx * dx + dy * dy < reach * reach && labels::BoxesMeet(a, b, labels::NameGap);
}

// The placed names the box would meet, by their index in board.wanted.
std::vector<std::size_t> InTheWay(const Board& board, const Box& box) {
    std::vector<std::size_t> hits;
    for (const std::size_t i : board.grid.Near(box.centre, Diagonal(box) + labels::NameGap))
        if (Meet(box, board.placed[i]->box)) hits.push_back(i);
    return hits;
}

// Whether the box meets no placed name; `ignored` does not count.
bool Free(const Board& board, const Box& box, std::size_t ignored = SIZE_MAX) {
    for (const std::size_t i : board.grid.Near(box.centre, Diagonal(box) + labels::NameGap))
        if (i != ignored && Meet(box, board.placed[i]->box)) return false;
    return true;
}

void Put(Board& board, std::size_t i, const Place& place) {
    board.placed[i] = place;
    board.grid.Insert(i, place.box.centre, Diagonal(place.box));
}

void Lift(Board& board, std::size_t i) {
    board.grid.Remove(i, board.placed[i]->box.centre, Diagonal(board.placed[i]->box));
    board.placed[i].reset();
}

// Visits the places of every layout of the name, the first layout's first.
bool ForEachPlace(const Wanted& w, const std::function<bool(const Place&)>& visit) {
    for (std::size_t layout = 0; layout < w.layouts.size(); ++layout)
        if (w.source(w.sizes[layout], [&](const Box& box) { return visit({box, layout}); })) return true;
    return false;
}

const std::vector<Place>& ClearPlaces(const Board& board, Wanted& w) {
    if (!w.clear) {
        w.clear.emplace();
        ForEachPlace(w, [&](const Place& place) {
            if (!Blocked(board, place.box)) w.clear->push_back(place);
            return false;
        });
    }
    return *w.clear;
}

bool PlaceFirstFree(Board& board, std::size_t i) {
    Wanted& w = board.wanted[i];
    if (w.clear) {
        for (const Place& place : *w.clear)
            if (Free(board, place.box)) {
                Put(board, i, place);
                return true;
            }
        return false;
    }
    return ForEachPlace(w, [&](const Place& place) {
        if (Blocked(board, place.box) || !Free(board, place.box)) return false;
        Put(board, i, place);
        return true;
    });
}

// The free places of the placed name v, as if it were not there.
std::vector<const Place*> RoomOf(Board& board, std::size_t v) {
    std::vector<const Place*> room;
    for (const Place& place : ClearPlaces(board, board.wanted[v]))
        if (Free(board, place.box, v)) room.push_back(&place);
    return room;
}

std::size_t Missing(const Board& board) {
    std::size_t missing = 0;
    for (std::size_t i = 0; i < board.wanted.size(); ++i) missing += board.wanted[i].required && !board.placed[i];
    return missing;
}

// The names the chart must carry that found no free place push others
// aside: each takes the place whose names in the way weigh least, and those
// look for a free place or push on in turn. A name that had to push grows
// harder to push, so the crowd settles on the names with room elsewhere.
// The arrangement with the fewest required names missing is kept.
void PushAside(Board& board, std::deque<std::size_t> waiting) {
    const std::size_t count = board.wanted.size();
    std::vector<double> weight(count);
    for (std::size_t i = 0; i < count; ++i) weight[i] = board.wanted[i].required ? 1 : OptionalWeight;
    std::vector<std::size_t> pushedBy(count, SIZE_MAX);
    std::vector<int> pushedAt(count, 0);
    std::vector<std::optional<Place>> best = board.placed;
    std::size_t fewest = Missing(board);
    for (int step = 1; step <= MaxRepairSteps && !waiting.empty() && fewest > 0; ++step) {
        const std::size_t u = waiting.front();
        waiting.pop_front();
        if (board.placed[u]) continue;
        if (PlaceFirstFree(board, u)) continue;
        if (!board.wanted[u].required) continue;  // the chart can do without it
        weight[u] += HardnessStep;
        const std::vector<Place>& places = ClearPlaces(board, board.wanted[u]);
        // The places by what the names in their way weigh, a later place a
        // little more, so that the nearer of equals wins.
        std::vector<std::pair<double, std::size_t>> ranked;
        const std::size_t tabu = step - pushedAt[u] < TabuSteps ? pushedBy[u] : SIZE_MAX;
        for (std::size_t k = 0; k < places.size(); ++k) {
            const Box& box = places[k].box;
            double cost = 1e-6 * static_cast<double>(k);
            for (const std::size_t v : board.grid.Near(box.centre, Diagonal(box) + labels::NameGap))
                if (Meet(box, board.placed[v]->box)) {
                    // It does not push straight back the name that pushed it.
                    if (v == tabu) cost = INFINITY;
                    cost += weight[v];
                }
            if (cost < INFINITY) ranked.emplace_back(cost, k);
        }
        const std::size_t looked = std::min(ranked.size(), LookAhead);
        std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(looked), ranked.end());
        // Of the lightest, the one whose names in the way have free places
        // to go to, beside it, weighs less.
        std::vector<std::optional<std::vector<const Place*>>> room(count);
        const auto hasRoomBeside = [&](std::size_t v, const Box& kept) {
            if (!room[v]) room[v] = RoomOf(board, v);
            return std::any_of(room[v]->begin(), room[v]->end(), [&](const Place* p) { return !Meet(p->box, kept); });
        };
        const Place* chosen = nullptr;
        double lowest = INFINITY;
        for (std::size_t r = 0; r < looked; ++r) {
            const Place& place = places[ranked[r].second];
            double cost = 1e-6 * static_cast<double>(ranked[r].second);
            for (const std::size_t v : InTheWay(board, place.box))
                cost += weight[v] * (hasRoomBeside(v, place.box) ? MovableShare : 1);
            if (cost < lowest) {
                lowest = cost;
                chosen = &place;
            }
        }
        if (!chosen) {
            // Each of its places pushes straight back: it waits its turn
            // again, unless it has no place clear of the symbols at all.
            if (!places.empty()) waiting.push_back(u);
            continue;
        }
        const std::vector<std::size_t> pushed = InTheWay(board, chosen->box);
        for (const std::size_t v : pushed) {
            Lift(board, v);
            pushedBy[v] = u;
            pushedAt[v] = step;
        }
        Put(board, u, *chosen);
        for (const std::size_t v : pushed)
            if (!PlaceFirstFree(board, v)) waiting.push_back(v);
        if (const std::size_t missing = Missing(board); missing < fewest) {
            fewest = missing;
            best = board.placed;
        }
    }
    if (Missing(board) > fewest) {
        for (std::size_t i = 0; i < count; ++i)
            if (board.placed[i]) Lift(board, i);
        for (std::size_t i = 0; i < count; ++i)
            if (best[i]) Put(board, i, *best[i]);
    }
    // The names the chart can do without, where they still find room.
    for (std::size_t i = 0; i < count; ++i)
        if (!board.placed[i]) PlaceFirstFree(board, i);
}

PlacedName Unplaced(LabelKind kind, const std::string& text, int star, int constellation) {
    PlacedName name;
    name.kind = kind;
    name.name = text;
    name.star = star;
    name.constellation = constellation;
    return name;
}

Vector Point(SheetPoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

// Where the star's symbol is, if it is drawn.
std::optional<Vector> Drawn(const LabelChart& chart, const StarRecord& star) {
    if (StarMagnitude(star) >= chart.limitingMagnitude) return std::nullopt;
    return labels::Projected(chart, star);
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
    return {std::move(name), required, std::move(layouts), std::move(sizes), std::move(source), std::nullopt, 0};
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
                                    [&chart, at, symbol](TextSize size, const labels::PlaceVisitor& visit) {
                                        return labels::StarPlaces(chart, at, symbol, size, visit);
                                    }));
        wanted.back().fromPole = Distance(at, chart.centre);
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
        const labels::DrawnFigure figure = labels::DrawFigure(chart, stars, c);
        if (figure.lines.empty()) continue;
        std::optional<Vector> preferred;
        if (const auto p = chart.project(c.rightAscension, c.declination)) preferred = Point(*p);
        wanted.emplace_back(figure.lines.size(),
                            WithPlaces(Unplaced(LabelKind::Constellation, c.name, 0, static_cast<int>(i)),
                                       figure.mostlyOnDisc, measure,
                                       [&chart, figure, preferred](TextSize size, const labels::PlaceVisitor& visit) {
                                           return labels::FigurePlaces(chart, figure, preferred, size, visit);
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

// The names placed in the order given: each at its first free place, then
// those the chart must carry that found none pushing others aside.
NamePlacement PlaceInOrder(const LabelChart& chart, const ObstacleGrid& obstacles, std::vector<Wanted>& wanted) {
    Board board{chart, obstacles, wanted, std::vector<std::optional<Place>>(wanted.size())};
    // The names the chart must carry have every place before the others
    // take any.
    std::deque<std::size_t> waiting;
    for (const bool required : {true, false})
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (wanted[i].required == required && !PlaceFirstFree(board, i) && required) waiting.push_back(i);
    if (!waiting.empty()) PushAside(board, std::move(waiting));
    NamePlacement placement;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (board.placed[i]) {
            PlacedName name = wanted[i].name;
            name.box = board.placed[i]->box;
            name.text = wanted[i].layouts[board.placed[i]->layout];
            placement.names.push_back(std::move(name));
        } else if (wanted[i].required) {
            placement.dropped.push_back(wanted[i].name.name);
        }
    }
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
    // Where names were dropped, the crowd is mostly about the pole, where
    // a degree is fewest pixels: once more with the names nearest to it
    // first, the stars before the figures and after them, and the best of
    // the three.
    for (const bool starsFirst : {true, false}) {
        if (placement.dropped.empty()) break;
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
    }
    return placement;
}
