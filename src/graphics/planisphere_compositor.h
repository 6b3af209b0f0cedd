// The turnable planisphere on the screen: the star disc of a base sheet
// turned by an angle under the cover sheet, as the printed parts look when
// stacked, at the size of a window.
//
// Both sheets are shrunk once per set, by area average: the disc into an
// image of its own, the cover into its colours weighted by how much of each
// window pixel its paper covers (the cut-out horizon window and all beyond
// its outer circle let the disc show). A frame then only resamples the disc,
// bilinearly, where the cover lets it show; everything else of the frame is
// painted once and stays.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/canvas.h"

// Where the parts lie on the sheets (sheet pixels) and what is cut off.
struct PlanisphereLayout {
    double centerX = 0;     // the common centre of disc and cover
    double centerY = 0;
    double discRadius = 0;  // the base sheet is cut along this circle
    std::uint32_t tableColour = 0;  // 0x00BBGGRR, seen where no part lies
};

// The cover's paper at full sheet size: 1 where it stays, 0 where it is
// cut away; row-major, the sheet's size.
using CoverPaper = std::vector<std::uint8_t>;

// A run of frame pixels in which the disc shows through, at least partly.
struct DiscSpan {
    int y = 0;
    int x = 0;
    int length = 0;
    std::size_t firstPixel = 0;  // into PlanisphereParts::spanCover
};

// The parts as prepared for one window size.
struct PlanisphereParts {
    int frameWidth = 0;
    int frameHeight = 0;
    double frameCenterX = 0;  // the disc centre in the frame (pixels)
    double frameCenterY = 0;
    double scale = 0;         // frame pixels per sheet pixel, at most 1
    // The base sheet shrunk, unturned, beyond its cut the table colour:
    // a square of discSize pixels around the centre.
    int discSize = 0;
    std::vector<std::uint32_t> disc;
    // The frame without the disc: the cover over the table, painted once.
    std::vector<std::uint32_t> still;
    std::vector<DiscSpan> spans;
    // Per span pixel the cover's colour already weighted by its paper
    // (bits 0..23, 0x00BBGGRR) and the share of the disc that shows through
    // (bits 24..31, 0 to 255).
    std::vector<std::uint32_t> spanCover;
};

// Prepares the parts for a frame of frameWidth x frameHeight pixels; the
// sheets are shrunk to fit it, their disc centre in the frame's middle.
// `base` and `cover` are sheets of the same size; `paper` is the cover's.
PlanisphereParts PreparePlanisphere(const Canvas& base, const Canvas& cover, const CoverPaper& paper,
                                    const PlanisphereLayout& layout, int frameWidth, int frameHeight);

// Sizes the frame and paints what never turns. Once per set and frame size.
void PaintStillParts(const PlanisphereParts& parts, Canvas& frame);

// Draws the disc turned by `degrees` (counter-clockwise on the screen for
// positive angles; any value, whole turns change nothing) into a frame
// painted by PaintStillParts. It allocates nothing.
void ComposeTurnedDisc(const PlanisphereParts& parts, long double degrees, Canvas& frame);
