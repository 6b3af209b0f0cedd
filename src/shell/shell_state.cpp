/*
 * Defines the shared shell state and sorts the phases into those before a set's sheets and those
 * from the base sheet on.
 */
#include "shell/shell_state.h"

ShellState Shell;

bool InSheetPhases(Phase phase) {
    switch (phase) {
        case Phase::Intro:
        case Phase::Questions:
        case Phase::QuestionsFailed: return false;
        case Phase::BaseSheet:
        case Phase::PointerSheet:
        case Phase::CoverSheet:
        case Phase::Finished:
        case Phase::PausedBeforePointer:
        case Phase::PausedBeforeCover:
        case Phase::PausedFinished: return true;
    }
    return false;
}
