// The console-style input calls through the headless dialog.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "dialogue/input_dialog.h"
#include "shell/program.h"
#include "support/recording_window.h"

namespace {

class InputCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Install(&window_);
        window_.setThrowOnEnd(true);
        window_.setTicksInsideDialog(0);
        ResetProgramState();
    }
    void TearDown() override { platform::Install(nullptr); }

    std::vector<std::string> Proposed() const {
        std::vector<std::string> texts;
        for (const platform::DialogRequest& request : window_.dialogs())
            texts.push_back(request.proposed);
        return texts;
    }

    testsupport::RecordingWindowSystem window_;
};

TEST_F(InputCallsTest, CharacterIsTheLastOneTyped) {
    const std::pair<const char*, char> cases[] = {{"ja", 'a'}, {"nj", 'j'}, {"", 'x'}, {"J", 'J'}};
    for (const auto& [typed, expected] : cases) {
        char answer = 'x';
        window_.queueAnswer(typed);
        InputChar("Frage", answer);
        EXPECT_EQ(answer, expected) << '"' << typed << '"';
    }
    EXPECT_EQ(window_.dialogs().front().proposed, "x");
}

TEST_F(InputCallsTest, RealAcceptsADecimalCommaAndKeepsTheText) {
    for (const char* typed : {"1,234.5", "12 ", "", "7,36"}) window_.queueAnswer(typed);
    std::string text = "4.5";
    long double value = 0;
    InputReal("Zahl", text, value);
    EXPECT_EQ(value, 7.36L);
    EXPECT_EQ(text, "7,36");
    EXPECT_EQ(Proposed(), (std::vector<std::string>{"4.5", "1,234.5", "12 ", ""}));
    // Each question is shown over a fresh picture, so the bell of a wrong
    // answer is seen.
    EXPECT_EQ(window_.repaints(), 4);
}

TEST_F(InputCallsTest, IntegerAsksUntilTheTextIsAnInteger) {
    for (const char* typed : {"45.0", "7,0", "$2D"}) window_.queueAnswer(typed);
    std::string text = "45";
    std::int32_t value = 0;
    InputInteger("Zahl", text, value);
    EXPECT_EQ(value, 45);
    EXPECT_EQ(text, "$2D");
    EXPECT_EQ(Proposed(), (std::vector<std::string>{"45", "45.0", "7,0"}));
}

TEST_F(InputCallsTest, RequestCarriesCaptionPromptAndLayout) {
    window_.queueAnswer("a");
    window_.queueAnswer("b");
    std::string answer = "123456789012";
    InputString("Frage", answer);
    Dialog.dialogLanguage = 2;
    InputString("Frage", answer);
    const auto& first = window_.dialogs()[0];
    EXPECT_EQ(first.caption, "Eingabe");
    EXPECT_EQ(first.prompt, "Frage");
    EXPECT_EQ(first.proposed, "123456789012");
    EXPECT_EQ(first.layout.editWidth, 180);
    EXPECT_EQ(first.layout.labelWidth, PromptWidth("Frage"));
    EXPECT_GT(PromptWidth("Frage"), 0);
    EXPECT_EQ(window_.dialogs()[1].caption, "Input");
    EXPECT_EQ(window_.dialogs()[1].layout.editWidth, 150);
    EXPECT_EQ(answer, "b");
}

}  // namespace

namespace {

// Where no one is asked again, a refused answer rises with the question and
// the text as typed; nothing is asked twice.
TEST(RefusedAnswer, RisesWhereNoOneIsAskedAgain) {
    testsupport::RecordingWindowSystem window;
    platform::Install(&window);
    window.setTicksInsideDialog(0);
    Dialog = DialogState{};
    Dialog.askAgain = false;
    struct Case {
        const char* typed;
        void (*ask)(std::string& text);
    };
    const Case cases[] = {
        {"12 ", [](std::string& text) { long double v; InputReal("Zahl", text, v); }},
        {"91", [](std::string& text) { long double v; InputRealWithin("Zahl", text, v, -90, 90); }},
        {"4.5", [](std::string& text) { std::int32_t v; InputInteger("Zahl", text, v); }},
        {"13", [](std::string& text) { std::int32_t v; InputIntegerWithin("Zahl", text, v, 1, 12); }},
    };
    for (const Case& c : cases) {
        window.queueAnswer(c.typed);
        std::string text = "1";
        try {
            c.ask(text);
            ADD_FAILURE() << c.typed << " was taken";
        } catch (const AnswerRejected& rejected) {
            EXPECT_EQ(rejected.prompt, "Zahl");
            EXPECT_EQ(rejected.text, c.typed);
        }
    }
    EXPECT_EQ(window.dialogs().size(), 4u);
    EXPECT_EQ(window.pendingAnswers(), 0u);
    Dialog = DialogState{};
    platform::Install(nullptr);
}

}  // namespace
