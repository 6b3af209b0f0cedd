// When the ticks may rest until the next input event: only when nothing is
// due before one, so that a key typed is handled at the pace of the ticks
// and no sheet waits for a slow tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/turn_view.h"
#include "support/answering_window.h"
#include "support/program_fixture.h"

namespace {

// The headless window, counting the ticks after which the program asked to
// rest.
struct RestCountingWindow : testsupport::AnsweringWindow {
    RestCountingWindow() : testsupport::AnsweringWindow(1340, 1140) {}
    void restUntilInput() override { rested = true; }
    // One tick; whether the program asked to rest after it.
    bool tickRests() {
        rested = false;
        tick();
        return rested;
    }
    bool rested = false;
};

using RestingTicksTest = testsupport::ProgramTest<RestCountingWindow>;

TEST_F(RestingTicksTest, RestOnlyWhenWaitingForInput) {
    window_.typed.assign(15, "");
    // The questions and the base sheet: then the prompt waits for a key.
    EXPECT_TRUE(window_.tickRests());
    EXPECT_TRUE(window_.tickRests());
    // Two keys typed between ticks: the first draws the pointer, the second
    // is still due.
    window_.pressCharacter(' ');
    window_.pressCharacter(' ');
    EXPECT_FALSE(window_.tickRests());
    // It draws the cover and the kit; the last prompt waits.
    EXPECT_TRUE(window_.tickRests());
    // "e" lets the next sheet go without a key, but there is none left.
    window_.pressCharacter('e');
    EXPECT_TRUE(window_.tickRests());
    // The view draws what a key asked of it and rests until the next.
    window_.pressCharacter('d');
    EXPECT_TRUE(window_.tickRests());
    ASSERT_TRUE(TurnViewActive());
    window_.pressKey(platform::VirtualKey::Right);
    EXPECT_TRUE(window_.tickRests());
    const int repaints = window_.repaints();
    EXPECT_TRUE(window_.tickRests());
    EXPECT_EQ(window_.repaints(), repaints) << "an unchanged view is drawn again";
}

}  // namespace
