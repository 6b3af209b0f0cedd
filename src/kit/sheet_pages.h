// The images put into the laid-out kit: the sheets' and the instruction
// page's picture. cairo would hold each sheet as a full image and deflate
// it, and the picture too, at its one fixed level, which costs tens of
// megabytes and most of the kit's time; here each page of the PDF that cairo
// laid out gets its image as a ready stream (see sheet_image.h), drawn under
// the page's own marks and text.
#pragma once

#include <cstdint>
#include <vector>

#include "base/byte_sink.h"
#include "kit/sheet_image.h"

struct PlacedImage {
    int page = 0;  // from 0, in the laid-out PDF
    SheetImage image;
    // A sheet is shown pixel for pixel; the picture, scaled down, smoothed.
    bool smoothed = false;
    // The image's rectangle in points from the page's lower left corner.
    double leftPt = 0;
    double bottomPt = 0;
    double widthPt = 0;
    double heightPt = 0;
};

// Writes `layout` (a whole PDF) with the images into the sink; a refused
// write is left to the sink's owner to report. Throws std::runtime_error
// when the PDF cannot be read or changed, std::bad_alloc when memory runs
// out.
void InsertImages(const std::vector<std::uint8_t>& layout, const std::vector<PlacedImage>& images,
                  const ByteSink& sink);
