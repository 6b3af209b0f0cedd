#include "graphics/bmp_export.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::int32_t PixelsPerMetre = 11811;  // 300 dpi: every sheet prints at true scale

void Put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t v) {
    Put16(p, v);
    Put16(p + 2, v >> 16);
}

std::uint32_t RowBytes(int width) { return (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u; }

constexpr std::size_t HeadersSize = FileHeaderSize + InfoHeaderSize;

// Rows are written some hundred kilobytes at a time: few calls, and a buffer
// that stays in the cache instead of a copy of the whole file.
constexpr std::size_t ChunkBytes = 1 << 19;

void PutHeaders(std::uint8_t* p, int width, int height) {
    const std::uint32_t imageSize = RowBytes(width) * static_cast<std::uint32_t>(height);
    p[0] = 'B';
    p[1] = 'M';
    Put32(p + 2, HeadersSize + imageSize);
    Put32(p + 6, 0);
    Put32(p + 10, HeadersSize);  // bytes before the pixels
    std::uint8_t* info = p + FileHeaderSize;
    std::memset(info, 0, InfoHeaderSize);
    Put32(info, InfoHeaderSize);
    Put32(info + 4, static_cast<std::uint32_t>(width));
    Put32(info + 8, static_cast<std::uint32_t>(height));  // positive: bottom row first
    Put16(info + 12, 1);                                  // planes
    Put16(info + 14, 24);                                 // bits per pixel
    Put32(info + 20, imageSize);
    Put32(info + 24, PixelsPerMetre);
    Put32(info + 28, PixelsPerMetre);
}

// A run of one colour (0x00RRGGBB) as blue, green, red from q on, four
// pixels a store: sixteen bytes of the colour's twelve-byte pattern, the four
// beyond it the next pixels' own. A store may reach up to thirteen bytes
// past the run; what follows in the row (or the row's padding, or the next
// row) is written after it and covers them.
void PutRun(std::uint8_t* q, std::uint32_t colour, std::uint32_t length) {
    const std::uint32_t c = colour & 0xFFFFFFu;  // in memory B, G, R
    const std::uint32_t pattern[4] = {c | c << 24, c >> 8 | c << 16, c >> 16 | c << 8, c | c << 24};
    for (std::uint32_t x = 0; x < length; x += 4, q += 12) std::memcpy(q, pattern, sizeof pattern);
}

// Room past a row for PutRun's last store.
constexpr std::size_t RunOverreach = 16;

// One row blue-green-red, padded with zeros to four bytes.
void PutRow(std::uint8_t* q, const RowRuns& row, int width) {
    std::size_t x = 0;
    for (std::size_t i = 0; i < row.count; ++i) {
        PutRun(q + 3 * x, row.colours[i], row.lengths[i]);
        x += row.lengths[i];
    }
    const std::size_t written = 3 * static_cast<std::size_t>(x);
    std::memset(q + written, 0, RowBytes(width) - written);
}

}  // namespace

bool EncodeBmp(const PackedSheet& sheet, const ByteSink& sink) {
    if (!PackedSheetIsWhole(sheet)) return false;
    // The rows' runs, for writing them bottom-up.
    std::vector<RowRuns> rows;
    rows.reserve(static_cast<std::size_t>(sheet.height));
    PackedSheetRows reader(sheet);
    for (int y = 0; y < sheet.height; ++y) rows.push_back(reader.NextRowRuns());
    std::uint8_t headers[HeadersSize];
    PutHeaders(headers, sheet.width, sheet.height);
    if (!SinkWrite(sink, headers, HeadersSize)) return false;
    const std::size_t rowBytes = RowBytes(sheet.width);
    const int rowsPerChunk = static_cast<int>(std::max<std::size_t>(1, ChunkBytes / std::max<std::size_t>(rowBytes, 1)));
    std::vector<std::uint8_t> chunk(rowBytes * rowsPerChunk + RunOverreach);
    for (int y = sheet.height - 1; y >= 0;) {
        std::uint8_t* q = chunk.data();
        for (int r = 0; r < rowsPerChunk && y >= 0; ++r, --y, q += rowBytes) PutRow(q, rows[y], sheet.width);
        if (!SinkWrite(sink, chunk.data(), static_cast<std::size_t>(q - chunk.data()))) return false;
    }
    return true;
}

bool EncodeBmp(const Canvas& canvas, const ByteSink& sink) {
    return CanvasIsWhole(canvas) && EncodeBmp(PackSheet(canvas), sink);
}
