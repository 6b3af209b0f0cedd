// Asking one question through the headless dialog: what each dialog shows,
// what is asked again, what rises where no one is asked again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "dialogue/input_dialog.h"
#include "dialogue/question_table.h"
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

    // Asks the question with `proposed`, the typed answers queued; gives
    // the value and leaves the text in `text`.
    long double Ask(QuestionId id, const std::vector<std::string>& typed, const std::string& proposed = "1") {
        for (const std::string& answer : typed) window_.queueAnswer(answer);
        text = proposed;
        return AskUntilTaken(AskingOf(QuestionOf(id)), text);
    }

    std::vector<std::string> Proposed() const {
        std::vector<std::string> texts;
        for (const platform::DialogRequest& request : window_.dialogs()) texts.push_back(request.proposed);
        return texts;
    }
    std::vector<std::string> Refusals() const {
        std::vector<std::string> lines;
        for (const platform::DialogRequest& request : window_.dialogs()) lines.push_back(request.refusal);
        return lines;
    }

    testsupport::RecordingWindowSystem window_;
    std::string text;
};

// Each refused text is proposed again, with the line that says why under
// it and the bell; the first dialog has no such line.
TEST_F(InputCallsTest, ARefusedAnswerIsProposedAgainWithItsReason) {
    const long double latitude = Ask(QuestionId::Latitude, {"Hamburg", "95", "-33,87"}, "50.24");
    EXPECT_EQ(latitude, -33.87L);
    EXPECT_EQ(text, "-33,87");
    EXPECT_EQ(Proposed(), (std::vector<std::string>{"50.24", "Hamburg", "95"}));
    EXPECT_EQ(Refusals(), (std::vector<std::string>{
                              "",
                              "Keine Zahl. Erlaubt: -90 bis 90 (S\xFC" "den negativ), Dezimalpunkt oder -komma.",
                              "Zu gro\xDF. Erlaubt: -90 bis 90 (S\xFC" "den negativ), Dezimalpunkt oder -komma.",
                          }));
    EXPECT_EQ(window_.bells(), 2);
    // Each question is shown over a fresh picture, so the bell is seen.
    EXPECT_EQ(window_.repaints(), 3);
    for (const platform::DialogRequest& request : window_.dialogs())
        EXPECT_EQ(request.hint, QuestionOf(QuestionId::Latitude).hint);
}

// "ja" is yes and "Zone" zone time, whatever their case; a word that is
// neither is asked again (the last letter used to decide, so "ja" was no).
TEST_F(InputCallsTest, TwoWayQuestionsTakeTheirWordsInAnyCase) {
    struct Case {
        QuestionId question;
        const char* typed;
        long double value;
    };
    const Case cases[] = {
        {QuestionId::Colour, "ja", 1},      {QuestionId::Colour, "J", 1},     {QuestionId::Colour, "JA", 1},
        {QuestionId::Colour, "Nein", 0},    {QuestionId::Colour, "n", 0},     {QuestionId::EotLoop, "NEIN", 0},
        {QuestionId::ZoneOrLocalTime, "Zone", 1}, {QuestionId::ZoneOrLocalTime, "z", 1},
        {QuestionId::ZoneOrLocalTime, "ORT", 0},  {QuestionId::ZoneOrLocalTime, "o", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ask(c.question, {c.typed}), c.value) << c.typed;
        EXPECT_EQ(text, c.typed);
    }
    EXPECT_EQ(window_.bells(), 0);

    for (const char* refused : {"jein", "x", "", "y", "ja ", "jaa", "Z"}) {
        window_.queueAnswer(refused);
        EXPECT_EQ(Ask(QuestionId::Colour, {"n"}), 0) << refused;
        EXPECT_EQ(window_.dialogs().back().proposed, refused);
        EXPECT_EQ(window_.dialogs().back().refusal, "Weder ja noch nein. Erlaubt: j oder ja, n oder nein.");
    }
    for (const char* refused : {"Zonenzeit", "j", "0"}) {
        window_.queueAnswer(refused);
        EXPECT_EQ(Ask(QuestionId::ZoneOrLocalTime, {"Ort"}), 0) << refused;
        EXPECT_EQ(window_.dialogs().back().refusal,
                  "Weder Zonenzeit noch Ortszeit. Erlaubt: Z oder Zone, O oder Ort.");
    }
}

TEST_F(InputCallsTest, RequestCarriesCaptionPromptHintAndLayout) {
    window_.queueAnswer("45");
    Ask(QuestionId::LineSpacing, {}, "123456789012");
    const platform::DialogRequest& request = window_.dialogs()[0];
    EXPECT_EQ(request.caption, "Eingabe");
    EXPECT_EQ(request.prompt, QuestionOf(QuestionId::LineSpacing).prompt);
    EXPECT_EQ(request.proposed, "123456789012");
    EXPECT_EQ(request.hint, "ganze Grad, mindestens 1");
    EXPECT_EQ(request.refusal, "");
    EXPECT_EQ(request.layout.editWidth, 180);
    EXPECT_EQ(request.layout.labelWidth, PromptWidth(request.prompt));
    EXPECT_EQ(request.layout.hintWidth, HintWidth(request.hint));
    EXPECT_GT(HintWidth(request.hint), 0);
    EXPECT_EQ(text, "45");
}

// A refusal line wider than the prompt widens the dialog to hold it.
TEST_F(InputCallsTest, ALongRefusalWidensTheDialog) {
    Ask(QuestionId::Day, {"x", "3"}, "21");
    const platform::DialogLayout& refused = window_.dialogs()[1].layout;
    const int lineWidth = RefusalWidth(window_.dialogs()[1].refusal);
    ASSERT_GT(lineWidth, 344 - 70);
    EXPECT_EQ(refused.outerWidth, lineWidth + 70);
    EXPECT_EQ(refused.refusalWidth, lineWidth);
    EXPECT_EQ(refused.refusalLeft, 35);
    EXPECT_EQ(window_.dialogs()[0].layout.outerWidth, 344);
}

}  // namespace

namespace {

// Where no one is asked again, a refused answer rises with the question,
// the text as typed and the reason; nothing is asked twice.
TEST(RefusedAnswer, RisesWhereNoOneIsAskedAgain) {
    testsupport::RecordingWindowSystem window;
    platform::Install(&window);
    window.setTicksInsideDialog(0);
    Dialog = DialogState{};
    Dialog.askAgain = false;
    struct Case {
        QuestionId question;
        const char* typed;
        const char* reason;
    };
    const Case cases[] = {
        {QuestionId::Magnitude, "12 ", "Keine Zahl. Erlaubt: jede Zahl (mehr als 5 gilt als 5), Dezimalpunkt oder -komma."},
        {QuestionId::Month, "13", "Zu gro\xDF. Erlaubt: ganze Zahlen von 1 bis 12."},
        {QuestionId::Colour, "ja!", "Weder ja noch nein. Erlaubt: j oder ja, n oder nein."},
    };
    for (const Case& c : cases) {
        window.queueAnswer(c.typed);
        std::string text = "1";
        try {
            AskUntilTaken(AskingOf(QuestionOf(c.question)), text);
            ADD_FAILURE() << c.typed << " was taken";
        } catch (const AnswerRejected& rejected) {
            EXPECT_EQ(rejected.prompt, QuestionOf(c.question).prompt);
            EXPECT_EQ(rejected.text, c.typed);
            EXPECT_EQ(rejected.reason, c.reason);
        }
    }
    EXPECT_EQ(window.dialogs().size(), 3u);
    EXPECT_EQ(window.pendingAnswers(), 0u);
    EXPECT_EQ(window.bells(), 0);
    Dialog = DialogState{};
    platform::Install(nullptr);
}

}  // namespace
