// Canvas text through FreeType, with font files found by fontconfig. The
// program's font names map to families through a table of our own, so the
// result does not change with whatever else is installed.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <strings.h>
#include <unordered_map>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/canvas_spans.h"
#include "base/text_encoding.h"

namespace {

struct FontRow {
    const char* name;
    const char* family;
    const char* regularFile;  // used when fontconfig offers another family
    const char* boldFile;
    int pixelHeight;  // 0: sized by points
};

constexpr const char* kMonoRegular = "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf";
constexpr const char* kMonoBold = "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf";

// The last row also serves every name the table does not know.
constexpr std::array<FontRow, 3> kFontTable{{
    {"Courier", "Liberation Mono", kMonoRegular, kMonoBold, 0},
    {"System", "Liberation Mono", kMonoRegular, kMonoBold, 13},
    {"MS Sans Serif", "DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0},
}};

// Guards against glyph bitmaps of absurd size from a stray font size.
constexpr int kMaxPixelSize = 1000;

// A rendered glyph: drawing the same texts over and over (the intro page,
// the headings, every status line) then costs no font work at all.
struct CachedGlyph {
    bool loaded = false;
    FT_Pos advance = 0;  // 26.6 pixels
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage;  // 0..255, rows top to bottom
};

struct CanvasTextState {
    bool libraryTried = false;
    FT_Library library = nullptr;
    // The program's one configuration (the print kit's Pango reads it too),
    // loaded at the first lookup: each load costs milliseconds.
    FcConfig* fontConfig = nullptr;
    // Faces by table row and weight; tried once, null when the file failed.
    std::array<FT_Face, kFontTable.size() * 2> faces{};
    std::array<bool, kFontTable.size() * 2> facesTried{};
    std::array<long, kFontTable.size() * 2> faceSizes{};  // size each face is set to
    // Glyphs by face slot, size and byte.
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs;
    ~CanvasTextState() {
        if (library) FT_Done_FreeType(library);  // also closes the faces
        if (fontConfig) FcConfigDestroy(fontConfig);
    }
};

CanvasTextState TextState;

std::size_t FontRowIndex(const std::string& name) {
    for (std::size_t i = 0; i < kFontTable.size(); ++i)
        if (strcasecmp(name.c_str(), kFontTable[i].name) == 0) return i;
    return kFontTable.size() - 1;
}

bool WeightMatches(FcPattern* match, bool bold) {
    int weight = 0;
    if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) != FcResultMatch) return false;
    return bold ? weight >= FC_WEIGHT_BOLD : weight < FC_WEIGHT_DEMIBOLD;
}

// The file fontconfig holds for exactly this family and weight, or "".
std::string FindFontFile(const char* family, bool bold) {
    if (!TextState.fontConfig && FcInit()) TextState.fontConfig = FcConfigReference(nullptr);
    FcPattern* pattern = TextState.fontConfig ? FcPatternCreate() : nullptr;
    if (!pattern) return "";
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(TextState.fontConfig, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(TextState.fontConfig, pattern, &result);
    std::string file;
    FcChar8* foundFamily = nullptr;
    FcChar8* foundFile = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(foundFamily), family) == 0 &&
        WeightMatches(match, bold) &&
        FcPatternGetString(match, FC_FILE, 0, &foundFile) == FcResultMatch)
        file = reinterpret_cast<const char*>(foundFile);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

FT_Face OpenFace(const FontRow& row, bool bold) {
    std::string file = FindFontFile(row.family, bold);
    if (file.empty()) file = bold ? row.boldFile : row.regularFile;
    FT_Face face = nullptr;
    if (FT_New_Face(TextState.library, file.c_str(), 0, &face) != 0) return nullptr;
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

FT_Face CachedFace(std::size_t rowIndex, bool bold) {
    if (!TextState.libraryTried) {
        TextState.libraryTried = true;
        if (FT_Init_FreeType(&TextState.library) != 0) TextState.library = nullptr;
    }
    if (!TextState.library) return nullptr;
    const std::size_t slot = rowIndex * 2 + (bold ? 1 : 0);
    if (!TextState.facesTried[slot]) {
        TextState.facesTried[slot] = true;
        TextState.faces[slot] = OpenFace(kFontTable[rowIndex], bold);
    }
    return TextState.faces[slot];
}

// Encodes how a font is sized: pixels as a positive, points as a negative number.
long SizeKey(const CanvasFont& font, std::size_t rowIndex) {
    const int pixels = font.pixelHeight != 0 ? font.pixelHeight : kFontTable[rowIndex].pixelHeight;
    if (pixels != 0) return std::clamp(std::abs(pixels), 1, kMaxPixelSize);
    return -std::clamp(font.size, 1, kMaxPixelSize * 3 / 4);
}

struct SizedFont {
    FT_Face face = nullptr;
    std::uint64_t cacheKey = 0;  // slot and size; the byte goes in the low bits
};

// The face of the font at the font's size; no face when it cannot be had.
SizedFont SizedFace(const CanvasFont& font) {
    const std::size_t rowIndex = FontRowIndex(font.name);
    FT_Face face = CachedFace(rowIndex, font.bold);
    if (!face) return {};
    const std::size_t slot = rowIndex * 2 + (font.bold ? 1 : 0);
    const long size = SizeKey(font, rowIndex);
    if (TextState.faceSizes[slot] != size) {
        const FT_Error error = size > 0 ? FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size))
                                        : FT_Set_Char_Size(face, 0, -size * 64, 96, 96);
        TextState.faceSizes[slot] = error == 0 ? size : 0;
        if (error != 0) return {};
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(slot) << 40) |
                              (static_cast<std::uint64_t>(size + kMaxPixelSize) << 8);
    return {face, key};
}

void CopyCoverage(const FT_Bitmap& bitmap, CachedGlyph& glyph) {
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !bitmap.buffer) return;
    const long long pitch = bitmap.pitch;
    const unsigned char* firstRow =
        pitch >= 0 ? bitmap.buffer : bitmap.buffer - pitch * (static_cast<long long>(bitmap.rows) - 1);
    const long long maxValue = std::max(bitmap.num_grays - 1, 1);
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
    for (int row = 0; row < glyph.rows; ++row)
        for (int column = 0; column < glyph.width; ++column)
            glyph.coverage[static_cast<std::size_t>(row) * glyph.width + column] = static_cast<std::uint8_t>(
                std::min<long long>(firstRow[row * pitch + column] * 255 / maxValue, 255));
}

// The glyph of one Windows-1252 byte, rendered once and kept.
const CachedGlyph& GlyphOf(const SizedFont& font, char byte) {
    CachedGlyph& glyph = TextState.glyphs[font.cacheKey | static_cast<unsigned char>(byte)];
    if (glyph.loaded || glyph.advance < 0) return glyph;
    const char32_t codePoint = Windows1252ToCodePoint(static_cast<unsigned char>(byte));
    if (FT_Load_Char(font.face, codePoint, FT_LOAD_DEFAULT) != 0) {
        glyph.advance = -1;  // tried and failed: the character is left out
        return glyph;
    }
    FT_GlyphSlot slot = font.face->glyph;
    glyph.loaded = true;
    glyph.advance = slot->advance.x;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        CopyCoverage(slot->bitmap, glyph);
    }
    return glyph;
}

long long RoundedPixels(long long value26_6) { return (value26_6 + 32) >> 6; }

int TextWidthOf(const SizedFont& font, const std::string& text) {
    long long advance = 0;
    for (char byte : text) {
        const CachedGlyph& glyph = GlyphOf(font, byte);
        if (glyph.loaded) advance += glyph.advance;
    }
    return static_cast<int>(std::min<long long>(RoundedPixels(advance), INT_MAX));
}

int TextHeightOf(FT_Face face) {
    return static_cast<int>(RoundedPixels(face->size->metrics.ascender - face->size->metrics.descender));
}

std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned coverage) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned u = (under >> shift) & 0xFF, o = (over >> shift) & 0xFF;
        result |= ((o * coverage + u * (255 - coverage) + 127) / 255) << shift;
    }
    return result;
}

// Blends a glyph's coverage with its top-left at (left, top).
void BlendGlyph(Canvas& canvas, const CachedGlyph& glyph, long long left, long long top,
                std::uint32_t color) {
    for (long long row = 0; row < glyph.rows; ++row) {
        const long long y = top + row;
        if (y < 0 || y >= canvas.height) continue;
        const std::uint8_t* source = glyph.coverage.data() + row * glyph.width;
        for (long long column = 0; column < glyph.width; ++column) {
            const long long x = left + column;
            if (x < 0 || x >= canvas.width || source[column] == 0) continue;
            std::uint32_t& pixel = canvas.pixels[y * canvas.width + x];
            pixel = Blend(pixel, color, source[column]);
        }
    }
}

void FillCell(Canvas& canvas, long long x, long long y, int width, int height) {
    for (long long row = std::max(y, 0LL); row < std::min(y + height, static_cast<long long>(canvas.height)); ++row)
        FillSpan(canvas, row, x, x + width - 1, canvas.brush.color);
}

}  // namespace

void CanvasTextOut(Canvas& canvas, int x, int y, const std::string& text) {
    if (!CanvasIsWhole(canvas)) return;
    const SizedFont font = SizedFace(canvas.font);
    if (!font.face) return;
    if (canvas.brush.style == BrushStyle::Solid)
        FillCell(canvas, x, y, TextWidthOf(font, text), TextHeightOf(font.face));
    const long long baseline = static_cast<long long>(y) + RoundedPixels(font.face->size->metrics.ascender);
    long long pen = 0;  // 26.6 pixels from x
    for (char byte : text) {
        const CachedGlyph& glyph = GlyphOf(font, byte);
        if (!glyph.loaded) continue;
        BlendGlyph(canvas, glyph, static_cast<long long>(x) + RoundedPixels(pen) + glyph.left,
                   baseline - glyph.top, canvas.font.color);
        pen += glyph.advance;
    }
}

int CanvasTextWidth(const Canvas& canvas, const std::string& text) {
    const SizedFont font = SizedFace(canvas.font);
    return font.face ? TextWidthOf(font, text) : 0;
}

int CanvasTextHeight(const Canvas& canvas, const std::string&) {
    const SizedFont font = SizedFace(canvas.font);
    return font.face ? TextHeightOf(font.face) : 0;
}
