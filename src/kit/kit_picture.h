// The picture of the assembled planisphere on the instruction page: the
// saved sheets, cut out and stacked as the user will, with the star disc
// turned to a date and clock time.
#pragma once

#include <cairo.h>

#include <vector>

#include "chart/star_chart.h"
#include "graphics/packed_sheet.h"
#include "kit/kit_names.h"
#include "kit/sheet_image.h"
#include "stars/label_placer.h"

// A day of the year and a clock time on the cover's hour ring.
struct KitMoment {
    int day = 1;    // 1..31
    int month = 1;  // 1..12
    long double hours = 21;
};

// The current date at 21 o'clock.
KitMoment TonightAtNine();

// How wide the picture stands on the instruction page (points).
constexpr double PictureWidthPt = 92 * 72 / 25.4;

// The stacked base sheet, cover and pointer, a quarter of the sheets'
// size; the pointer lies over the date, the names on the disc show in the
// window. The cover is the one printed on film: it tints what lies under it,
// and the sky below the horizon is shaded as on the set chart. The caller
// destroys the surface.
cairo_surface_t* DrawAssembledPlanisphere(const StarChart& chart, const PackedSheet& base, const PackedSheet& pointer,
                                          const PackedSheet& cover, const KitMoment& moment, NameLayouts& layouts,
                                          const std::vector<PlacedName>& names);

// The picture as the pixel data of a PDF image, red, green, blue, deflated
// from its runs of one colour (run_deflate.h), which are long where the
// table and the parts' paper show: some ten times faster than zlib's
// deflate, for a stream half as large again. Throws std::bad_alloc when
// memory runs out.
SheetImage PictureImage(cairo_surface_t* picture);
