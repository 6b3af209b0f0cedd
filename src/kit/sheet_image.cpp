#include "kit/sheet_image.h"

#include <unordered_map>
#include <utility>

#include "kit/run_deflate.h"

namespace {

constexpr std::size_t MaxIndexedColours = 256;

// The distinct colours in the order of first use and each run's index into
// them; both empty past 256 colours.
struct IndexedRuns {
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices;
};

IndexedRuns IndexRuns(const PackedSheet& sheet) {
    IndexedRuns indexed;
    indexed.indices.reserve(sheet.colours.size());
    std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
    for (const std::uint32_t colour : sheet.colours) {
        auto [place, added] = indexOf.try_emplace(colour, static_cast<std::uint8_t>(indexed.palette.size()));
        if (added) {
            if (indexed.palette.size() == MaxIndexedColours) return {};
            indexed.palette.push_back(colour);
        }
        indexed.indices.push_back(place->second);
    }
    return indexed;
}

}  // namespace

SheetImage EncodeSheetImage(const PackedSheet& sheet) {
    IndexedRuns indexed = IndexRuns(sheet);
    SheetImage image{sheet.width, sheet.height, std::move(indexed.palette), {}};
    // The runs follow each other row by row from the top, as the image's bytes do.
    image.deflated = DeflateRuns([&sheet, &indices = indexed.indices](const RunVisitor& visit) {
        for (std::size_t i = 0; i < sheet.colours.size(); ++i) {
            if (indices.empty()) {
                const std::uint32_t colour = sheet.colours[i];
                const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(colour >> 16),
                                             static_cast<std::uint8_t>(colour >> 8), static_cast<std::uint8_t>(colour)};
                visit(rgb, 3, sheet.lengths[i]);
            } else {
                visit(&indices[i], 1, sheet.lengths[i]);
            }
        }
    });
    return image;
}
