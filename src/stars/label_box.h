// A name's box on the sheet, turned about its centre, and how boxes meet
// each other, the star symbols and the disc's edge. Sheet pixels, y down.
#pragma once

namespace labels {

struct Vector {
    double x = 0;
    double y = 0;
};

struct Box {
    Vector centre;
    // How far the text is turned from upright, clockwise on the sheet, in
    // radians (cairo's sense of rotation): 0 reads left to right with its
    // top up.
    double angle = 0;
    double halfWidth = 0;   // along the line of text
    double halfHeight = 0;  // across it
    // The reading direction and the direction from the text's top down,
    // unit vectors that follow from the angle.
    Vector across{1, 0};
    Vector down{0, 1};
};

Box MakeBox(Vector centre, double angle, double halfWidth, double halfHeight);
// The same box turned to another angle.
void TurnBox(Box& box, double angle);
// The sheet point at (along, down) in the box's own frame about its centre.
Vector BoxPoint(const Box& box, double along, double down);

// The turn whose top faces `pole` from `at` (radians, as Box::angle);
// upright at the pole itself.
double AngleFacing(Vector at, Vector pole);

// Whether two boxes come closer than `gap` pixels (separating axes).
bool BoxesMeet(const Box& a, const Box& b, double gap);
// Whether the box comes closer than `radius` to the point.
bool BoxMeetsDisc(const Box& box, Vector point, double radius);
// Whether all of the box lies inside the circle.
bool BoxInsideCircle(const Box& box, Vector centre, double radius);
// The distance from a point to the segment a-b.
double SegmentDistance(Vector point, Vector a, Vector b);

}  // namespace labels
