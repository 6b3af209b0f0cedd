// The turnable planisphere driven through the headless window: the whole
// program in a working folder with the data files, a set of three sheets,
// then "d" and the view's keys and mouse.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart_settings.h"
#include "chart/view_moment.h"
#include "graphics/surfaces.h"
#include "platform/headless/headless_window_system.h"
#include "shell/keyboard.h"
#include "shell/program.h"
#include "shell/shell_state.h"
#include "shell/turn_view.h"
#include "kit/view_names.h"
#include "support/answering_window.h"
#include "support/name_ink.h"
#include "support/program_fixture.h"
#include "support/working_folder.h"

namespace {

using platform::MouseAction;
using platform::VirtualKey;

// A window of half the sheet's size, as the benchmark's.
struct AnsweringWindow : testsupport::AnsweringWindow {
    AnsweringWindow() : testsupport::AnsweringWindow(1340, 1140) {}
};

std::string FileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The PDF library writes the time of writing into the file, and a file
// identifier made from it; all else must match.
std::string WithoutCreationDate(std::string pdf) {
    for (const auto& [from, to] : {std::pair{"/CreationDate (D:", ')'}, std::pair{"/ID [<", ']'}}) {
        const std::size_t at = pdf.find(from);
        if (at != std::string::npos) pdf.erase(at, pdf.find(to, at) + 1 - at);
    }
    return pdf;
}

std::vector<std::uint32_t> Shown(const AnsweringWindow& window) {
    const platform::PixelView view = window.visibleImage();
    return {view.pixels, view.pixels + static_cast<std::size_t>(view.width) * view.height};
}

class TurnViewTest : public testsupport::ProgramTest<AnsweringWindow> {
public:
    // The questions: at the start the first tick asks them, later Esc.
    void Answer(const std::vector<std::string>& answers) {
        window_.typed.assign(answers.begin(), answers.end());
        if (InSheetPhases(Shell.phase))
            Key(27);
        else
            window_.tick();
        ASSERT_TRUE(window_.typed.empty()) << "answers left over";
    }
    void Key(unsigned char c) {
        window_.pressCharacter(c);
        window_.tick();
    }
    void Press(VirtualKey key, bool shift = false) {
        window_.pressKey(key, {shift, false, false});
        window_.tick();
    }
    // A set of three sheets with its kit: the last prompt.
    void RunSet(const std::vector<std::string>& answers) {
        Answer(answers);
        Key(' ');
        Key(' ');
        ASSERT_TRUE(std::filesystem::exists(folder_.path() / "Bastelbogen50nB.pdf") ||
                    std::filesystem::exists(folder_.path() / "Bastelbogen34sB.pdf"));
    }

};

const std::vector<std::string> Defaults(15, "");

TEST_F(TurnViewTest, OpensAfterASetOfThreeAtTheClocksMomentAndEscGoesBack) {
    Answer(Defaults);
    Key('d');  // between the sheets "d" is any key: the pointer follows
    EXPECT_FALSE(TurnViewActive());
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "Zeiger50nB.bmp"));
    Key(' ');
    const std::vector<std::uint32_t> lastPrompt = Shown(window_);
    Key('d');
    ASSERT_TRUE(TurnViewActive());
    const ViewMoment now = ChartTimeNow(Shell.chart);
    EXPECT_LE(std::abs((AddMinutes(TurnView.moment, 0).minute - now.minute + 1440) % 1440), 1);
    EXPECT_EQ(window_.visibleImage().width, 1340);
    EXPECT_EQ(window_.visibleImage().height, 1140);
    EXPECT_NE(Shown(window_), lastPrompt);
    Key(27);
    EXPECT_FALSE(TurnViewActive());
    EXPECT_EQ(Shown(window_), lastPrompt);
    // The last prompt as before: Esc asks the questions again.
    Answer(Defaults);
    EXPECT_TRUE(Shell.phase == Phase::BaseSheet || std::filesystem::exists(folder_.path() / "Grundblatt50nB.bmp"));
}

TEST_F(TurnViewTest, KeysWheelAndHandStepThroughTheCalendar) {
    RunSet(Defaults);
    Key('d');
    ASSERT_TRUE(TurnViewActive());
    struct Step {
        const char* what;
        void (*act)(TurnViewTest&);
        long minutes, days, months;
    };
    TurnView.moment = {2027, 1, 31, 21 * 60};
    const Step steps[] = {
        {"right", [](TurnViewTest& t) { t.Press(VirtualKey::Right); }, 60, 0, 0},
        {"left", [](TurnViewTest& t) { t.Press(VirtualKey::Left); }, -60, 0, 0},
        {"shift right", [](TurnViewTest& t) { t.Press(VirtualKey::Right, true); }, 10, 0, 0},
        {"shift left", [](TurnViewTest& t) { t.Press(VirtualKey::Left, true); }, -10, 0, 0},
        {"down", [](TurnViewTest& t) { t.Press(VirtualKey::Down); }, 0, 1, 0},
        {"up", [](TurnViewTest& t) { t.Press(VirtualKey::Up); }, 0, -1, 0},
        {"page down", [](TurnViewTest& t) { t.Press(VirtualKey::PageDown); }, 0, 0, 1},
        {"page up", [](TurnViewTest& t) { t.Press(VirtualKey::PageUp); }, 0, 0, -1},
        {"wheel", [](TurnViewTest& t) { t.window_.mouse({MouseAction::Wheel, 600, 500, 2}); }, 20, 0, 0},
        // A quarter turn counter-clockwise by hand, from the right of the centre to above it.
        {"drag",
         [](TurnViewTest& t) {
             t.window_.mouse({MouseAction::Press, 670 + 300, 570, 0});
             t.window_.mouse({MouseAction::Drag, 670 + 212, 570 - 212, 0});
             t.window_.mouse({MouseAction::Drag, 670, 570 - 300, 0});
             t.window_.mouse({MouseAction::Release, 670, 570 - 300, 0});
         },
         360, 0, 0},
        // A whole turn and a bit clockwise: the turns are counted, not only the angle.
        {"drag round",
         [](TurnViewTest& t) {
             const int path[][2] = {{0, -300}, {300, 0}, {0, 300}, {-300, 0}, {0, -300}, {212, -212}};
             t.window_.mouse({MouseAction::Press, 670 + path[0][0], 570 + path[0][1], 0});
             for (const auto& p : path) t.window_.mouse({MouseAction::Drag, 670 + p[0], 570 + p[1], 0});
             t.window_.mouse({MouseAction::Release, 670, 570, 0});
         },
         -4 * (360 + 45), 0, 0},
    };
    for (const Step& s : steps) {
        const ViewMoment before = TurnView.moment;
        s.act(*this);
        const ViewMoment expected = AddMonths(AddDays(AddMinutes(before, s.minutes), s.days), s.months);
        EXPECT_EQ(TurnView.moment, expected) << s.what;
    }
    // Off the disc a drag turns nothing.
    const ViewMoment before = TurnView.moment;
    window_.mouse({MouseAction::Press, 5, 5, 0});
    window_.mouse({MouseAction::Drag, 5, 600, 0});
    window_.mouse({MouseAction::Release, 5, 600, 0});
    EXPECT_EQ(TurnView.moment, before);
    // "j" is now again.
    Key('j');
    EXPECT_EQ(TurnView.moment.day, ChartTimeNow(Shell.chart).day);
}

// The names belong to the disc: its image, prepared once, carries each of
// them where the placer put it, among the stars and lines of the real
// sheet, so that they turn with it.
TEST_F(TurnViewTest, TheDiscCarriesTheNames) {
    RunSet(Defaults);
    Key('d');
    ASSERT_TRUE(TurnViewActive());
    const std::vector<PlacedName> names = PlaceViewNames(Shell.chart, TurnView.parts.scale).names;
    ASSERT_GT(names.size(), 50u);
    for (const PlacedName& name : names)
        EXPECT_TRUE(testsupport::BoxHasInk(TurnView.parts, Shell.chart, name)) << name.name;
}

TEST_F(TurnViewTest, TwentyFourHoursTurnTheDiscByAWholeTurnAndADegree) {
    RunSet(Defaults);
    Key('d');
    // The frame of a moment, but for the texts in the corners: the middle
    // third of the frame, through which the disc shows.
    const auto disc = [this](const ViewMoment& m) {
        TurnView.moment = m;
        TurnView.redrawDue = true;
        window_.tick();
        const std::vector<std::uint32_t> shown = Shown(window_);
        std::vector<std::uint32_t> middle;
        for (int y = 100; y < 1040; ++y)
            middle.insert(middle.end(), shown.begin() + y * 1340 + 450, shown.begin() + y * 1340 + 890);
        return middle;
    };
    // A sidereal day of the clock (23 h 56 min) later the disc stands as
    // before, in both directions and across the turn of the year; an hour
    // more or less it does not.
    const ViewMoment moments[] = {{2027, 3, 21, 12 * 60}, {2026, 12, 31, 22 * 60 + 30}, {2027, 8, 1, 0}};
    for (const ViewMoment& m : moments) {
        const std::vector<std::uint32_t> frame = disc(m);
        for (long day : {1, -1}) {
            EXPECT_TRUE(disc(AddMinutes(m, day * (23 * 60 + 56))) == frame) << m.month << "/" << m.day << " " << day;
            EXPECT_FALSE(disc(AddMinutes(m, day * (23 * 60 + 56) + 60)) == frame) << m.month << "/" << m.day;
        }
    }
}

struct SetCase {
    const char* place;
    std::vector<std::string> answers;  // questions 1 to 13
    ViewMoment moment;
};

TEST_F(TurnViewTest, SaveWritesTheSetChartOfTheQuestions) {
    const SetCase cases[] = {
        {"north, MEZ", {"j", "50.24", "4.5", "j", "j", "j", "n", "j", "Z", "7.36", "15", "j", "45"}, {2026, 12, 26, 21 * 60}},
        {"south, UT+10", {"j", "-33.87", "4.5", "j", "j", "j", "n", "j", "Z", "151.21", "150", "j", "30"}, {2027, 7, 4, 3 * 60 + 5}},
        {"north, MOZ", {"n", "50.24", "4.5", "j", "j", "j", "n", "j", "O", "j", "45"}, {2028, 2, 29, 23 * 60 + 59}},
    };
    for (const SetCase& c : cases) {
        std::vector<std::string> sheets = c.answers;
        sheets.insert(sheets.end(), {"n", "n"});
        RunSet(sheets);
        Key('d');
        ASSERT_TRUE(TurnViewActive()) << c.place;
        TurnView.moment = c.moment;
        Key('s');
        const std::string viewBmp = FileBytes("kombinierteSternkarte.bmp");
        const std::string viewPdf = WithoutCreationDate(FileBytes("kombinierteSternkarte.pdf"));
        ASSERT_FALSE(viewBmp.empty()) << c.place;
        ASSERT_FALSE(viewPdf.empty()) << c.place;
        EXPECT_TRUE(TurnViewActive());
        EXPECT_FALSE(Chart.drawSetChart);
        EXPECT_EQ(Answers.setChart, "n");
        Key(27);
        // The dialog's set chart of the same moment.
        std::vector<std::string> set = c.answers;
        set.insert(set.end(), {"j", std::to_string(c.moment.day), std::to_string(c.moment.month), HhMmText(c.moment)});
        Answer(set);
        Key(' ');
        EXPECT_TRUE(FileBytes("kombinierteSternkarte.bmp") == viewBmp) << c.place;
        EXPECT_TRUE(WithoutCreationDate(FileBytes("kombinierteSternkarte.pdf")) == viewPdf) << c.place;
        // No view after a set chart.
        Key('d');
        EXPECT_FALSE(TurnViewActive()) << c.place;
    }
}

}  // namespace
