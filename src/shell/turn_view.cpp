#include "shell/turn_view.h"

#include "shell/sheet_setup.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "base/number_text.h"
#include "chart/sky_geometry.h"
#include "graphics/primitives.h"
#include "graphics/surfaces.h"
#include "graphics/packed_sheet.h"
#include "kit/view_names.h"
#include "sheets/planisphere_parts.h"
#include "shell/failure_report.h"
#include "shell/program.h"
#include "shell/saved_files.h"
#include "shell/shell_state.h"

TurnViewState TurnView;

namespace {

using platform::VirtualKey;

constexpr unsigned char EscKey = 27;
constexpr unsigned char NowKey = 'j';
constexpr unsigned char SaveKey = 's';
constexpr long MinutesPerHour = 60;
constexpr long ShortStep = 10;  // minutes: Shift with an arrow, a notch of the wheel
// A degree of the disc's turn is four minutes of the clock.
constexpr long double MinutesPerDegree = 4;

// The texts sit in the frame's corners, beyond the disc: the moment at the
// top left, the keys at the bottom left and right.
constexpr int TextMargin = 8;
const char* const KeysLeft[] = {
    "Pfeil links/rechts: 1 Stunde",
    "mit Umschalt: 10 Minuten",
    "Pfeil auf/ab: 1 Tag",
    "Bild auf/ab: 1 Monat",
};
const char* const KeysRight[] = {
    "Maus: Scheibe drehen",
    "Mausrad: 10 Minuten",
    "\"j\": jetzt, \"Esc\": zur\xFC" "ck",
    "\"s\": als eingestellte Karte speichern",
};
constexpr int KeyLines = 4;

void Prepare() {
    platform::WindowSystem& window = platform::Current();
    TurnView.chart = LastSet.chart;
    const Canvas base = UnpackSheet(*LastSet.base);
    const Canvas cover = UnpackSheet(*LastSet.cover);
    TurnView.parts = PreparePlanisphere(base, cover, CutCoverPaper(TurnView.chart, cover.width, cover.height),
                                        PlanisphereOnSheet(TurnView.chart),
                                        window.clientWidth(), window.clientHeight());
    // The names belong to the disc and turn with it.
    DrawViewNames(TurnView.parts, TurnView.chart, PlaceViewNames(TurnView.chart, TurnView.parts.scale).names);
    PaintStillParts(TurnView.parts, TurnView.frame);
    TurnView.frame.font = {"Courier", 10, 0, false, 0x000000};
    TurnView.frame.brush.style = BrushStyle::Clear;
    TurnView.textWidths = {};
    TurnView.prepared = true;
}

// A line of text with its top at y, at the left or the right edge; the
// still parts come back first under the box of this text and the last one
// drawn there, so that nothing of the last frame's text stays.
void DrawTextLine(std::size_t slot, int y, bool right, const std::string& text) {
    Canvas& frame = TurnView.frame;
    const int textWidth = CanvasTextWidth(frame, text);
    const int height = CanvasTextHeight(frame, text) + 2;
    const int boxWidth = std::min(frame.width, std::max(textWidth, TurnView.textWidths[slot]) + 2 * TextMargin);
    const int boxLeft = right ? frame.width - boxWidth : 0;
    for (int row = std::max(0, y); row < std::min(frame.height, y + height); ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * frame.width + boxLeft;
        std::memcpy(&frame.pixels[at], &TurnView.parts.still[at], static_cast<std::size_t>(boxWidth) * 4);
    }
    TurnView.textWidths[slot] = textWidth;
    CanvasTextOut(frame, right ? frame.width - TextMargin - textWidth : TextMargin, y + 1, text);
}

void DrawTexts() {
    Canvas& frame = TurnView.frame;
    const int line = CanvasTextHeight(frame, "X") + 4;
    DrawTextLine(0, TextMargin, false, MomentName(TurnView.chart, TurnView.moment));
    DrawTextLine(1, TextMargin + line, false, SummerTimeHint(TurnView.chart, TurnView.moment));
    const int keysTop = frame.height - TextMargin - KeyLines * line;
    for (int i = 0; i < KeyLines; ++i) {
        const auto slot = static_cast<std::size_t>(2 + 2 * i);
        DrawTextLine(slot, keysTop + i * line, false, KeysLeft[i]);
        DrawTextLine(slot + 1, keysTop + i * line, true, KeysRight[i]);
    }
}

void DrawFrame() {
    const std::int32_t rotation = ViewRotation(TurnView.chart, TurnView.moment);
    ComposeTurnedDisc(TurnView.parts, ScreenTurn(TurnView.chart, rotation), TurnView.frame);
    DrawTexts();
    platform::WindowSystem& window = platform::Current();
    window.setVisibleImage({TurnView.frame.pixels.data(), TurnView.frame.width, TurnView.frame.height});
    window.repaint();
}

// The caption names the moment too, as it names a saved file.
void MoveTo(const ViewMoment& moment) {
    TurnView.moment = moment;
    TurnView.redrawDue = true;
    Draw.StatusText = "Karte drehen: " + MomentName(TurnView.chart, moment);
}

// The mouse's direction from the disc's centre, counter-clockwise on the
// screen (degrees); nothing at the centre itself.
std::optional<long double> MouseTurn(int x, int y) {
    const double dx = x + 0.5 - TurnView.parts.frameCenterX, dy = TurnView.parts.frameCenterY - (y + 0.5);
    if (dx == 0 && dy == 0) return std::nullopt;
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

bool OnDiscInFrame(int x, int y) {
    const double dx = x + 0.5 - TurnView.parts.frameCenterX, dy = y + 0.5 - TurnView.parts.frameCenterY;
    const double radius = PlanisphereOnSheet(TurnView.chart).discRadius * TurnView.parts.scale;
    return dx * dx + dy * dy <= radius * radius;
}

// The disc follows the hand: the mouse's turn since the drag began, in
// whole minutes of the clock (the southern disc runs the other way).
void Drag(int x, int y) {
    const std::optional<long double> turn = MouseTurn(x, y);
    if (!turn) return;
    TurnView.dragLastTurn += std::remainder(*turn - std::fmod(TurnView.dragLastTurn, 360.0L), 360.0L);
    const long double screenDegrees = TurnView.dragLastTurn - TurnView.dragStartTurn;
    const long double clockDegrees = screenDegrees * TurnView.chart.hemisphere;
    MoveTo(AddMinutes(TurnView.dragStart, std::lround(clockDegrees * MinutesPerDegree)));
}

// The moment as a set chart, by the very path of the questions: the answers
// of question 14 and its time questions, then the set's phases. The set's
// answers are proposed again afterwards, as if this had not been asked.
void SaveSetChart() {
    TurnView.saveDue = false;
    const ChartSettings chart = Chart;
    const AnswerTexts answers = Answers;
    // Assigned so, not from "j": GCC 12 warns falsely of overlapping copies there.
    Answers.setChart.assign(1, 'j');
    Answers.day = std::to_string(TurnView.moment.day);
    Answers.month = std::to_string(TurnView.moment.month);
    Answers.time = HhMmText(TurnView.moment);
    Chart.drawSetChart = true;
    Chart.setDay = TurnView.moment.day;
    Chart.setMonth = TurnView.moment.month;
    ParseReal(Answers.time, Chart.setTime);
    const StarChart sheets = Shell.chart;
    Shell.chart = ChartOfAnswers();
    BeginSheetPhases();
    DrawNextSheet();  // the turned base sheet
    DrawNextSheet();  // the cover's lines over it, saved, and its kit
    Shell.chart = sheets;
    Chart = chart;
    Answers = answers;
    // The caption names the files until the next step.
    TurnView.redrawDue = true;
}

}  // namespace

void ForgetTurnViewSheets() {
    TurnView.prepared = false;
    TurnView.parts = {};
    TurnView.frame = {};
}

bool TurnViewOffered() {
    return LastSet.base != nullptr && Shell.phase == Phase::Finished;
}

bool TurnViewActive() { return TurnView.active; }

void OpenTurnView() {
    platform::WindowSystem& window = platform::Current();
    if (TurnView.prepared && (TurnView.parts.frameWidth != window.clientWidth() ||
                              TurnView.parts.frameHeight != window.clientHeight()))
        TurnView.prepared = false;
    if (!TurnView.prepared) Prepare();
    TurnView.lastPrompt = WindowCanvas;
    TurnView.active = true;
    TurnView.dragging = false;
    MoveTo(ChartTimeNow(TurnView.chart));
    TurnViewTick();
}

void CloseTurnView() {
    TurnView.active = false;
    TurnView.dragging = false;
    WindowCanvas = TurnView.lastPrompt;
    Draw.StatusText.clear();
    TurnView.lastPrompt = {};
    ShowWindowCanvas();
}

void TurnViewKeyDown(VirtualKey key, platform::Modifiers mods) {
    const long hour = mods.shift ? ShortStep : MinutesPerHour;
    switch (key) {
        case VirtualKey::Left: MoveTo(AddMinutes(TurnView.moment, -hour)); break;
        case VirtualKey::Right: MoveTo(AddMinutes(TurnView.moment, hour)); break;
        case VirtualKey::Up: MoveTo(AddDays(TurnView.moment, -1)); break;
        case VirtualKey::Down: MoveTo(AddDays(TurnView.moment, 1)); break;
        case VirtualKey::PageUp: MoveTo(AddMonths(TurnView.moment, -1)); break;
        case VirtualKey::PageDown: MoveTo(AddMonths(TurnView.moment, 1)); break;
        default: break;
    }
}

void TurnViewCharacter(unsigned char character) {
    switch (character) {
        case EscKey: CloseTurnView(); break;
        case NowKey: MoveTo(ChartTimeNow(TurnView.chart)); break;
        case SaveKey: TurnView.saveDue = true; break;
        default: break;
    }
}

void TurnViewMouse(const platform::MouseEvent& event) {
    switch (event.action) {
        case platform::MouseAction::Press: {
            const std::optional<long double> turn = MouseTurn(event.x, event.y);
            TurnView.dragging = turn.has_value() && OnDiscInFrame(event.x, event.y);
            if (!TurnView.dragging) break;
            TurnView.dragStart = TurnView.moment;
            TurnView.dragStartTurn = TurnView.dragLastTurn = *turn;
            break;
        }
        case platform::MouseAction::Drag:
            if (TurnView.dragging) Drag(event.x, event.y);
            break;
        case platform::MouseAction::Release: TurnView.dragging = false; break;
        case platform::MouseAction::Wheel:
            MoveTo(AddMinutes(TurnView.moment, static_cast<long>(event.wheelSteps) * ShortStep));
            break;
    }
}

void TurnViewTick() {
    if (!TurnView.active) return;
    if (TurnView.saveDue) SaveSetChart();
    if (!TurnView.redrawDue) return;
    TurnView.redrawDue = false;
    DrawFrame();
}
