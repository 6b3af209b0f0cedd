#include <gtest/gtest.h>

#include <filesystem>

#include "chart/chart_settings.h"
#include "graphics/canvas.h"
#include "graphics/surfaces.h"
#include "base/errors.h"
#include "sheets/sheet_files.h"
#include "sheets/sheets.h"
#include "support/working_folder.h"

namespace {

TEST(LatitudeSuffix, RoundsHalvesToEvenInAFieldOfTwo) {
    const struct { long double latitude; const char* suffix; } cases[] = {
        {50.24L, "50nB"}, {-33.9L, "34sB"}, {7.5L, " 8nB"}, {0.1L, " 0nB"}, {50.5L, "50nB"},
        {51.5L, "52nB"},  {5, " 5nB"},      {90, "90nB"},   {-0.4L, " 0sB"}, {-90, "90sB"},
    };
    const ChartSettings saved = Chart;
    for (const auto& c : cases) {
        Chart.latitude = c.latitude;
        Chart.hemisphere = HemisphereOf(c.latitude);
        EXPECT_EQ(LatitudeSuffix(), c.suffix) << static_cast<double>(c.latitude);
    }
    Chart = saved;
}

TEST(SheetFiles, EachSheetHasItsNameTheSetChartWithoutLatitude) {
    const ChartSettings saved = Chart;
    Chart.latitude = -33.9L;
    Chart.hemisphere = HemisphereOf(Chart.latitude);
    EXPECT_EQ(SheetFileName(SheetFile::BaseSheet), "Grundblatt34sB.bmp");
    EXPECT_EQ(SheetFileName(SheetFile::Pointer), "Zeiger34sB.bmp");
    EXPECT_EQ(SheetFileName(SheetFile::Cover), "Deckblatt34sB.bmp");
    EXPECT_EQ(SheetFileName(SheetFile::SetChart), "kombinierteSternkarte.bmp");
    Chart = saved;
}

std::vector<std::string> savedNames;
void RememberSaved(const std::string& name) { savedNames.push_back(name); }

TEST(SheetFiles, SaveSheetWritesTheSheetImageAndTellsOnlyWrittenNames) {
    testsupport::WorkingFolder folder(false);
    const SurfaceState saved = Surfaces;
    const ChartSettings chart = Chart;
    CanvasResize(Surfaces.grGrafikBMP, 7, 5);
    savedNames.clear();
    Export.onSaved = RememberSaved;
    Chart.latitude = 50;
    Chart.hemisphere = HemisphereOf(Chart.latitude);
    SaveSheet(SheetFile::Pointer);
    std::filesystem::create_directory("Grundblatt50nB.bmp");
    EXPECT_THROW(SaveSheet(SheetFile::BaseSheet), StepError);
    Export.onSaved = nullptr;
    EXPECT_EQ(savedNames, std::vector<std::string>{"Zeiger50nB.bmp"});
    EXPECT_EQ(std::filesystem::file_size("Zeiger50nB.bmp"), 54u + 5 * 24);
    Surfaces = saved;
    Chart = chart;
}

}  // namespace
