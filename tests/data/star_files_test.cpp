/*
 * Checks the committed star catalogue and figure file for the form and value ranges their readers
 * depend on. The catalogue is read through ReadStarTable, the figure file as raw bytes split into
 * lines.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/data_file.h"
#include "stars/star_catalogue.h"

namespace {

// The lines of a CR LF text, each without its line end.
std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "12\r\n\r\n" gives "12" and "", leaving start at 6, the size of the text; a larger size
    // means an unfinished last line.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

TEST(StarCatalogueFile, HoldsTheRecordsBrightestFirstWithSkyValues) {
    EXPECT_EQ(DataFileBytes("STERNE.DAT").size(), static_cast<std::size_t>(StarFileSize));
    const StarTable stars = ReadStarTable(DataFilePath("STERNE.DAT").string());
    EXPECT_EQ(stars[0].magnitude, -1460) << "Sirius first";
    for (int i = 0; i < StarCount; ++i) {
        if (i > 0) {
            // Smaller magnitudes are brighter; equal neighbours are allowed.
            EXPECT_LE(stars[i - 1].magnitude, stars[i].magnitude) << "record " << i + 1;
        }
        // Declination counts 300 units to the degree, right ascension 1000 to the hour, so 24000
        // is the full circle.
        EXPECT_LE(std::abs(stars[i].declination), 90 * 300) << "record " << i + 1;
        EXPECT_GE(stars[i].rightAscension, 0) << "record " << i + 1;
        EXPECT_LE(stars[i].rightAscension, 24000) << "record " << i + 1;
    }
}

TEST(FigureFile, IsChainsOfRecordNumbersEachEndedByAnEmptyLineAndThenTheEndMark) {
    std::string text = DataFileBytes("STERNB.LIN");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\x1A') << "no end mark";
    // The end mark has to go before splitting, or CrLfLines would report it as trailing text.
    text.pop_back();
    const std::vector<std::string> lines = CrLfLines(text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            EXPECT_TRUE(i > 0 && !lines[i - 1].empty()) << "a chain of no stars at line " << i + 1;
            continue;
        }
        // stoi would read "12a" as 12, so the digits are checked separately.
        EXPECT_EQ(lines[i].find_first_not_of("0123456789"), std::string::npos) << lines[i];
        const int star = std::stoi(lines[i]);
        EXPECT_GE(star, 1) << "line " << i + 1;
        EXPECT_LE(star, StarCount) << "line " << i + 1;
    }
}

}  // namespace
