// The sheets' images put into the laid-out kit. cairo would hold each sheet
// as a full image and deflate it at its one fixed level, which costs tens of
// megabytes and most of the kit's time; here each sheet page of the PDF that
// cairo laid out gets its image as a ready stream (see sheet_image.h), drawn
// under the page's own marks and label.
#pragma once

#include <cstdint>
#include <vector>

#include "base/byte_sink.h"
#include "kit/kept_sheet.h"

struct PlacedSheet {
    int page = 0;  // from 0, in the laid-out PDF
    const KeptSheet* sheet = nullptr;
    // The image's rectangle in points from the page's lower left corner.
    double leftPt = 0;
    double bottomPt = 0;
    double widthPt = 0;
    double heightPt = 0;
};

// Writes `layout` (a whole PDF) with the sheets' images into the sink; a
// refused write is left to the sink's owner to report. Throws
// std::runtime_error when the PDF cannot be read or changed, std::bad_alloc
// when memory runs out.
void InsertSheetImages(const std::vector<std::uint8_t>& layout, const std::vector<PlacedSheet>& sheets,
                       const ByteSink& sink);
