// Start-up of the program and the timer-driven step scheduler.
// Contents: the program title; ResetProgramState; StartProgram and
// RunProgram; the start-up steps; the scheduler's steps, sheet phases and
// pause (scheduler.cpp); EndProgram.
#pragma once

#include <string>

namespace platform { class WindowSystem; }

// The executable's file name without folder and extension.
std::string DeriveProgramTitle(const std::string& executablePath);

// Every module's state as at the program's start: no font loaded, no
// answers given, the surfaces without images, the data folder found anew.
void ResetProgramState();

// Module initialisation through to the hooks, on the given window system;
// returns when set-up is done (the caller then runs the event loop).
void StartProgram(platform::WindowSystem& system, const std::string& executablePath);
// Runs the event loop with the program's handlers; returns the exit status.
int RunProgram(platform::WindowSystem& system);

void OnCreate();
void StartGraphics();
void OnTimer();
void RunStep();
void DrawNextSheet();
// The questions of a set are answered: the base sheet is due, nothing waits.
void BeginSheetPhases();
void BeginPause();
void EndPause();

// Ends the program at once in order (exit handlers run).
[[noreturn]] void EndProgram(int status);
