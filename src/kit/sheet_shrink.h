// The sheets made small for the kit's picture of the assembled planisphere,
// straight from their runs.
#pragma once

#include <memory>

#include <cairo.h>

#include "graphics/packed_sheet.h"

// Each picture pixel is the mean of PictureShrink x PictureShrink sheet pixels.
constexpr int PictureShrink = 4;

using ImageSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A new image surface; the sizes here are a sheet's and less, so memory is
// all that can fail, and that throws std::bad_alloc.
ImageSurface NewImageSurface(cairo_format_t format, int width, int height);

// The sheet reduced by PictureShrink in each direction, box-filtered, opaque
// (ARGB32, alpha 255). A sheet whose size is no multiple of PictureShrink
// leaves its last pixels out.
ImageSurface ShrinkSheet(const PackedSheet& sheet);
