/*
 * Checks that the title is what follows the last slash, less its last extension; a leading dot
 * starts no extension, and a path that is empty or ends in a slash gives an empty title.
 */
#include <gtest/gtest.h>

#include "shell/program.h"

namespace {

TEST(ProgramTitle, IsTheFileNameWithoutFolderAndExtension) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/usr/bin/sternkarte", "sternkarte"},
        {"/home/anna/bin/sternkarte.exe", "sternkarte"},
        {"/opt/sternkarte-1.2/bin/sternkarte", "sternkarte"},  // the dot of a folder stays out
        {"./build.release/sternkarte-batch", "sternkarte-batch"},
        {"sternkarte.tar.gz", "sternkarte.tar"},
        {"sternkarte", "sternkarte"},
        {"/usr/bin/.sternkarte", ".sternkarte"},
        {"/usr/bin/", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DeriveProgramTitle(c.path), c.title) << c.path;
}

}  // namespace
