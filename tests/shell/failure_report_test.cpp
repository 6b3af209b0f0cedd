/*
 * Checks the wording of failure reports: the halt over a missing file, and the quoting of an
 * answer and of a question for use inside a message. The halt runs against a headless window that
 * throws instead of ending the process. The two quoting functions are run over tables of input and
 * expected text.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_window_system.h"
#include <string>
#include <utility>

#include "shell/failure_report.h"
#include "shell/messages.h"
#include "shell/program.h"

namespace {

TEST(HaltMissingFile, NamesTheFileAndEndsWithStatusOne) {
    platform::HeadlessWindowSystem window;
    platform::Install(&window);
    window.setThrowOnEnd(true);
    ResetProgramState();
    Messages.programName = "sternkarte";
    testing::internal::CaptureStderr();
    // No real end has this status, so a halt that returns without throwing fails the check for 1.
    int status = -1;
    try {
        HaltMissingFile("STERNE.DAT");
    } catch (const platform::ProcessEnded& ended) {
        status = ended.status;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sternkarte: Datei nicht gefunden: STERNE.DAT.\n");
    EXPECT_EQ(status, 1);
    ASSERT_EQ(window.fatalMessages().size(), 1u);
    EXPECT_EQ(window.fatalMessages()[0], "Datei nicht gefunden: STERNE.DAT");
}

}  // namespace

namespace {

TEST(QuotedAnswer, ShowsControlCharactersAndCutsLongTexts) {
    // The second text has its length given because it holds a NUL, at which a plain literal would
    // end. The two rows of x mark the limit: 40 characters stay whole, while of 41 the first 40
    // are shown and the dots follow the closing quote.
    const std::pair<std::string, std::string> cases[] = {
        {"45 ", "\"45 \""},
        {std::string("a\0b\t\r\n", 6), "\"a\\0b\\t\\r\\n\""},
        {"\x1B[2J\x7F", "\"\\x1B[2J\\x7F\""},
        {"C:\\", "\"C:\\\\\""},
        // The code page's undefined bytes are controls; the euro sign is none.
        {"\x81\x80\xA0\xE4", "\"\\x81\x80\\xA0\xE4\""},
        {std::string(41, 'x'), "\"" + std::string(40, 'x') + "\"..."},
        {std::string(40, 'x'), "\"" + std::string(40, 'x') + "\""},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(QuotedAnswer(text), quoted) << quoted;
}

// A question is named without the padding and the colon of its prompt.
TEST(QuotedQuestion, DropsThePromptsPaddingAndColon) {
    // Only a colon goes with the padding: the question mark of the last prompt stays.
    const std::pair<const char*, const char*> cases[] = {
        {"Tag", "\"Tag\""},
        {" gew\xFCnschte geographische Breite in Grad", "\"gew\xFCnschte geographische Breite in Grad\""},
        {" \xF6stl. Bezugsl\xE4nge der Zeitzone in Grad (z.B. MEZ: 15) : ",
         "\"\xF6stl. Bezugsl\xE4nge der Zeitzone in Grad (z.B. MEZ: 15)\""},
        {" Abstand der Koordinatenlinien in Grad (90/45/30): ", "\"Abstand der Koordinatenlinien in Grad (90/45/30)\""},
        {"Soll farbig gezeichnet werden (j/n) ?", "\"Soll farbig gezeichnet werden (j/n) ?\""},
    };
    for (const auto& [prompt, quoted] : cases) EXPECT_EQ(QuotedQuestion(prompt), quoted);
}

}  // namespace
