// The scheduler driven tick by tick through the headless window, with a fake
// question sequence and fake sheets that log what ran.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>

#include "graphics/primitives.h"
#include "dialogue/question_sequence.h"
#include "chart/chart_settings.h"
#include "support/recording_window.h"
#include "support/working_folder.h"
#include "shell/failure_report.h"
#include "shell/keyboard.h"
#include "shell/messages.h"
#include "shell/program.h"
#include "shell/saved_files.h"
#include "shell/shell_state.h"

namespace {

// What the fakes are told to do and what they record. SetUp replaces it whole, so a test must set
// its fields after SetUp.
struct FakeProgram {
    std::string log;             // Q: questions asked; B, P, C: sheets drawn
    std::string keysDuringBase;  // typed while the base sheet is drawn
    bool pointerFails = false;
    int dialogueFailures = 0;  // runs of the questions that fail before one completes
    std::string reportedError;
};

FakeProgram fake;
// The fixture's window, for the fakes, which are plain functions and cannot reach the fixture. The
// fixture owns it and SetUp points this at each new one.
testsupport::RecordingWindowSystem* window = nullptr;

// As the question sequence: nothing while the window is inactive; the open
// dialog runs nested ticks; completion resets the phase.
void FakeDialogue() {
    // Returns before the log is written, so a Q stands for questions really asked.
    if (!platform::Current().mainWindowActive()) return;
    fake.log += 'Q';
    // The Q is already logged, so a failed run shows in the log as well.
    if (fake.dialogueFailures > 0) {
        --fake.dialogueFailures;
        throw StepError("Fehler beim Lesen der Schriftdatei LITT.CHR");
    }
    std::string answer;
    // The answer must be queued before the dialog opens. The ticks that run inside the dialog must
    // start no step of their own, or the log would show more than the one Q.
    window->queueAnswer("");
    window->runDialog({}, answer);
    BeginSheetPhases();
}

// The fakes' sheets are small: the shell saves each one.
void FakeBaseSheet(SheetCanvas& sheet, const StarChart&) {
    CanvasResize(sheet.image, 8, 6);
    fake.log += 'B';
    // The keys go through the window into the key buffer while the step is still running, and are
    // read by later ticks.
    for (char c : fake.keysDuringBase) window->pressCharacter(static_cast<unsigned char>(c));
}

void FakePointerSheet(SheetCanvas& sheet, const StarChart&) {
    CanvasResize(sheet.image, 8, 6);
    fake.log += 'P';
    // Fails after logging, so a second attempt at the sheet would show as another P.
    if (fake.pointerFails) throw StepError("Datei ZEITGL.DAT: Zeile 3 ist keine Zahl");
}

void FakeCoverSheet(SheetCanvas& sheet, const StarChart&) {
    CanvasResize(sheet.image, 8, 6);
    fake.log += 'C';
}

class SchedulerTest : public ::testing::Test {
protected:
    // Also called by the tests themselves before each case of a table, so it has to rebuild
    // everything a case can change: the record, the window, the program state and the hooks.
    void SetUp() override {
        fake = FakeProgram{};
        headless = std::make_unique<testsupport::RecordingWindowSystem>();
        window = headless.get();
        platform::Install(window);
        window->setThrowOnEnd(true);
        window->setTicksInsideDialog(3);
        window->setHandlers({OnTimer, OnKeyDown, OnKeyPressed});
        ResetProgramState();
        Shell.ProgramTitle = "sternkarte";
        // Begins at the questions, past the intro phase in which StartProgram leaves the program.
        Shell.phase = Phase::Questions;
        Shell.DialogueHook = FakeDialogue;
        Shell.StepHook = RunStep;
        Shell.BaseSheetHook = FakeBaseSheet;
        Shell.PointerSheetHook = FakePointerSheet;
        Shell.CoverSheetHook = FakeCoverSheet;
        // Keeps the message where a test can read it; it stays empty as long as no step fails.
        Shell.StepErrorHook = [](const std::string& message) { fake.reportedError = message; };
        // The shell saves what the fakes drew into the folder; the print
        // kit is no part of the scheduling.
        Shell.KitHook = nullptr;
    }

    // "." is a tick, "~" Esc, "!" toggles whether the main window is
    // active; any other character is typed.
    static void Play(const std::string& script) {
        // Only a tick makes the scheduler act; a key merely waits in the buffer. In ".x." the
        // first tick asks and draws the base sheet, x is stored, and the second tick reads it and
        // draws the pointer sheet.
        for (char c : script) {
            if (c == '.')
                window->tick();
            else if (c == '!')
                window->setMainWindowActive(!window->mainWindowActive());
            else
                window->pressCharacter(c == '~' ? 27 : static_cast<unsigned char>(c));
        }
    }

    // Held by pointer so that SetUp can put a new window in place of the old one for each case.
    std::unique_ptr<testsupport::RecordingWindowSystem> headless;
    testsupport::WorkingFolder folder_{false};
};

// A script and the state it must end in. The phase names what comes next, not what was drawn last:
// after "QB" it is PointerSheet.
struct ScheduleCase {
    const char* name;
    bool setChart;
    const char* keysDuringBase;
    const char* script;
    const char* log;
    bool waitForKey;
    Phase phase;  // where the script leaves the scheduler
};

TEST_F(SchedulerTest, RunsThePhasesAsTheKeysSay) {
    // For example ".p.x.y.": the first tick gives QB; p draws P and pauses before the cover; x is
    // used up ending the pause; y draws C, and the phase is Finished. With ".x.e..." the e turns
    // waitForKey off while drawing C, and no later sheet turns it on again.
    const ScheduleCase cases[] = {
        {"the last answer draws the base sheet in the same step", false, "", ".", "QB", true, Phase::PointerSheet},
        {"then it waits for a key", false, "", "....", "QB", true, Phase::PointerSheet},
        {"each key draws the next sheet", false, "", ".x.y.", "QBPC", true, Phase::Finished},
        {"keys after the cover sheet draw nothing", false, "", ".x.y.z.E.P.", "QBPC", true, Phase::Finished},
        {"a key typed while a sheet is drawn continues", false, "x", "..", "QBP", true, Phase::CoverSheet},
        {"type-ahead runs one sheet per step", false, "xy", "...", "QBPC", true, Phase::Finished},
        {"p draws the next sheet, then pauses", false, "", ".p.", "QBP", true, Phase::PausedBeforeCover},
        {"the key after p only ends the pause", false, "", ".p.x...", "QBP", true, Phase::CoverSheet},
        {"the key after that continues", false, "", ".p.x.y.", "QBPC", true, Phase::Finished},
        {"Esc while paused only ends the pause", false, "", ".p.~...", "QBP", true, Phase::CoverSheet},
        {"a second Esc asks again", false, "", ".p.~.~.", "QBPQB", true, Phase::PointerSheet},
        {"p typed before the questions end pauses after the base sheet", false, "", "p.", "QB", true, Phase::PausedBeforePointer},
        {"p after the cover sheet pauses too", false, "", ".x.y.p.", "QBPC", true, Phase::PausedFinished},
        {"and Esc only ends that pause", false, "", ".x.y.p.~.", "QBPC", true, Phase::Finished},
        {"e draws the next sheet, which waits again", false, "", ".e..", "QBP", true, Phase::CoverSheet},
        {"after the cover sheet e's inversion stays", false, "", ".x.e...", "QBPC", false, Phase::Finished},
        {"e after the cover sheet inverts waiting", false, "", ".x.y.e.", "QBPC", false, Phase::Finished},
        {"Esc at the prompt asks again and draws the base sheet", false, "", ".~.", "QBQB", true, Phase::PointerSheet},
        {"Esc after the cover sheet starts a fresh set", false, "", ".x.y.~.x.y.", "QBPCQBPC", true, Phase::Finished},
        {"a set chart follows the base sheet directly", true, "", ".x.", "QBC", true, Phase::Finished},
        {"a set chart ends the set", true, "", ".x.y.z.", "QBC", true, Phase::Finished},
        {"Esc read while inactive asks nothing yet", false, "", ".x.y.~!...", "QBPC", true, Phase::Questions},
        {"and asks once the window is active again", false, "", ".x.y.~!..!.", "QBPCQB", true, Phase::PointerSheet},
        {"meanwhile no sheet of the old settings is drawn", false, "", ".~!...", "QB", true, Phase::Questions},
        {"the new set starts from the base sheet", false, "", ".~!..!.", "QBQB", true, Phase::PointerSheet},
    };
    for (const ScheduleCase& c : cases) {
        // A fresh start for each case; the settings below must come after it, since it resets
        // them.
        SetUp();
        Shell.chart.settings.drawSetChart = c.setChart;
        fake.keysDuringBase = c.keysDuringBase;
        Play(c.script);
        EXPECT_EQ(fake.log, c.log) << c.name;
        EXPECT_EQ(Shell.waitForKey, c.waitForKey) << c.name;
        EXPECT_EQ(Shell.phase, c.phase) << c.name;
        EXPECT_TRUE(fake.reportedError.empty()) << c.name;
    }
}

TEST_F(SchedulerTest, TheFirstQuestionsWaitForTheActiveWindow) {
    window->setMainWindowActive(false);
    // The dialogue hook returns without asking, and no base sheet may be drawn before there are
    // answers.
    Play("...");
    EXPECT_EQ(fake.log, "");
    Play("!.");
    EXPECT_EQ(fake.log, "QB");
}

TEST_F(SchedulerTest, TheCaptionIsWrittenOnlyWhenItChanges) {
    Play("...");
    // Stands in for a message set by a step; the caption shows it behind the title.
    Draw.StatusText = "Datei STERNE.DAT: zu kurz";
    Play("...");
    Draw.StatusText.clear();
    Play("..");
    // Eight ticks give four writes. Clearing the status text brings back the bare title, not the
    // earlier note about the saved sheet.
    const std::vector<std::string> expected = {"sternkarte", "sternkarte: " + SavedInFolder("Grundblatt 0nB.bmp"),
                                               "sternkarte: Datei STERNE.DAT: zu kurz", "sternkarte"};
    EXPECT_EQ(window->captionWrites(), expected);
}

TEST_F(SchedulerTest, TheWindowIsRepaintedAfterDrawingOnly) {
    Play(".");
    // One repaint for the whole step, although it held a dialog with ticks of its own.
    EXPECT_EQ(window->repaints(), 1) << "the questions and the base sheet";
    Play(std::string(250, '.'));
    EXPECT_EQ(window->repaints(), 1) << "idle ticks";
    Play("x.");
    EXPECT_EQ(window->repaints(), 2) << "the pointer sheet";
    Play("~.");
    EXPECT_EQ(window->repaints(), 3) << "new questions and the base sheet";
    Play(std::string(250, '.'));
    EXPECT_EQ(window->repaints(), 3) << "idle ticks";
}

TEST_F(SchedulerTest, AFailedSheetIsReportedAndNotTriedAgain) {
    fake.pointerFails = true;
    Play(".x.");
    const std::string message = "Datei ZEITGL.DAT: Zeile 3 ist keine Zahl";
    EXPECT_EQ(fake.log, "QBP");
    EXPECT_EQ(Draw.StatusText, message);
    EXPECT_EQ(fake.reportedError, message);
    EXPECT_TRUE(Shell.waitForKey);
    // The failure reaches the caption on a later tick, and these ticks must not draw the sheet
    // again.
    Play("..");
    EXPECT_EQ(window->caption(), "sternkarte: " + message);
    EXPECT_EQ(fake.log, "QBP");
    // A failed sheet counts as done: the next key goes on to the cover sheet.
    Play("y.");
    EXPECT_EQ(fake.log, "QBPC");
    Play("~.");
    EXPECT_EQ(fake.log, "QBPCQB");
}

// The failed questions are reported once and asked again only after a key;
// a failed re-run draws nothing with the old settings meanwhile.
TEST_F(SchedulerTest, AFailedQuestionSequenceIsReportedAndAskedAgainAfterAKey) {
    fake.dialogueFailures = 1;
    // The first tick fails and the other three do nothing, as no key has come.
    Play("....");
    EXPECT_EQ(fake.log, "Q");
    EXPECT_EQ(fake.reportedError, "Fehler beim Lesen der Schriftdatei LITT.CHR");
    EXPECT_EQ(Draw.StatusText, fake.reportedError);
    EXPECT_EQ(Shell.phase, Phase::QuestionsFailed);
    Play("x...");
    EXPECT_EQ(fake.log, "QQB");

    // Esc asks and fails, y asks and fails again, which adds two Q and no B. Then z asks with
    // success and draws the base sheet, and x draws the pointer sheet.
    fake.dialogueFailures = 2;
    Play("~...y...");
    EXPECT_EQ(fake.log, "QQBQQ");
    EXPECT_EQ(Shell.phase, Phase::QuestionsFailed);
    Play("z...x.");
    EXPECT_EQ(fake.log, "QQBQQQBP");
}

TEST(StartProgram, TitlesTheWindowAndTakesTheScreenSize) {
    // A window of this test's own, which hides the pointer the fakes use.
    testsupport::RecordingWindowSystem window;
    StartProgram(window, "/usr/bin/sternkarte");
    EXPECT_EQ(Shell.ProgramTitle, "sternkarte");
    EXPECT_EQ(window.caption(), "sternkarte");
    EXPECT_EQ(Draw.ScreenWidth, 1920);
    EXPECT_EQ(Draw.ScreenHeight, 1080);
    // Starting only prepares: as no tick has run, the set-up is still to be done.
    EXPECT_FALSE(Shell.setupDone);
    EXPECT_EQ(Shell.phase, Phase::Intro);
}

// The batch tool's ends that rise out of a step: status 2 for a rejected
// answer, 3 for memory run out in a sheet; both with the message.
TEST_F(SchedulerTest, ARejectedAnswerOrExhaustedMemoryEndsTheProgram) {
    struct Case {
        const char* name;
        void (*baseSheet)(SheetCanvas&, const StarChart&);
        int status;
        const char* message;
    };
    // The messages are written in the one-byte code page and come out on standard error as UTF-8,
    // so the single byte DF turns into C3 9F. The question loses the padding of its prompt.
    const Case cases[] = {
        {"rejected answer", [](SheetCanvas&, const StarChart&) { throw AnswerRejected(" Tag", "32", "Zu gro\xDF. Erlaubt: ganze Zahlen von 1 bis 31."); }, 2,
         "sternkarte-batch: Die Antwort \"32\" auf die Frage \"Tag\" wird nicht angenommen: "
         "Zu gro\xC3\x9F. Erlaubt: ganze Zahlen von 1 bis 31.\n"},
        {"memory", [](SheetCanvas&, const StarChart&) { throw std::bad_alloc(); }, 3,
         "sternkarte-batch: Nicht genug Arbeitsspeicher; das Programm wird beendet.\n"},
    };
    // Set once for both cases, since SetUp leaves the program name as it is.
    Messages.programName = "sternkarte-batch";
    for (const Case& c : cases) {
        SetUp();
        Shell.BaseSheetHook = c.baseSheet;
        // Reading the captured text ends the capture, so each case starts its own.
        testing::internal::CaptureStderr();
        int status = -1;
        try {
            Play(".");
        } catch (const platform::ProcessEnded& ended) {
            status = ended.status;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
    }
    // SetUp does not undo this, so the batch name would otherwise stay for the tests that follow.
    Messages = MessageState{};
}

}  // namespace
