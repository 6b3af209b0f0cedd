// The kit's names of the constellations and the bright stars on the
// turnable view's disc image: set once per set into the image the view
// turns, so that they turn with the disc and a frame costs nothing more.
#pragma once

#include <vector>

#include "chart/star_chart.h"
#include "graphics/planisphere_compositor.h"
#include "stars/label_placer.h"

// The smallest height (pixels) of a line of a star's name on the screen;
// the constellations' names keep their ratio to it, as in the kit.
constexpr double ViewStarNameMinPixels = 9;

// Larger names crowd the disc, and the placer's search for free places
// grows steeply with them (seconds near the equator at a quarter more); on
// a view smaller still the names shrink with it.
constexpr double ViewNameMaxEnlargement = 1.1;

// How much larger than the kit's sizes scaled to the screen the view sets
// the names: 1 where the scaled sizes are readable, more on a small view,
// at most ViewNameMaxEnlargement (`scale`: view pixels per sheet pixel,
// positive).
double ViewNameEnlargement(double scale);

// Where a sheet point lies on the disc image of the parts (image pixels,
// continuous: pixel i spans [i, i + 1)); the sheet's coordinates name a
// pixel's middle, as the disc's centre does.
labels::Vector OnDiscImage(const PlanisphereParts& parts, const StarChart& chart, labels::Vector sheetPoint);

// Places the names for the view, in sheet pixels: the kit's placement
// where ViewNameEnlargement is 1, else a placement of the larger names.
// Reads "STERNE.DAT" and "NAMEN.TXT" as the kit does (MissingDataFile,
// StepError).
NamePlacement PlaceViewNames(const StarChart& chart, double scale);

// Draws the names into the disc image of parts, prepared for the chart,
// in the kit's colours and at the sizes PlaceViewNames placed them with.
void DrawViewNames(PlanisphereParts& parts, const StarChart& chart, const std::vector<PlacedName>& names);
