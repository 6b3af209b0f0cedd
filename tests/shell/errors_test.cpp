/*
 * Checks how the program ends over a missing data file: the message goes to standard error behind
 * the program name, the window receives it without that name, and the status is 1.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_window_system.h"
#include "shell/errors.h"
#include "shell/messages.h"
#include "shell/program.h"

namespace {

TEST(HaltMissingFile, NamesTheFileAndEndsWithStatusOne) {
    platform::HeadlessWindowSystem window;
    platform::Install(&window);
    // Makes the end of the program an exception, so the test outlives it.
    window.setThrowOnEnd(true);
    ResetProgramState();
    Messages.programName = "sternkarte";
    testing::internal::CaptureStderr();
    int status = -1;
    try {
        HaltMissingFile("STERNE.DAT");
    } catch (const platform::ProcessEnded& ended) {
        status = ended.status;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sternkarte: Datei nicht gefunden: STERNE.DAT\n");
    EXPECT_EQ(status, 1);
    ASSERT_EQ(window.fatalMessages().size(), 1u);
    EXPECT_EQ(window.fatalMessages()[0], "Datei nicht gefunden: STERNE.DAT");
}

}  // namespace
