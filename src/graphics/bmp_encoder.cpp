#include "graphics/bmp_export.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// Blue, green, red of the pixels from x on, three bytes each; returns where
// it stopped. Four pixels at a time become three words: the byte swap turns
// 0x00BBGGRR into B, G, R order.
int PutPixelsPlain(std::uint8_t* q, const std::uint32_t* src, int x, int width) {
    const auto bgr = [](std::uint32_t c) { return __builtin_bswap32(c) >> 8; };
    for (; x + 4 <= width; x += 4, q += 12) {
        const std::uint32_t t0 = bgr(src[x]), t1 = bgr(src[x + 1]);
        const std::uint32_t t2 = bgr(src[x + 2]), t3 = bgr(src[x + 3]);
        const std::uint32_t words[3] = {t0 | t1 << 24, t1 >> 8 | t2 << 16, t2 >> 16 | t3 << 8};
        std::memcpy(q, words, sizeof words);
    }
    for (; x < width; ++x, q += 3) {
        const std::uint32_t c = src[x];
        q[0] = static_cast<std::uint8_t>(c >> 16);
        q[1] = static_cast<std::uint8_t>(c >> 8);
        q[2] = static_cast<std::uint8_t>(c);
    }
    return x;
}

#if defined(__x86_64__)
// One shuffle turns four pixels into their twelve bytes. Each store writes
// sixteen bytes; the four beyond are the next pixels' and are written again
// by the next step, so the loop stops while two pixels are left to the plain
// loop and never writes past the row.
__attribute__((target("ssse3"))) int PutPixelsShuffled(std::uint8_t* q, const std::uint32_t* src,
                                                       int width) {
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int x = 0;
    for (; x + 6 <= width; x += 4, q += 12) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q), _mm_shuffle_epi8(pixels, order));
    }
    return x;
}

const bool HasShuffle = __builtin_cpu_supports("ssse3");
#endif

// One row blue-green-red, padded with zeros to four bytes.
void PutRow(std::uint8_t* q, const std::uint32_t* src, int width) {
    int x = 0;
#if defined(__x86_64__)
    if (HasShuffle) x = PutPixelsShuffled(q, src, width);
#endif
    x = PutPixelsPlain(q + 3 * static_cast<std::size_t>(x), src, x, width);
    const std::size_t written = 3 * static_cast<std::size_t>(width);
    std::memset(q + written, 0, RowBytes(width) - written);
}

}  // namespace

bool EncodeBmp(const Canvas& canvas, const ByteSink& sink) {
    if (!CanvasIsWhole(canvas)) return false;
    std::uint8_t headers[HeadersSize];
    PutHeaders(headers, canvas.width, canvas.height);
    if (!SinkWrite(sink, headers, HeadersSize)) return false;
    const std::size_t rowBytes = RowBytes(canvas.width);
    const int rowsPerChunk = static_cast<int>(std::max<std::size_t>(1, ChunkBytes / std::max<std::size_t>(rowBytes, 1)));
    std::vector<std::uint8_t> chunk(rowBytes * rowsPerChunk);
    for (int y = canvas.height - 1; y >= 0;) {
        std::uint8_t* q = chunk.data();
        for (int r = 0; r < rowsPerChunk && y >= 0; ++r, --y, q += rowBytes)
            PutRow(q, canvas.pixels.data() + static_cast<std::size_t>(y) * canvas.width, canvas.width);
        if (!SinkWrite(sink, chunk.data(), static_cast<std::size_t>(q - chunk.data()))) return false;
    }
    return true;
}
