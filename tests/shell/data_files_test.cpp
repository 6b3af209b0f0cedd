#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/data_files.h"
#include "support/working_folder.h"

namespace {

void WriteFile(const std::filesystem::path& path) { std::ofstream(path) << "x\n"; }

class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(work.path() / "installed");
        DataFiles.folder = (work.path() / "installed").string() + "/";
    }
    void TearDown() override { DataFiles = DataFileState{}; }

    testsupport::WorkingFolder work{false};
};

TEST_F(DataFilesTest, TheWorkingFolderWinsOverTheInstalledFolder) {
    WriteFile("STERNE.DAT");
    WriteFile(DataFiles.folder + "STERNE.DAT");
    EXPECT_EQ(FindDataFile("STERNE.DAT"), "STERNE.DAT");
}

TEST_F(DataFilesTest, TheInstalledFolderServesWhatTheWorkingFolderLacks) {
    WriteFile(DataFiles.folder + "ZEITGL.DAT");
    EXPECT_EQ(FindDataFile("ZEITGL.DAT"), DataFiles.folder + "ZEITGL.DAT");
}

TEST_F(DataFilesTest, AMissingFileKeepsItsName) {
    std::filesystem::create_directory("STERNB.LIN");  // a folder is no data file
    std::filesystem::create_directory(DataFiles.folder + "STERNB.LIN");
    EXPECT_EQ(FindDataFile("STERNB.LIN"), "STERNB.LIN");
    EXPECT_EQ(FindDataFile("LITT.CHR"), "LITT.CHR");
}

}  // namespace
