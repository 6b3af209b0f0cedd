// The turnable planisphere in the window ("Karte drehen"): after the three
// sheets of a set, `d` at the last prompt shows the star disc under the
// cover at the window's size, set to the computer's clock in the chart's
// time; keys and the mouse turn it, `s` keeps the moment as a set chart,
// Esc goes back to the last prompt.
// Contents: TurnViewState (TurnView); opening and closing the view; its
// key, mouse and tick handlers. The view turns the shell's base and cover
// sheet of the last set of three (LastSet).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "chart/star_chart.h"
#include "chart/view_moment.h"
#include "graphics/canvas.h"
#include "graphics/planisphere_compositor.h"
#include "platform/window_system.h"

struct TurnViewState {
    bool active = false;
    // The parts, made when the view first opens after a set.
    bool prepared = false;
    PlanisphereParts parts;
    StarChart chart;        // the chart of the set the view turns
    ViewMoment moment;
    Canvas frame;           // what the window shows while the view is open
    Canvas lastPrompt;      // the preview of the last prompt, shown again on Esc
    bool redrawDue = false;
    bool saveDue = false;   // `s` was pressed; the tick saves
    // The width (pixels) of the text last drawn in each of the view's lines.
    std::array<int, 10> textWidths{};
    // A drag on the disc: the moment and the mouse's turn (degrees,
    // counter-clockwise on the screen, whole turns counted) at its start,
    // and the mouse's last turn.
    bool dragging = false;
    ViewMoment dragStart;
    long double dragStartTurn = 0;
    long double dragLastTurn = 0;
};

extern TurnViewState TurnView;

// A new set begins: the view's parts of the last one go.
void ForgetTurnViewSheets();
// Whether the last prompt offers the view: a set of three sheets is done.
bool TurnViewOffered();

bool TurnViewActive();
void OpenTurnView();
// Back to the last prompt, as it was.
void CloseTurnView();

// Handlers while the view is open; the key handlers of the program hand
// every key to these then.
void TurnViewKeyDown(platform::VirtualKey key, platform::Modifiers mods);
void TurnViewCharacter(unsigned char character);
void TurnViewMouse(const platform::MouseEvent& event);
// Saves the set chart when `s` asked for it, and draws the frame when a
// step changed the moment; nothing otherwise.
void TurnViewTick();
