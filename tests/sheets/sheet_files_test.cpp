/*
 * Checks how a sheet's file name is built from the chart's latitude and hemisphere, and when
 * drawing a part leaves a file and a kept canvas behind. The naming tests need only a StarChart.
 * The drawing test sets up a headless window, the program state and a working folder, then runs
 * DrawSetPart with a drawing function that does nothing and a hook that records the reported
 * names.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "chart/chart_settings.h"
#include "graphics/canvas.h"
#include "graphics/surfaces.h"
#include "base/errors.h"
#include "sheets/sheet_files.h"
#include "sheets/sheets.h"
#include "platform/headless/headless_window_system.h"
#include "shell/program.h"
#include "shell/saved_files.h"
#include "shell/shell_state.h"
#include "support/working_folder.h"

namespace {

TEST(LatitudeSuffix, RoundsHalvesToEvenInAFieldOfTwo) {
    // The letter follows the sign of the latitude, not the rounded number: -0.4 rounds to 0 yet
    // gives " 0sB". One digit is padded with a blank, so 7.5 gives " 8nB".
    const struct { long double latitude; const char* suffix; } cases[] = {
        {50.24L, "50nB"}, {-33.9L, "34sB"}, {7.5L, " 8nB"}, {0.1L, " 0nB"}, {50.5L, "50nB"},
        {51.5L, "52nB"},  {5, " 5nB"},      {90, "90nB"},   {-0.4L, " 0sB"}, {-90, "90sB"},
    };
    for (const auto& c : cases) {
        StarChart chart;
        chart.settings.latitude = c.latitude;
        chart.hemisphere = HemisphereOf(c.latitude);
        EXPECT_EQ(LatitudeSuffix(chart), c.suffix) << static_cast<double>(c.latitude);
    }
}

TEST(SheetFiles, EachSheetHasItsNameTheSetChartWithoutLatitude) {
    StarChart chart;
    chart.settings.latitude = -33.9L;
    chart.hemisphere = HemisphereOf(chart.settings.latitude);
    EXPECT_EQ(SheetFileName(chart, SheetFile::BaseSheet), "Grundblatt34sB.bmp");
    EXPECT_EQ(SheetFileName(chart, SheetFile::Pointer), "Zeiger34sB.bmp");
    EXPECT_EQ(SheetFileName(chart, SheetFile::Cover), "Deckblatt34sB.bmp");
    EXPECT_EQ(SheetFileName(chart, SheetFile::SetChart), "kombinierteSternkarte.bmp");
}

std::vector<std::string> savedNames;
void RememberSaved(const std::string& name) { savedNames.push_back(name); }
void DrawNothing(SheetCanvas&, const StarChart&) {}

// The shell saves each part it draws under the part's name, keeps it for the
// kit and names only what it wrote; a set chart's first layer is not saved.
TEST(SheetFiles, APartIsSavedKeptAndNamedOnlyWhenWritten) {
    testsupport::WorkingFolder folder(false);
    platform::HeadlessWindowSystem window(64, 48);
    platform::Install(&window);
    ResetProgramState();
    CreateWindowCanvas();
    CanvasResize(Sheets.canvas.image, 7, 5);
    savedNames.clear();
    Shell.FileWrittenHook = RememberSaved;
    StarChart chart;
    chart.settings.latitude = 50;
    DrawSetPart(SetPart::Pointer, DrawNothing, chart);
    // A 54-byte header, then 5 rows of 7 pixels at 3 bytes: 21 bytes, padded to 24 as BMP rows end
    // on a multiple of four.
    EXPECT_EQ(std::filesystem::file_size("Zeiger50nB.bmp"), 54u + 5 * 24);
    ASSERT_NE(Sheets.pointer, nullptr);
    EXPECT_EQ(Sheets.pointer->width, 7);
    // A folder holding the sheet's name makes the write fail.
    std::filesystem::create_directory("Grundblatt50nB.bmp");
    EXPECT_THROW(DrawSetPart(SetPart::Base, DrawNothing, chart), StepError);
    EXPECT_EQ(Sheets.base, nullptr);
    chart.settings.drawSetChart = true;
    // The folder still stands, so this call passes only because no file is written.
    DrawSetPart(SetPart::Base, DrawNothing, chart);
    EXPECT_EQ(Sheets.base, nullptr);
    EXPECT_EQ(savedNames, std::vector<std::string>{"Zeiger50nB.bmp"});
    ResetProgramState();
    platform::Install(nullptr);
}

}  // namespace
