#include "dialogue/input_dialog.h"

#include <algorithm>

DialogState Dialog;

namespace {
constexpr int InitialDialogWidth = 344;
constexpr int SideRoom = 70;       // what the dialog needs beside its widest line
constexpr int PixelsPerAnswerCharacter = 15;
constexpr int MinimumEditWidth = 150;
}  // namespace

// The provisional edit width only widens the dialog; the edit field ends at
// its final width, which the next call starts from.
platform::DialogLayout ComputeDialogLayout(int promptWidth, int answerLength, int noteWidth) {
    platform::DialogLayout layout;
    const int n = PixelsPerAnswerCharacter * answerLength;
    int width = InitialDialogWidth;
    const int widestLine = std::max(promptWidth, noteWidth);
    if (widestLine > width - SideRoom) width = widestLine + SideRoom;
    int provisional = Dialog.editWidth;
    if (provisional < n + SideRoom)
        provisional = n + SideRoom;
    else if (3 * n < provisional)
        provisional = 3 * n;
    width = std::max(width, provisional + SideRoom);

    layout.outerWidth = width;
    layout.okLeft = (width - layout.okWidth - layout.escWidth) / 3;
    layout.escLeft = 2 * layout.okLeft + layout.okWidth;
    layout.editWidth = std::max(n, MinimumEditWidth);
    layout.editLeft = (width - layout.editWidth) / 2;
    layout.labelWidth = promptWidth;
    layout.labelLeft = (width - promptWidth) / 2;
    layout.hintWidth = layout.refusalWidth = noteWidth;
    layout.hintLeft = layout.refusalLeft = (width - noteWidth) / 2;
    Dialog.editWidth = layout.editWidth;
    return layout;
}
