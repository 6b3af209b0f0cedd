// The question sequence through the headless dialog, in a working folder
// holding the program's data files.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/palette.h"
#include "shell/sheet_setup.h"
#include "base/errors.h"
#include "dialogue/question_sequence.h"
#include "chart/chart_settings.h"
#include "chart/view_moment.h"
#include "dialogue/input_dialog.h"
#include "graphics/primitives.h"
#include "graphics/sheet_ops.h"
#include "graphics/surfaces.h"
#include "shell/keyboard.h"
#include "support/recording_window.h"
#include "shell/program.h"
#include "shell/shell_state.h"
#include "support/working_folder.h"

namespace {

using Question = std::pair<std::string, std::string>;  // prompt, proposed answer

const std::string Colour = "Soll farbig gezeichnet werden (j/n) ?";
const std::string Latitude = " gew\xFCnschte geographische Breite in Grad";
const std::string Magnitude = " Grenzhelligkeit m der angezeigten Sterne in mag (m<=5)";
const std::string RaScale = "Soll die Rektaszensionsskala gezeichnet werden (j/n) ?";
const std::string Equator = "Soll der \xC4quator gezeichnet werden (j/n) ?";
const std::string Ecliptic = "Soll die Ekliptik gezeichnet werden (j/n) ?";
const std::string Circumpolar = "Soll der Zirkumpolarkreis gezeichnet werden (j/n) ?";
const std::string ConstellationLines = "Sollen Sternbildlinien gezeichnet werden (j/n) ?";
const std::string ZoneTime =
    " Soll bei der Benutzung der Karte Zonenzeit (z. B. MEZ) oder die Ortszeit eingestellt "
    "werden (Z/O) ?";
const std::string Longitude = " \xF6stl. geographische L\xE4nge des Beobachtungsortes in Grad : ";
const std::string ZoneMeridian = " \xF6stl. Bezugsl\xE4nge der Zeitzone in Grad (z.B. MEZ: 15) : ";
const std::string CoordinateLines =
    " Sollen Koordinatenlinien ins Sichtbarkeitsfenstergezeichnet werden (j/n) ?";
const std::string Spacing = " Abstand der Koordinatenlinien in Grad (90/45/30): ";
const std::string SetChart = "Soll eine eingestellte Sternkarte gezeichnet werden (j/n) ?";
const std::string Day = "Tag";
const std::string Month = "Monat";
const std::string Time = "Uhrzeit (MEZ in hh.mm)";
const std::string EotLoop = "Soll die Zeitgleichungsschleife gezeichnet werden (j/n) ?";

class QuestionSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<testsupport::RecordingWindowSystem>();
        window_->setThrowOnEnd(true);
        ResetProgramState();
        StartProgram(*window_, "/usr/bin/sternkarte");
        // The timer keeps ticking inside every dialog; those nested steps
        // must leave the running sequence alone.
        window_->setHandlers({OnTimer, OnKeyDown, OnKeyPressed});
        window_->setTicksInsideDialog(1);
        Shell.phase = Phase::Questions;
    }
    void TearDown() override { platform::Install(nullptr); }

    // Runs the sequence once with the answers typed; gives the questions it
    // asked with the answer each proposed.
    std::vector<Question> Run(const std::vector<std::string>& typed) {
        const std::size_t before = window_->dialogs().size();
        for (const std::string& answer : typed) window_->queueAnswer(answer);
        Shell.phase = Phase::Questions;  // as at the start or after Esc between sheets
        StartNewSet();
        EXPECT_EQ(window_->pendingAnswers(), 0u) << "answers left over";
        std::vector<Question> asked;
        for (std::size_t i = before; i < window_->dialogs().size(); ++i)
            asked.emplace_back(window_->dialogs()[i].prompt, window_->dialogs()[i].proposed);
        return asked;
    }

    testsupport::RecordingWindowSystem& window() { return *window_; }

private:
    testsupport::WorkingFolder folder_;
    std::unique_ptr<testsupport::RecordingWindowSystem> window_;
};

// Enter on every proposal of the first run.
const std::vector<std::string> DefaultAnswers = {"j", "50.24", "4.5", "j",  "j",  "j", "n", "j",
                                                 "Z", "7.36",  "15",  "j",  "45", "n", "n"};

TEST_F(QuestionSequenceTest, FirstRunProposesTheDefaultsAndStoresThem) {
    const std::vector<Question> expected = {
        {Colour, "j"},       {Latitude, "50.24"},    {Magnitude, "4.5"},
        {RaScale, "j"},      {Equator, "j"},         {Ecliptic, "j"},
        {Circumpolar, "n"},  {ConstellationLines, "j"}, {ZoneTime, "Z"},
        {Longitude, "7.36"}, {ZoneMeridian, "15"},   {CoordinateLines, "j"},
        {Spacing, "45"},     {SetChart, "n"},        {EotLoop, "n"},
    };
    EXPECT_EQ(Run(DefaultAnswers), expected);
    EXPECT_EQ(window().dialogs().front().caption, "Eingabe");
    // The zone-time prompt is wider than the dialog's design width allows.
    ASSERT_GT(PromptWidth(ZoneTime), 274);
    EXPECT_EQ(window().dialogs()[8].layout.outerWidth, PromptWidth(ZoneTime) + 70);

    EXPECT_TRUE(Chart.colored);
    EXPECT_EQ(Chart.latitude, 50.24L);
    EXPECT_EQ(Shell.chart.hemisphere, 1);
    EXPECT_EQ(Chart.limitingMagnitude, 4.5L);
    EXPECT_TRUE(Chart.drawRaScale && Chart.drawEquator && Chart.drawEcliptic);
    EXPECT_FALSE(Chart.drawCircumpolarCircle);
    EXPECT_TRUE(Chart.drawConstellationLines);
    EXPECT_TRUE(Chart.useZoneTime);
    EXPECT_EQ(Chart.longitude, 7.36L);
    EXPECT_EQ(Chart.zoneMeridian, 15);
    EXPECT_EQ(Shell.chart.zoneOffset, 8);
    EXPECT_TRUE(Chart.drawCoordinateLines);
    EXPECT_EQ(Chart.coordinateLineSpacing, 45);
    EXPECT_FALSE(Chart.drawSetChart);
    EXPECT_FALSE(Chart.drawEotLoop);
    EXPECT_EQ(Shell.chart.chartRotation, 0);

    EXPECT_TRUE(Shell.setupDone);
    EXPECT_EQ(Shell.phase, Phase::BaseSheet);
    EXPECT_FALSE(Shell.waitForKey);
    EXPECT_EQ(Draw.TextBackground, White);
    EXPECT_EQ(WindowCanvas.font.name, "Courier");
    EXPECT_EQ(WindowCanvas.font.size, 12);
}

// The second run, as after Esc between sheets, proposes what was typed in
// the first: the decimal comma, "5.0" for a magnitude above 5, the words
// as typed ("Nein", "JA").
TEST_F(QuestionSequenceTest, RerunProposesTheLastAnswers) {
    Run({"Nein", "-33,87", "6", "n", "N", "nein", "ja", "n", "Zone", "151,21", "150", "n", "JA", "21", "3",
         "12,00"});
    EXPECT_FALSE(Chart.colored);
    EXPECT_EQ(Chart.latitude, -33.87L);
    EXPECT_EQ(Shell.chart.hemisphere, -1);
    EXPECT_EQ(Chart.limitingMagnitude, 5.0L);
    EXPECT_FALSE(Chart.drawEcliptic);
    EXPECT_TRUE(Chart.drawCircumpolarCircle);  // "ja" is yes
    EXPECT_TRUE(Chart.useZoneTime);            // "Zone" is zone time
    EXPECT_EQ(Shell.chart.zoneOffset, 1);    // -1 x round(150 - 151.21)
    EXPECT_TRUE(Chart.drawSetChart);
    EXPECT_EQ(Chart.setDay, 21);
    EXPECT_EQ(Chart.setMonth, 3);
    EXPECT_NEAR(Shell.chart.referenceDayNumber, 2456372.958333L, 1e-6L);
    EXPECT_EQ(Shell.chart.setDayNumber, Shell.chart.referenceDayNumber);
    EXPECT_EQ(Shell.chart.chartRotation, 1);  // 12.00 zone time is 12.05 local mean time

    const std::vector<Question> expected = {
        {Colour, "Nein"},      {Latitude, "-33,87"},      {Magnitude, "5.0"},
        {RaScale, "n"},        {Equator, "N"},            {Ecliptic, "nein"},
        {Circumpolar, "ja"},   {ConstellationLines, "n"}, {ZoneTime, "Zone"},
        {Longitude, "151,21"}, {ZoneMeridian, "150"},     {CoordinateLines, "n"},
        {SetChart, "JA"},      {Day, "21"},               {Month, "3"},
        {"Uhrzeit (UT+10 in hh.mm)", "12,00"},
    };
    std::vector<std::string> enter;
    for (const Question& q : expected) enter.push_back(q.second);
    Draw.StatusText = "Die Datei Zeiger34sB.bmp kann nicht geschrieben werden";
    EXPECT_EQ(Run(enter), expected);
    EXPECT_EQ(Draw.StatusText, "") << "the old error stays in the caption";
    EXPECT_EQ(Chart.limitingMagnitude, 5.0L);
    EXPECT_EQ(Shell.chart.chartRotation, 1);
    EXPECT_EQ(Shell.phase, Phase::BaseSheet);
}

// A word that is neither answer is asked again, and the answers after it
// keep their questions (the last letter used to decide: "ja" was no, and
// "Zone" local time, which left out two questions).
TEST_F(QuestionSequenceTest, WordsThatAreNeitherAnswerAreAskedAgain) {
    const std::vector<Question> asked = Run({"jein", "ja", "50.24", "4.5", "j", "j", "j", "n", "j", "Zeit",
                                             "Zone", "7.36", "15", "nein", "n", "x", "nein"});
    EXPECT_EQ(std::vector<Question>(asked.begin(), asked.begin() + 2),
              (std::vector<Question>{{Colour, "j"}, {Colour, "jein"}}));
    EXPECT_EQ(std::vector<Question>(asked.begin() + 9, asked.begin() + 13),
              (std::vector<Question>{{ZoneTime, "Z"}, {ZoneTime, "Zeit"}, {Longitude, "7.36"}, {ZoneMeridian, "15"}}));
    EXPECT_EQ(asked.back(), Question(EotLoop, "x"));
    EXPECT_EQ(window().bells(), 3);
    EXPECT_TRUE(Chart.colored);
    EXPECT_TRUE(Chart.useZoneTime);
    EXPECT_FALSE(Chart.drawCoordinateLines);
    EXPECT_FALSE(Chart.drawEotLoop);
}

// The hint lines: a sign convention, a unit or a form, under the questions
// that have one; the two-way questions other than zone or local time have none.
TEST_F(QuestionSequenceTest, QuestionsWithASignOrAUnitShowAHint) {
    Run({"j", "50.24", "4.5", "j", "j", "j", "n", "j", "Z", "7.36", "15", "j", "45", "j", "21", "3", "12.00"});
    std::vector<std::pair<std::string, std::string>> hinted;
    for (const platform::DialogRequest& request : window().dialogs())
        if (!request.hint.empty()) hinted.emplace_back(request.prompt, request.hint);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {Latitude, "Norden positiv, S\xFC" "den negativ (Sydney: -33.87)"},
        {Magnitude, "je gr\xF6\xDF" "er m, desto mehr und schw\xE4" "chere Sterne"},
        {ZoneTime, "Z: Zonenzeit wie MEZ, O: mittlere Ortszeit (MOZ)"},
        {Longitude, "Osten positiv, Westen negativ (New York: -74.01)"},
        {ZoneMeridian, "Osten positiv, Westen negativ (WEZ: 0, OEZ: 30, New York: -75)"},
        {Spacing, "ganze Grad, mindestens 1"},
        {Time, "Stunden.Minuten (halb zehn abends: 21.30)"},
    };
    EXPECT_EQ(hinted, expected);
}

TEST_F(QuestionSequenceTest, DecliningZoneTimeAndTheSetChartZeroesTheirValues) {
    Run({"j", "50.24", "4.5", "j", "j", "j", "n", "j", "Z", "7.36", "15", "j", "45", "j", "21",
         "6", "22.30"});
    EXPECT_EQ(Shell.chart.zoneOffset, 8);
    EXPECT_EQ(Shell.chart.chartRotation, 249 - 8);

    const std::vector<Question> asked =
        Run({"j", "50.24", "4.5", "j", "j", "j", "n", "j", "O", "n", "n", "j"});
    EXPECT_EQ(asked.back(), Question(EotLoop, "n"));
    EXPECT_FALSE(Chart.useZoneTime);
    EXPECT_EQ(Shell.chart.zoneOffset, 0);
    EXPECT_EQ(Chart.longitude, 0);
    EXPECT_EQ(Chart.zoneMeridian, 0);
    EXPECT_FALSE(Chart.drawCoordinateLines);
    EXPECT_EQ(Chart.coordinateLineSpacing, 45);  // not asked: unchanged
    EXPECT_FALSE(Chart.drawSetChart);
    EXPECT_TRUE(Chart.drawEotLoop);
    EXPECT_EQ(Shell.chart.chartRotation, 0);
    EXPECT_EQ(Chart.setMonth, 6);  // not asked: unchanged

    EXPECT_EQ(Answers.longitude, "7.36");
    EXPECT_EQ(Answers.zoneMeridian, "15");
    EXPECT_EQ(Answers.time, "22.30");
}

// Malformed numbers and values out of range are asked again with the wrong
// text proposed.
TEST_F(QuestionSequenceTest, WrongAnswersAreAskedAgain) {
    const std::vector<Question> asked =
        Run({"j", "91", "-90.5", "5 0", "0", "4.5", "j", "j", "j", "n", "j", "Z", "7.36", "15",
             "j", "0", "-30", "30", "j", "13", "13", "0", "2", "12.00"});
    const std::vector<Question> expectedStart = {
        {Colour, "j"},       {Latitude, "50.24"}, {Latitude, "91"},
        {Latitude, "-90.5"}, {Latitude, "5 0"},   {Magnitude, "4.5"},
    };
    EXPECT_EQ(std::vector<Question>(asked.begin(), asked.begin() + 6), expectedStart);
    const std::vector<Question> expectedEnd = {
        {Spacing, "45"}, {Spacing, "0"}, {Spacing, "-30"}, {SetChart, "n"}, {Day, "21"},
        {Month, "3"},    {Month, "13"},  {Month, "0"},     {Time, "12.00"},
    };
    EXPECT_EQ(std::vector<Question>(asked.end() - 9, asked.end()), expectedEnd);
    EXPECT_EQ(Shell.chart.hemisphere, 1);  // latitude 0 is northern
    EXPECT_EQ(Chart.coordinateLineSpacing, 30);
    EXPECT_EQ(Chart.setDay, 13);
    EXPECT_EQ(Chart.setMonth, 2);
    EXPECT_EQ(Answers.month, "2");
    EXPECT_EQ(window().bells(), 7);
}

// Answers that would print an impossible date, time or place: each is
// refused with the bell and asked again proposing what was typed; the
// limits themselves are taken.
TEST_F(QuestionSequenceTest, ImpossibleAnswersAreAskedAgainWithTheBell) {
    struct Case {
        std::size_t at;                   // where the typed answers replace the defaults
        std::vector<std::string> typed;
        std::string prompt;               // the question asked again, or "" for none
        std::string proposed;             // the refused text it proposes
    };
    const Case cases[] = {
        {14, {"32", "31", "12"}, Day, "32"},
        {14, {"0", "1"}, Day, "0"},
        {14, {"31", "4", "30"}, Day, "31"},   // April has 30 days
        {14, {"30", "2", "29"}, Day, "30"},   // the chart has no year: 29 February is a day
        {14, {"29", "2"}, "", ""},
        {16, {"25.00", "23.59"}, Time, "25.00"},
        {16, {"24.00", "0.00"}, Time, "24.00"},
        {16, {"12.60", "12.59"}, Time, "12.60"},
        {16, {"12,75", "12.45"}, Time, "12,75"},
        {16, {"-0.10", "0.10"}, Time, "-0.10"},
        {9, {"400", "7.36"}, Longitude, "400"},
        {9, {"-180.5", "-180"}, Longitude, "-180.5"},
        {9, {"180"}, "", ""},
        {10, {"181", "-180"}, ZoneMeridian, "181"},
    };
    const std::vector<std::string> setChart = {"j", "50.24", "4.5", "j",  "j", "j",  "n", "j", "Z",
                                               "7.36", "15", "j",   "45", "j", "21", "3", "12.00"};
    for (const Case& c : cases) {
        SetUp();
        std::vector<std::string> typed(setChart.begin(), setChart.begin() + c.at);
        typed.insert(typed.end(), c.typed.begin(), c.typed.end());
        // The answers that follow, from the question after the last one replaced.
        const std::size_t replaced = c.at + c.typed.size() - (c.prompt.empty() ? 0 : 1);
        typed.insert(typed.end(), setChart.begin() + replaced, setChart.end());
        const std::vector<Question> asked = Run(typed);
        const int refusals = c.prompt.empty() ? 0 : 1;
        EXPECT_EQ(asked.size(), setChart.size() + refusals) << c.typed.front();
        EXPECT_EQ(window().bells(), refusals) << c.typed.front();
        const bool reasked = std::find(asked.begin(), asked.end(), Question(c.prompt, c.proposed)) != asked.end();
        EXPECT_EQ(reasked, !c.prompt.empty()) << c.typed.front();
        EXPECT_EQ(Shell.phase, Phase::BaseSheet);
        TearDown();
    }
}

// The time question names the clock time the chart is set in; the set
// chart's caption names it alike.
TEST_F(QuestionSequenceTest, TheTimeIsNamedForTheZoneOrAsLocalMeanTime) {
    const std::pair<const char*, const char*> zones[] = {
        {"15", "MEZ"},  {"0", "WEZ"},   {"30", "OEZ"},      {"150", "UT+10"},
        {"-75", "UT-5"}, {"82.5", "UT+5:30"}, {"-52,5", "UT-3:30"}, {"7.36", "UT+0:29"},
    };
    for (const auto& [meridian, name] : zones) {
        SetUp();
        const std::vector<Question> asked = Run({"j", "50.24", "4.5", "j", "j", "j", "n", "j", "Z",
                                                 "7.36", meridian, "j", "45", "j", "21", "3", "12.00"});
        EXPECT_EQ(asked.back().first, std::string("Uhrzeit (") + name + " in hh.mm)");
        EXPECT_EQ(ClockTimeName(Chart), name);
        TearDown();
    }
    SetUp();
    const std::vector<Question> asked =
        Run({"j", "50.24", "4.5", "j", "j", "j", "n", "j", "O", "j", "45", "j", "21", "3", "12.00"});
    EXPECT_EQ(asked.back().first, "Uhrzeit (MOZ in hh.mm)");
}

TEST_F(QuestionSequenceTest, NothingIsAskedWhileTheMainWindowIsInactive) {
    window().setMainWindowActive(false);
    EXPECT_TRUE(Run({}).empty());
    EXPECT_FALSE(Shell.setupDone);
    EXPECT_EQ(Shell.phase, Phase::Questions);
}

// The cancelled dialog rises out of the questions to the shell's step,
// which ends the program.
TEST_F(QuestionSequenceTest, CancellingTheDialogEndsTheProgram) {
    window().queueAnswer("j");
    EXPECT_THROW(AskChartSettings(), DialogCancelled);
    window().queueAnswer("j");
    try {
        RunStep();
        FAIL() << "the step returned";
    } catch (const platform::ProcessEnded& ended) {
        EXPECT_EQ(ended.status, 0);
    }
    EXPECT_EQ(window().dialogs().size(), 4u);
    EXPECT_EQ(Shell.phase, Phase::Questions);
}

// The turnable view's rotation for a moment against the set chart of
// question 14 answered with the view's day, month and time text, in both
// hemispheres and in MOZ.
TEST_F(QuestionSequenceTest, TheTurnedViewsRotationIsTheSetChartsOfTheSameAnswers) {
    struct Place {
        std::vector<std::string> answers;  // questions 1 to 13
    };
    const Place places[] = {
        {{"j", "50.24", "4.5", "j", "j", "j", "n", "j", "Z", "7.36", "15", "j", "45"}},
        {{"j", "-33.87", "4.5", "j", "j", "j", "n", "j", "Z", "151.21", "150", "j", "45"}},
        {{"j", "50.24", "4.5", "j", "j", "j", "n", "j", "O", "j", "45"}},
        {{"j", "-33.87", "4.5", "j", "j", "j", "n", "j", "O", "j", "45"}},
        {{"j", "40.71", "4.5", "j", "j", "j", "n", "j", "Z", "-74.01", "-75", "j", "45"}},
    };
    const ViewMoment moments[] = {{2026, 12, 26, 21 * 60}, {2027, 1, 1, 5},      {2028, 2, 29, 12 * 60 + 30},
                                  {2027, 7, 15, 23 * 60 + 59}, {2027, 3, 21, 12 * 60}, {2027, 9, 3, 4 * 60 + 17}};
    for (const Place& place : places) {
        std::vector<std::string> sheets = place.answers;
        sheets.insert(sheets.end(), {"n", "n"});
        Run(sheets);
        const StarChart chart = Shell.chart;
        for (const ViewMoment& m : moments) {
            std::vector<std::string> set = place.answers;
            set.insert(set.end(), {"j", std::to_string(m.day), std::to_string(m.month), HhMmText(m)});
            Run(set);
            EXPECT_EQ(ViewRotation(chart, m), Shell.chart.chartRotation)
                << MomentName(chart, m) << ", latitude " << chart.settings.latitude;
            EXPECT_NEAR(ViewTurn(chart, m), ChartTurn(Shell.chart), 1e-12L);
        }
    }
}

}  // namespace
