/*
 * Geometry of turned boxes, worked out in each box's own frame. TurnBox derives the unit vectors
 * across and down from the angle, and the tests project onto them, so an angle set without it
 * would leave the tests using the old direction.
 */
#include "stars/label_box.h"

#include <algorithm>
#include <cmath>

namespace labels {

namespace {

double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }
Vector Minus(Vector a, Vector b) { return {a.x - b.x, a.y - b.y}; }

// Half the box's extent along the unit direction d.
double Reach(const Box& box, Vector d) {
    // An upright box of half sizes 40 and 10 reaches 0.6 * 40 + 0.8 * 10 = 32 along (0.6, 0.8).
    return box.halfWidth * std::fabs(Dot(box.across, d)) + box.halfHeight * std::fabs(Dot(box.down, d));
}

}  // namespace

Box MakeBox(Vector centre, double angle, double halfWidth, double halfHeight) {
    Box box{centre, 0, halfWidth, halfHeight};
    TurnBox(box, angle);
    return box;
}

void TurnBox(Box& box, double angle) {
    box.angle = angle;
    box.across = {std::cos(angle), std::sin(angle)};
    box.down = {-box.across.y, box.across.x};
}

Vector BoxPoint(const Box& box, double along, double down) {
    const Vector a = box.across, d = box.down;
    return {box.centre.x + along * a.x + down * d.x, box.centre.y + along * a.y + down * d.y};
}

double AngleFacing(Vector at, Vector pole) {
    const Vector up = Minus(pole, at);
    if (up.x == 0 && up.y == 0) return 0;
    // Turned by a, the top (0, -1) points to (sin a, -cos a).
    return std::atan2(up.x, -up.y);
}

bool BoxesMeet(const Box& a, const Box& b, double gap) {
    const Vector between = Minus(b.centre, a.centre);
    // One axis on which the centres lie far enough apart proves the boxes separate. Exactly `gap`
    // apart does not count as meeting.
    for (const Vector axis : {a.across, a.down, b.across, b.down})
        if (std::fabs(Dot(between, axis)) >= Reach(a, axis) + Reach(b, axis) + gap) return false;
    return true;
}

bool BoxMeetsDisc(const Box& box, Vector point, double radius) {
    const Vector offset = Minus(point, box.centre);
    // Clamping the offset gives the box's point nearest the disc's centre. With half sizes 40 and
    // 10, an offset of (43, 14) becomes (40, 10), which is 5 away: a radius of 6 meets, one of 5
    // does not.
    const double along = std::clamp(Dot(offset, box.across), -box.halfWidth, box.halfWidth);
    const double down = std::clamp(Dot(offset, box.down), -box.halfHeight, box.halfHeight);
    const Vector nearest = BoxPoint(box, along, down);
    const Vector gap = Minus(point, nearest);
    return Dot(gap, gap) < radius * radius;
}

bool BoxInsideCircle(const Box& box, Vector centre, double radius) {
    // A circle is convex, so the box lies inside when its four corners do.
    for (const double along : {-box.halfWidth, box.halfWidth})
        for (const double down : {-box.halfHeight, box.halfHeight}) {
            const Vector out = Minus(BoxPoint(box, along, down), centre);
            if (Dot(out, out) > radius * radius) return false;
        }
    return true;
}

double SegmentDistance(Vector point, Vector a, Vector b) {
    const Vector ab = Minus(b, a);
    const double length = Dot(ab, ab);
    // `length` is the squared length. A segment of no length takes t = 0, which avoids dividing by
    // zero and measures to a.
    const double t = length == 0 ? 0 : std::clamp(Dot(Minus(point, a), ab) / length, 0.0, 1.0);
    const Vector gap{point.x - (a.x + t * ab.x), point.y - (a.y + t * ab.y)};
    return std::sqrt(Dot(gap, gap));
}

}  // namespace labels
