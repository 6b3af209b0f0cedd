#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>

#include "base/byte_sink.h"
#include "graphics/bmp_export.h"
#include "graphics/surfaces.h"
#include "base/errors.h"
#include "kernel_fixture.h"
#include "support/sheet_layout.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t RedPixel = 0x0000FF, BluePixel = 0xFF0000, GreenPixel = 0x00FF00;

// 7 x 5, no symmetry: a red "F" on blue and a green pixel in the bottom-right
// corner, so that swapped rows, channels or a missing pad all show.
Canvas LetterF() {
    Canvas c;
    CanvasResize(c, 7, 5);
    std::fill(c.pixels.begin(), c.pixels.end(), BluePixel);
    const int red[][2] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {1, 1}, {1, 2},
                          {2, 2}, {3, 2}, {1, 3}, {1, 4}};
    for (const auto& p : red) CanvasSetPixel(c, p[0], p[1], RedPixel);
    CanvasSetPixel(c, 6, 4, GreenPixel);
    return c;
}

// What Python's image library reads from the file: size, resolution, then
// each row top to bottom as rrggbb words of every step-th pixel.
std::string ReadWithPil(const fs::path& file, int step = 1) {
    // Debian's interpreter, beside which python3-pil is installed, even when
    // another python3 comes first on the path.
    const std::string python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string command = python +
        " -c \"import sys; from PIL import Image; im = Image.open(sys.argv[1]).convert('RGB'); "
        "s = int(sys.argv[2]); w, h = im.size; d = im.tobytes(); "
        "print(w, h, *[round(r) for r in im.info['dpi']]); "
        "[print(' '.join(d[3 * (y * w + x):3 * (y * w + x) + 3].hex() for x in range(0, w, s))) "
        "for y in range(h)]\" " + file.string() + " " + std::to_string(step);
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

std::string ExpectedPilText(const Canvas& c, int step = 1) {
    std::ostringstream out;
    out << c.width << ' ' << c.height << " 300 300\n";
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; x += step) {
            const std::uint32_t p = CanvasGetPixel(c, x, y);
            char word[16];
            std::snprintf(word, sizeof word, "%02x%02x%02x", p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
            out << (x ? " " : "") << word;
        }
        out << '\n';
    }
    return out.str();
}

// The first line in which two texts differ, for a short failure message.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
    std::istringstream a(actual), e(expected);
    std::string la, le;
    for (int line = 0;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la)), moreE = static_cast<bool>(std::getline(e, le));
        if (!moreA && !moreE) return {};
        if (la != le || moreA != moreE)
            return "line " + std::to_string(line) + ": read \"" + la.substr(0, 60) + "\", drawn \"" +
                   le.substr(0, 60) + "\"";
    }
}

std::vector<std::uint8_t> Encoded(const Canvas& canvas) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(EncodeBmp(canvas, MemorySink(bytes)));
    return bytes;
}

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
    return v;
}

TEST(BmpExport, AnIndependentReaderSeesThePictureAsDrawn) {
    testsupport::WorkingFolder folder(false);
    const Canvas picture = LetterF();
    WriteBmpFile(picture, "F.bmp");
    EXPECT_EQ(ReadWithPil(folder.path() / "F.bmp"), ExpectedPilText(picture));
}

TEST(BmpExport, HeadersDescribeAnUncompressed24BitPictureAt300Dpi) {
    const std::vector<std::uint8_t> b = Encoded(LetterF());
    const std::uint32_t rowBytes = 24;  // 7 x 3 = 21, padded to 4
    ASSERT_EQ(b.size(), 54u + 5 * rowBytes);
    struct Field { const char* name; std::size_t at; int size; std::uint32_t value; };
    const Field fields[] = {
        {"signature", 0, 2, 'B' | 'M' << 8}, {"file size", 2, 4, 54 + 5 * rowBytes},
        {"reserved", 6, 4, 0},               {"pixel offset", 10, 4, 54},
        {"info size", 14, 4, 40},            {"width", 18, 4, 7},
        {"height (bottom-up)", 22, 4, 5},    {"planes", 26, 2, 1},
        {"bits per pixel", 28, 2, 24},       {"compression", 30, 4, 0},
        {"image size", 34, 4, 5 * rowBytes}, {"x pixels per metre", 38, 4, 11811},
        {"y pixels per metre", 42, 4, 11811}, {"colours used", 46, 4, 0},
        {"bottom-left pixel, blue first", 54, 3, 0x0000FF /* B=FF, G=00, R=00 read as LE */},
        {"padding of the first row", 54 + 21, 3, 0},
    };
    for (const Field& f : fields) EXPECT_EQ(Le(b, f.at, f.size), f.value) << f.name;
}

// Every width the row encoder can meet (every padding), with runs of every
// length from one pixel to past a four-pixel store, ending anywhere in the
// row and at its end: byte for byte as the plainest encoding has them.
TEST(BmpExport, EveryRowWidthEncodesToTheBytesOfThePlainLayout) {
    std::mt19937 random(11);
    for (int width = 1; width <= 14; ++width) {
        Canvas c;
        CanvasResize(c, width, 12);
        for (std::size_t i = 0; i < c.pixels.size();) {
            const std::uint32_t colour = random() & 0xFFFFFF;
            for (std::size_t n = 1 + random() % 9; n > 0 && i < c.pixels.size(); --n) c.pixels[i++] = colour;
        }
        std::vector<std::uint8_t> expected;
        for (int y = c.height - 1; y >= 0; --y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = CanvasGetPixel(c, x, y);
                expected.insert(expected.end(), {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)});
            }
            while (expected.size() % 4 != 0) expected.push_back(0);
        }
        const std::vector<std::uint8_t> bytes = Encoded(c);
        ASSERT_EQ(bytes.size(), 54 + expected.size()) << "width " << width;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin() + 54)) << "width " << width;
    }
}

// A sink that takes a given number of calls, then refuses.
struct RefusingSink {
    int callsTaken = 0;
    int callsAfterRefusal = 0;
    int refuseAt;
    static bool Write(void* context, const std::uint8_t*, std::size_t) {
        auto& self = *static_cast<RefusingSink*>(context);
        if (self.callsTaken == self.refuseAt) {
            ++self.callsAfterRefusal;
            return false;
        }
        ++self.callsTaken;
        return true;
    }
};

TEST(BmpExport, TheEncoderStopsAtTheFirstRefusalOfTheSink) {
    Canvas sheet;
    CanvasResize(sheet, 2680, 2280);  // many calls: the headers, then rows in pieces
    for (const int refuseAt : {0, 1, 5}) {
        RefusingSink sink{.refuseAt = refuseAt};
        EXPECT_FALSE(EncodeBmp(sheet, ByteSink{RefusingSink::Write, &sink}));
        EXPECT_EQ(sink.callsTaken, refuseAt);
        EXPECT_EQ(sink.callsAfterRefusal, 1);
    }
}

TEST(BmpExport, APictureWhoseBufferIsShortIsRefusedUnread) {
    testsupport::WorkingFolder folder(false);
    Canvas broken = LetterF();
    broken.pixels.resize(3);
    RefusingSink sink{.refuseAt = 0};
    EXPECT_FALSE(EncodeBmp(broken, ByteSink{RefusingSink::Write, &sink}));
    EXPECT_EQ(sink.callsAfterRefusal, 0) << "nothing is written";
    EXPECT_THROW(WriteBmpFile(broken, "F.bmp"), StepError);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Runs that do not fill their rows exactly cannot be written as a picture.
TEST(BmpExport, APackedSheetWhoseRunsDoNotFillTheRowsIsRefusedUnwritten) {
    testsupport::WorkingFolder folder(false);
    const PackedSheet whole = PackSheet(LetterF());  // 7 x 5
    struct Case { const char* fault; void (*spoil)(PackedSheet&); };
    const Case cases[] = {
        {"a colour without its length", [](PackedSheet& s) { s.colours.push_back(0); }},
        {"a row one pixel short", [](PackedSheet& s) { --s.lengths.front(); }},
        {"a run across a row's end", [](PackedSheet& s) { ++s.lengths.front(); }},
        {"the last row missing a run", [](PackedSheet& s) { s.colours.pop_back(); s.lengths.pop_back(); }},
        {"a run beyond the last row", [](PackedSheet& s) { s.colours.push_back(0); s.lengths.push_back(1); }},
    };
    for (const Case& c : cases) {
        PackedSheet sheet = whole;
        c.spoil(sheet);
        RefusingSink sink{.refuseAt = 0};
        EXPECT_FALSE(EncodeBmp(sheet, ByteSink{RefusingSink::Write, &sink})) << c.fault;
        EXPECT_EQ(sink.callsAfterRefusal, 0) << c.fault << ": nothing is written";
        EXPECT_THROW(WriteBmpFile(sheet, "F.bmp"), StepError) << c.fault;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A whole sheet drawn with the sheet operations, which the writer sends in
// many pieces: every row, sampled across, is in its place.
TEST_F(KernelTest, ASavedSheetIsTheFullSheetAt300Dpi) {
    testsupport::WorkingFolder folder(false);
    SelectSheets();
    SetSheetPenWidth(sheet, 3);
    SheetDisc(sheet, layout::CentreX, layout::CentreY, layout::DiscRadius, Blue, 100);
    for (int i = 0; i < 40; ++i) SheetLine(sheet, 0, i * 57, 2679, 2279 - i * 31, i % 15);
    WriteBmpFile(sheet.image, "Grundblatt50nB.bmp");
    EXPECT_EQ(FirstDifference(ReadWithPil(folder.path() / "Grundblatt50nB.bmp", 7),
                              ExpectedPilText(sheet.image, 7)),
              "");
}

}  // namespace
