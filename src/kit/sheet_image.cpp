#include "kit/sheet_image.h"

#include <algorithm>
#include <array>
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

// The colours' indices, each found where its hash puts it or in a slot
// after: with at most 256 colours in 1024 slots the search is short.
class ColourIndex {
public:
    // The colour's index, the next one when it is new.
    std::uint32_t IndexOf(std::uint32_t colour) {
        std::size_t slot = (colour * 0x9E3779B1u) >> (32 - SlotBits);
        while (slots_[slot].used && slots_[slot].colour != colour) slot = (slot + 1) % slots_.size();
        if (!slots_[slot].used) slots_[slot] = {colour, count_++, true};
        return slots_[slot].index;
    }

private:
    static constexpr int SlotBits = 10;
    struct Slot {
        std::uint32_t colour = 0;
        std::uint32_t index = 0;
        bool used = false;
    };
    std::array<Slot, std::size_t{1} << SlotBits> slots_{};
    std::uint32_t count_ = 0;
};

IndexedRuns IndexRuns(const PackedSheet& sheet) {
    IndexedRuns indexed;
    indexed.indices.resize(sheet.colours.size());
    ColourIndex colours;
    for (std::size_t run = 0; run < sheet.colours.size(); ++run) {
        const std::uint32_t index = colours.IndexOf(sheet.colours[run]);
        if (index == indexed.palette.size()) {
            if (index == MaxIndexedColours) return {};
            indexed.palette.push_back(sheet.colours[run]);
        }
        indexed.indices[run] = index;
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
