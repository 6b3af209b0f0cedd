#include "kit/sheet_image.h"

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace {

constexpr std::size_t MaxIndexedColours = 256;

// The distinct colours in the order of first use; empty past 256 of them.
std::vector<std::uint32_t> SheetPalette(const KeptSheet& sheet) {
    std::vector<std::uint32_t> palette;
    for (const std::uint32_t colour : sheet.colours) {
        if (std::find(palette.begin(), palette.end(), colour) != palette.end()) continue;
        if (palette.size() == MaxIndexedColours) return {};
        palette.push_back(colour);
    }
    return palette;
}

// One row's bytes: palette indices, or red, green, blue for each pixel.
void FillRow(const RowRuns& runs, const std::vector<std::uint32_t>& palette, std::vector<std::uint8_t>& row) {
    std::uint8_t* out = row.data();
    for (std::size_t i = 0; i < runs.count; ++i) {
        const std::uint32_t colour = runs.colours[i];
        if (palette.empty()) {
            const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                                         static_cast<std::uint8_t>(colour)};
            for (std::uint32_t n = 0; n < runs.lengths[i]; ++n) out = std::copy(rgb, rgb + 3, out);
        } else {
            const auto index = static_cast<std::uint8_t>(std::find(palette.begin(), palette.end(), colour) - palette.begin());
            out = std::fill_n(out, runs.lengths[i], index);
        }
    }
}

struct DeflateEnd {
    void operator()(z_stream* stream) const { deflateEnd(stream); }
};

// Deflate's run-length mode: a sheet is long runs of few colours, and this
// packs them within a fifth of the best level at a twentieth of its time.
void StartDeflate(z_stream& stream) {
    const int status = deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE);
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    if (status != Z_OK) throw std::runtime_error("zlib: deflateInit2 " + std::to_string(status));
}

void Deflate(z_stream& stream, const std::vector<std::uint8_t>& bytes, bool last, std::string& out) {
    stream.next_in = const_cast<std::uint8_t*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    for (;;) {
        std::uint8_t chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        const int status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
        if (status == Z_STREAM_ERROR) throw std::runtime_error("zlib: deflate " + std::to_string(status));
        out.append(reinterpret_cast<const char*>(chunk), sizeof chunk - stream.avail_out);
        // Done when the stream has ended, or else when deflate left room:
        // it has taken all the input then.
        if (last ? status == Z_STREAM_END : stream.avail_out != 0) return;
    }
}

}  // namespace

SheetImage EncodeSheetImage(const KeptSheet& sheet) {
    SheetImage image{sheet.width, sheet.height, SheetPalette(sheet), {}};
    std::vector<std::uint8_t> row(static_cast<std::size_t>(sheet.width) * (image.palette.empty() ? 3 : 1));
    z_stream stream{};
    StartDeflate(stream);
    const std::unique_ptr<z_stream, DeflateEnd> ending(&stream);
    KeptSheetRows rows(sheet);
    for (int y = 0; y < sheet.height; ++y) {
        FillRow(rows.NextRowRuns(), image.palette, row);
        Deflate(stream, row, false, image.deflated);
    }
    Deflate(stream, {}, true, image.deflated);
    return image;
}
