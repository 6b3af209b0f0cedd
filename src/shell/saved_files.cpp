#include "shell/saved_files.h"

#include "sheets/sheet_files.h"
#include "graphics/primitives.h"
#include "graphics/surfaces.h"
#include "kit/kit.h"
#include "shell/messages.h"
#include "shell/shell_state.h"

namespace {

void ListFile(const std::string& fileName) {
    if (Shell.FileWrittenHook != nullptr) Shell.FileWrittenHook(fileName);
}

// The phases run one at a time; the one still pending is the one saving.
KitPart RunningPart() {
    if (Shell.phase == Phase::BaseSheet) return KitPart::Base;
    return Shell.phase == Phase::PointerSheet ? KitPart::Pointer : KitPart::Cover;
}

}  // namespace

void NoteSavedSheet(const std::string& fileName) {
    KeepSheetForKit(RunningPart(), Surfaces.grGrafikBMP);
    ListFile(fileName);
}

void WriteKitWhenComplete() {
    const KitWritten kit = WriteKitOfSet(Shell.chart);
    if (kit.fileName.empty()) return;
    ListFile(kit.fileName);
    Shell.savedInStep.push_back(kit.fileName);
    Draw.StatusText = SavedInFolder(kit.fileName);
    if (kit.notice.empty()) return;
    PrintMessage(kit.notice);
    Draw.StatusText += " - " + kit.notice;
}

std::string SavedInFolder(const std::string& fileName) { return fileName + " gespeichert in " + SheetFolder(); }
