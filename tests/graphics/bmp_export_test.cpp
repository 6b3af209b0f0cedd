#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "chart/chart_settings.h"
#include "graphics/bmp_export.h"
#include "graphics/surfaces.h"
#include "shell/errors.h"
#include "kernel_fixture.h"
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

std::vector<std::uint8_t> FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
    return v;
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(BmpExport, AnIndependentReaderSeesThePictureAsDrawn) {
    testsupport::WorkingFolder folder(false);
    const Canvas picture = LetterF();
    WriteBmpFile(picture, "F.bmp");
    EXPECT_EQ(ReadWithPil(folder.path() / "F.bmp"), ExpectedPilText(picture));
}

TEST(BmpExport, HeadersDescribeAnUncompressed24BitPictureAt300Dpi) {
    testsupport::WorkingFolder folder(false);
    WriteBmpFile(LetterF(), "F.bmp");
    const std::vector<std::uint8_t> b = FileBytes("F.bmp");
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
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"F.bmp"})
        << "no temporary file is left behind";
}

// Failures of every kind leave no temporary file and leave what was there.
TEST(BmpExport, AFailedSaveThrowsNamingTheFileAndTheReasonAndLeavesNoTrace) {
    testsupport::WorkingFolder folder(false);
    fs::create_directory("Deckblatt50nB.bmp");
    { std::ofstream("Notiz") << "a file, not a folder"; }
    const struct { std::string name; const char* reason; } cases[] = {
        {"fehlt/Grundblatt50nB.bmp", "der Ordner ist nicht vorhanden"},
        {"Deckblatt50nB.bmp", "ein Ordner tr\xE4gt diesen Namen"},
        {"Notiz/Zeiger50nB.bmp", "ein Teil des Pfades ist kein Ordner"},
        {std::string(300, 'Z') + ".bmp", "der Name ist zu lang"},
    };
    for (const auto& c : cases) {
        try {
            WriteBmpFile(LetterF(), c.name);
            ADD_FAILURE() << c.name << " was written";
        } catch (const StepError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Die Datei " + c.name + " kann nicht geschrieben werden: " + c.reason);
        }
    }
    EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{"Deckblatt50nB.bmp", "Notiz"}));
    EXPECT_TRUE(fs::is_directory("Deckblatt50nB.bmp"));
}

TEST(BmpExport, APictureWhoseBufferIsShortIsRefusedUnread) {
    testsupport::WorkingFolder folder(false);
    Canvas broken = LetterF();
    broken.pixels.resize(3);
    EXPECT_THROW(WriteBmpFile(broken, "F.bmp"), StepError);
    EXPECT_TRUE(FolderEntries(folder.path()).empty());
}

// A write cut short (here by a file-size limit, as a full disk would) keeps
// the earlier file of the name whole. Run in a child so the limit stays there.
TEST(BmpExport, AnEarlierFileSurvivesASaveCutShort) {
    testsupport::WorkingFolder folder(false);
    { std::ofstream("Zeiger50nB.bmp") << "earlier sheet"; }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            WriteBmpFile(LetterF(), "Zeiger50nB.bmp");
        } catch (const StepError& e) {
            const std::string reason = ": die Datei w\xE4re zu gro\xDF";
            const std::string message = e.what();
            _exit(message.size() > reason.size() &&
                          message.compare(message.size() - reason.size(), reason.size(), reason) == 0
                      ? 0
                      : 2);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 1) << "the short write was not reported";
    EXPECT_NE(WEXITSTATUS(status), 2) << "the short write was reported without its reason";
    std::ifstream in("Zeiger50nB.bmp");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier sheet");
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"Zeiger50nB.bmp"});
}

TEST(BmpExport, ASaveReplacesAnEarlierFileOfTheName) {
    testsupport::WorkingFolder folder(false);
    { std::ofstream("F.bmp") << "earlier sheet, longer than nothing at all"; }
    WriteBmpFile(LetterF(), "F.bmp");
    EXPECT_EQ(fs::file_size("F.bmp"), 54u + 5 * 24);
}

std::vector<std::string> savedNames;
void RememberSaved(const std::string& name) { savedNames.push_back(name); }

TEST(BmpExport, SaveSheetBitmapWritesTheSheetImageAndTellsTheName) {
    testsupport::WorkingFolder folder(false);
    const SurfaceState saved = Surfaces;
    Surfaces.grGrafikBMP = LetterF();
    Surfaces.GrafikBMP = Canvas{};
    savedNames.clear();
    Export.onSaved = RememberSaved;
    SaveSheetBitmap("Grundblatt50nB.bmp");
    EXPECT_THROW(SaveSheetBitmap("fehlt/Zeiger50nB.bmp"), StepError);
    Export.onSaved = nullptr;
    EXPECT_EQ(savedNames, std::vector<std::string>{"Grundblatt50nB.bmp"});
    EXPECT_EQ(FileBytes("Grundblatt50nB.bmp").size(), 54u + 5 * 24);
    Surfaces = saved;
}

// A whole sheet drawn with the sheet operations, which the writer sends in
// many pieces: every row, sampled across, is in its place.
TEST_F(KernelTest, ASavedSheetIsTheFullSheetAt300Dpi) {
    testsupport::WorkingFolder folder(false);
    SelectSheets();
    SetSheetPenWidth(3);
    SheetDisc(1340, 1140, 971, Blue, 100);
    for (int i = 0; i < 40; ++i) SheetLine(0, i * 57, 2679, 2279 - i * 31, i % 15);
    SaveSheetBitmap("Grundblatt50nB.bmp");
    EXPECT_EQ(FirstDifference(ReadWithPil(folder.path() / "Grundblatt50nB.bmp", 7),
                              ExpectedPilText(Surfaces.grGrafikBMP, 7)),
              "");
}

TEST(LatitudeSuffix, RoundsHalvesToEvenInAFieldOfTwo) {
    const struct { long double latitude; const char* suffix; } cases[] = {
        {50.24L, "50nB"}, {-33.9L, "34sB"}, {7.5L, " 8nB"}, {0.1L, " 0nB"}, {50.5L, "50nB"},
        {51.5L, "52nB"},  {5, " 5nB"},      {90, "90nB"},   {-0.4L, " 0sB"}, {-90, "90sB"},
    };
    const long double saved = Chart.latitude;
    for (const auto& c : cases) {
        Chart.latitude = c.latitude;
        Chart.hemisphere = HemisphereOf(c.latitude);
        EXPECT_EQ(LatitudeSuffix(), c.suffix) << static_cast<double>(c.latitude);
    }
    Chart.latitude = saved;
}

}  // namespace
