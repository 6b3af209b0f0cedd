// The sheets made small for the kit's picture of the assembled planisphere,
// straight from their runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <cairo.h>

#include "graphics/packed_sheet.h"

// Each picture pixel is the mean of PictureShrink x PictureShrink sheet pixels.
constexpr int PictureShrink = 4;

using ImageSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A new image surface; the sizes here are a sheet's and less, so memory is
// all that can fail, and that throws std::bad_alloc.
ImageSurface NewImageSurface(cairo_format_t format, int width, int height);

// Receives picture row `y` of a shrunk sheet: sheet.width / PictureShrink
// pixels, 0xFFRRGGBB, valid until the next row.
using ShrunkRowSink = std::function<void(int y, const std::uint32_t* pixels)>;

// The sheet reduced by PictureShrink in each direction, box-filtered, opaque,
// row by row from the top: the first `rowCount` picture rows (at most
// sheet.height / PictureShrink) go to `take` in turn. A sheet whose size is
// no multiple of PictureShrink leaves its last pixels out.
void ShrinkSheetRows(const PackedSheet& sheet, int rowCount, const ShrunkRowSink& take);

// The first `rowCount` rows of the shrunk sheet, all of them by default, as
// an image (ARGB32, alpha 255).
ImageSurface ShrinkSheet(const PackedSheet& sheet, int rowCount = -1);
