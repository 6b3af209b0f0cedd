// The rules of readable names on the star disc, checked on a placement
// with geometry of the test's own: no two names overlap, none covers a
// bright star, an object or the disc's edge, each faces the pole and lies
// within reach of its star or figure, and every name the chart should carry
// is there or reported as dropped.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "stars/label_chart.h"
#include "stars/label_placer.h"
#include "stars/star_catalogue.h"

namespace name_rules {

using labels::Vector;


using Corners = std::array<Vector, 4>;

inline Corners CornersOf(const labels::Box& b) {
    const double c = std::cos(b.angle), s = std::sin(b.angle);
    Corners corners;
    const double signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        const double u = signs[i][0] * b.halfWidth, v = signs[i][1] * b.halfHeight;
        corners[i] = {b.centre.x + u * c - v * s, b.centre.y + u * s + v * c};
    }
    return corners;
}

inline double Cross(Vector o, Vector a, Vector b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

inline bool Inside(const Corners& polygon, Vector p) {
    bool positive = false, negative = false;
    for (int i = 0; i < 4; ++i) {
        const double side = Cross(polygon[i], polygon[(i + 1) % 4], p);
        positive |= side > 0;
        negative |= side < 0;
    }
    return !(positive && negative);
}

inline bool EdgesCross(Vector a, Vector b, Vector c, Vector d) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

inline bool Overlap(const Corners& p, const Corners& q) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (EdgesCross(p[i], p[(i + 1) % 4], q[j], q[(j + 1) % 4])) return true;
    return Inside(p, q[0]) || Inside(q, p[0]);
}

inline double PointSegment(Vector p, Vector a, Vector b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
    const double t = length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// How far a point lies from the box's area (0 inside).
inline double DistanceToBox(const Corners& box, Vector p) {
    if (Inside(box, p)) return 0;
    double nearest = INFINITY;
    for (int i = 0; i < 4; ++i) nearest = std::min(nearest, PointSegment(p, box[i], box[(i + 1) % 4]));
    return nearest;
}

inline Vector At(SheetPoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

// Every rule of a readable chart, checked on the placer's output for the
// chart: every name it should carry among them, none dropped.
inline void CheckNamePlacement(const StarChart& sky, const NamePlacement& placement, const StarTable& stars,
                               const NameTable& names) {
    const LabelChart chart = ChartAsDrawn(sky);
    std::vector<Corners> boxes;
    for (const PlacedName& n : placement.names) boxes.push_back(CornersOf(n.box));

    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
                << placement.names[i].name << " on " << placement.names[j].name;

    // The symbols no name may cover.
    std::vector<std::pair<Vector, double>> symbols;
    for (const StarRecord& star : stars)
        if (StarMagnitude(star) < std::min(3.0L, sky.settings.limitingMagnitude) && OnDisc(sky, StarDeclination(star)))
            symbols.emplace_back(At(StarPoint(sky, star)), StarRadius(sky, StarMagnitude(star)));
    for (const OtherObject& o : OtherObjects)
        if (OnDisc(sky, o.declination))
            symbols.emplace_back(At(RotatedDiscPoint(sky, o.rightAscensionHours * 15, o.declination)), ObjectCircleRadius);

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const PlacedName& n = placement.names[i];
        SCOPED_TRACE(n.name);
        for (const Vector corner : boxes[i])
            EXPECT_LE(std::hypot(corner.x - chart.centre.x, corner.y - chart.centre.y), chart.radius);
        EXPECT_GT(n.box.halfWidth, 0);
        EXPECT_GT(n.box.halfHeight, 0);
        for (const auto& [centre, radius] : symbols) EXPECT_GE(DistanceToBox(boxes[i], centre), radius);
        // The top faces the pole: the text's up (sin a, -cos a) points to the centre.
        const double toPole = std::hypot(chart.centre.x - n.box.centre.x, chart.centre.y - n.box.centre.y);
        if (toPole > 1) {
            const double up = (std::sin(n.box.angle) * (chart.centre.x - n.box.centre.x) -
                               std::cos(n.box.angle) * (chart.centre.y - n.box.centre.y)) / toPole;
            EXPECT_GT(up, 0.9999);
        }
        if (n.kind == LabelKind::Star) {
            const StarRecord& star = stars[n.star - 1];
            const Vector at = At(StarPoint(sky, star));
            EXPECT_LE(std::hypot(at.x - n.box.centre.x, at.y - n.box.centre.y), 8 * 300 / 25.4);
            EXPECT_GE(DistanceToBox(boxes[i], at), StarRadius(sky, StarMagnitude(star)));
        } else {
            double nearest = INFINITY;
            for (const FigureSegment& s : names.constellations.at(n.constellation).figure) {
                const StarRecord &a = stars[s.from - 1], &b = stars[s.to - 1];
                if (OnDisc(sky, StarDeclination(a)) && OnDisc(sky, StarDeclination(b)))
                    nearest = std::min(nearest, PointSegment(n.box.centre, At(StarPoint(sky, a)), At(StarPoint(sky, b))));
            }
            EXPECT_LE(nearest, 10 * 300 / 25.4);
        }
    }

    // Required: every named star drawn on the disc, every constellation
    // with more than half of its figure's stars on it.
    std::multiset<std::string> shown, required;
    for (const PlacedName& n : placement.names) shown.insert(n.name);
    for (const StarName& s : names.stars)
        if (StarMagnitude(stars[s.star - 1]) < sky.settings.limitingMagnitude && OnDisc(sky, StarDeclination(stars[s.star - 1])))
            required.insert(s.name);
    // A figure whose lines all cross the edge shows nothing to name.
    for (const ConstellationName& c : names.constellations) {
        std::set<int> all, on;
        bool lineDrawn = false;
        for (const FigureSegment& s : c.figure) {
            for (const int star : {s.from, s.to}) {
                all.insert(star);
                if (OnDisc(sky, StarDeclination(stars[star - 1]))) on.insert(star);
            }
            lineDrawn |= on.count(s.from) && on.count(s.to);
        }
        if (2 * on.size() > all.size() && lineDrawn) required.insert(c.name);
    }
    for (const std::string& name : required) EXPECT_TRUE(shown.count(name)) << "missing: " << name;
    for (const std::string& name : placement.dropped) ADD_FAILURE() << "dropped: " << name;
}


}  // namespace name_rules
