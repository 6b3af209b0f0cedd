#include "kit/sheet_image.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "kit/run_deflate.h"

namespace {

constexpr std::size_t MaxIndexedColours = 256;

// The distinct colours in the order of first use and each run's index into
// them; both empty past 256 colours.
struct IndexedRuns {
    std::vector<std::uint32_t> palette;
    std::vector<std::uint32_t> indices;
};

IndexedRuns IndexRuns(const PackedSheet& sheet) {
    IndexedRuns indexed;
    indexed.indices.reserve(sheet.colours.size());
    std::unordered_map<std::uint32_t, std::uint32_t> indexOf;
    for (const std::uint32_t colour : sheet.colours) {
        auto [place, added] = indexOf.try_emplace(colour, static_cast<std::uint32_t>(indexed.palette.size()));
        if (added) {
            if (indexed.palette.size() == MaxIndexedColours) return {};
            indexed.palette.push_back(colour);
        }
        indexed.indices.push_back(place->second);
    }
    return indexed;
}

std::vector<std::uint32_t> RedGreenBlue(const std::vector<std::uint32_t>& colours) {
    std::vector<std::uint32_t> patterns(colours.size());
    std::transform(colours.begin(), colours.end(), patterns.begin(), RedGreenBluePattern);
    return patterns;
}

}  // namespace

SheetImage EncodeSheetImage(const PackedSheet& sheet) {
    IndexedRuns indexed = IndexRuns(sheet);
    SheetImage image{sheet.width, sheet.height, std::move(indexed.palette), {}};
    // The runs follow each other row by row from the top, as the image's bytes do.
    image.deflated = image.palette.empty() ? DeflateRuns(3, RedGreenBlue(sheet.colours), sheet.lengths)
                                           : DeflateRuns(1, indexed.indices, sheet.lengths);
    return image;
}
