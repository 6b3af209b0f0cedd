// The whole window program on a headless window of type Window, in a
// working folder with the data files; the program's state reset around
// each test.
#pragma once

#include <gtest/gtest.h>

#include "platform/window_system.h"
#include "shell/keyboard.h"
#include "shell/program.h"
#include "support/working_folder.h"

namespace testsupport {

template <typename Window>
class ProgramTest : public ::testing::Test {
public:
    void SetUp() override {
        window_.setThrowOnEnd(true);
        ResetProgramState();
        StartProgram(window_, "sternkarte");
        window_.setHandlers({OnTimer, OnKeyDown, OnKeyPressed, OnMouse});
    }
    void TearDown() override {
        ResetProgramState();
        platform::Install(nullptr);
    }

    Window window_;
    WorkingFolder folder_;
};

}  // namespace testsupport
