// Fonts whose offsets or lengths disagree with the file: the loader refuses
// them; given to the drawing all the same, what lies inside the file is
// drawn, nothing outside it is read (AddressSanitizer builds catch any read
// past the image).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "base/errors.h"
#include "fonts/chr_fixture.h"
#include "support/sheet_layout.h"

using namespace chrfixture;

namespace {

constexpr int Color = 3;

// 'P' is the last glyph of the file, so cutting the file cuts it.
Bytes FontEndingInP() {
    return BuildChr({.capHeight = 32, .descender = -8,
                     .glyphs = {{'A', Commands({Up(0, 0), Down(5, 5), EndMark})},
                                {'P', Commands({Up(0, 0), Down(10, 0), Down(10, 10), EndMark})}}});
}

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

std::string EveryCode() {
    std::string all;
    for (int code = 1; code < 256; ++code) all.push_back(static_cast<char>(code));
    return all;
}

TEST_F(StrokeFontTest, AGlyphCutByTheFileEndDrawsWhatIsThere) {
    const Bytes font = FontEndingInP();
    InstallBytes(Cut(font, font.size() - 2));  // the end mark gone
    DrawStrokeText(unused, 100, 200, "P", Color);
    EXPECT_EQ(recorded, (std::vector<Stroke>{Move(100, 200), Line(110, 200, Color), Line(110, 190, Color)}));

    InstallBytes(Cut(font, font.size() - 3));  // half of the last point too
    DrawStrokeText(unused, 100, 200, "P", Color);
    EXPECT_EQ(recorded, (std::vector<Stroke>{Move(100, 200), Line(110, 200, Color)}));
}

// Without its end mark a character would run on to the end of the file,
// drawn anew for every character of every text: it is cut after 512
// strokes, and where its units are many pixels long (a font of tiny letter
// heights) after 64 cells of ink (at scale 4: 64 x (32 + 40) pixels).
TEST_F(StrokeFontTest, ACharacterWithoutItsEndMarkIsBounded) {
    Bytes zigzag = Up(0, 0);
    for (int i = 0; i < 2000; ++i) zigzag = Commands({zigzag, Down(i % 2, 0)});
    InstallBytes(BuildChr({.capHeight = 32, .descender = -8, .glyphs = {{'Z', zigzag}}}));
    DrawStrokeText(unused, 100, 200, "Z", Color);
    EXPECT_EQ(recorded.size(), 512u) << "a move and 511 lines";

    Bytes giant = Up(0, 0);
    for (int i = 0; i < 100; ++i) giant = Commands({giant, Down(63, 63), Down(-64, -64)});
    InstallBytes(BuildChr({.capHeight = 1, .descender = 0, .glyphs = {{'G', giant}}}));
    DrawStrokeText(unused, 100, 200, "G", Color);
    std::int64_t ink = 0;
    for (std::size_t i = 1; i < recorded.size(); ++i)
        ink += std::max(std::abs(recorded[i].x - recorded[i - 1].x), std::abs(recorded[i].y - recorded[i - 1].y));
    EXPECT_GT(ink, 0);
    EXPECT_LE(ink, 64 * (32 + 40));
}

struct Corruption {
    const char* name;
    std::function<Bytes(Bytes)> apply;
};

TEST_F(StrokeFontTest, OffsetsAndLengthsOutsideTheFileDrawNothing) {
    const Corruption corruptions[] = {
        {"offset of P past the end",
         [](Bytes b) { b[144 + 2 * ('P' - 32)] = 0xFF; b[145 + 2 * ('P' - 32)] = 0xFF; return b; }},
        {"stroke data past the end", [](Bytes b) { b[133] = 0xFF; b[134] = 0xFF; return b; }},
        {"offset table cut", [](Bytes b) { return Cut(b, 150); }},
        {"header cut before the offsets", [](Bytes b) { return Cut(b, 140); }},
        {"header cut before the character count", [](Bytes b) { return Cut(b, 100); }},
        {"empty file", [](Bytes) { return Bytes{}; }},
        {"no cap height", [](Bytes b) { b[136] = 0; return b; }},
        {"descender above the capitals", [](Bytes b) { b[138] = 40; return b; }},
    };
    for (const Corruption& c : corruptions) {
        InstallBytes(c.apply(FontEndingInP()));
        DrawStrokeText(unused, 100, 200, "P", Color);
        DrawStrokeTextOnCircle(unused, layout::CentreX, layout::CentreY, 500, 0, 1, "P", Color, false);
        EXPECT_TRUE(recorded.empty()) << c.name;
        DrawStrokeText(unused, 100, 200, EveryCode(), Color);  // must not read outside the image
        for (int angle = 0; angle < 360; angle += 45) DrawStrokeTextAngle(unused, 100, 200, angle, EveryCode(), Color);
        recorded.clear();
    }
}

// The loader refuses each kind of damage with the file's name and its
// reason, and leaves an empty font; the sound font of the same make loads.
TEST_F(StrokeFontTest, TheLoaderRefusesADamagedFontNamingTheFault) {
    const struct { const char* name; std::function<Bytes(Bytes)> apply; const char* reason; } cases[] = {
        {"empty file", [](Bytes) { return Bytes{}; }, "sie ist leer"},
        {"no signature", [](Bytes b) { b[0] = 'X'; return b; }, "die Kennung eines Strichzeichensatzes fehlt"},
        {"no stroke font byte", [](Bytes b) { b[128] = 0; return b; }, "die Kennung eines Strichzeichensatzes fehlt"},
        {"header cut", [](Bytes b) { return Cut(b, 140); }, "der Kopf des Zeichensatzes ist abgeschnitten"},
        {"no characters", [](Bytes b) { b[129] = 0; b[130] = 0; return b; }, "die Zeichen 32 bis 31 sind keine"},
        {"characters beyond 255", [](Bytes b) { b[129] = 0xE1; return b; }, "die Zeichen 32 bis 256 sind keine"},
        {"offset table cut", [](Bytes b) { return Cut(b, 150); }, "die Tabellen der 224 Zeichen passen nicht"},
        {"stroke data past the end", [](Bytes b) { b[133] = 0xFF; b[134] = 0xFF; return b; },
         "die Tabellen der 224 Zeichen passen nicht"},
        {"no cap height", [](Bytes b) { b[136] = 0; return b; }, "die Schrifth\xF6he ist 0"},
        {"descender above the baseline", [](Bytes b) { b[138] = 40; return b; }, "die Unterl\xE4nge liegt \xFC" "ber der Grundlinie"},
        {"end mark of P cut off", [](Bytes b) { return Cut(b, b.size() - 2); },
         "die Striche des Zeichens 80 enden nicht in der Datei"},
        {"offset of P past the end",
         [](Bytes b) { b[144 + 2 * ('P' - 32)] = 0xFF; b[145 + 2 * ('P' - 32)] = 0xFF; return b; },
         "die Striche des Zeichens 80 enden nicht"},
    };
    for (const auto& c : cases) {
        WriteFile("probe.chr", c.apply(FontEndingInP()));
        std::int32_t width = 0, height = 0;
        try {
            LoadFont("probe.chr", width, height);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const StepError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("Die Datei probe.chr ist besch\xE4" "digt: " + std::string(c.reason), 0), 0u)
                << c.name << ": " << error.what();
        }
        ASSERT_TRUE(Fonts.font) << c.name;
        EXPECT_TRUE(Fonts.font->header.image.empty()) << c.name;
    }
    LoadBytes(FontEndingInP());
    EXPECT_EQ(Fonts.font->header.image, FontEndingInP());
}

}  // namespace
