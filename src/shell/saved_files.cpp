/*
 * Draws each part of a set on the shared canvas, writes it as a bitmap and keeps the packed image
 * in its slot of Sheets. After the cover, the scheduler calls KeepLastSet and then the kit hook;
 * that order matters, because WriteKitWhenComplete empties the slots once the kit is written.
 */
#include "shell/saved_files.h"

#include <optional>

#include "graphics/bmp_export.h"
#include "graphics/primitives.h"
#include "graphics/sheet_preview.h"
#include "kit/kit.h"
#include "sheets/sheet_files.h"
#include "shell/messages.h"
#include "shell/shell_state.h"

SetSheets Sheets;
LastSetSheets LastSet;

namespace {

// The status text holds just the latest file, while savedInStep collects them all for the foot
// line.
void ListFile(const std::string& fileName) {
    if (Shell.FileWrittenHook != nullptr) Shell.FileWrittenHook(fileName);
    Shell.savedInStep.push_back(fileName);
    Draw.StatusText = SavedInFolder(fileName);
}

std::optional<SheetFile> FileOfPart(SetPart part, const StarChart& chart) {
    const bool setChart = chart.settings.drawSetChart;
    switch (part) {
        case SetPart::Base: return setChart ? std::nullopt : std::optional(SheetFile::BaseSheet);
        case SetPart::Pointer: return setChart ? std::nullopt : std::optional(SheetFile::Pointer);
        case SetPart::Cover: return setChart ? SheetFile::SetChart : SheetFile::Cover;
    }
    return std::nullopt;
}

// Returns a reference, so that DrawSetPart can store into the slot.
std::shared_ptr<const PackedSheet>& SlotOf(SetPart part) {
    switch (part) {
        case SetPart::Base: return Sheets.base;
        case SetPart::Pointer: return Sheets.pointer;
        case SetPart::Cover: break;
    }
    return Sheets.cover;
}

}  // namespace

void ForgetSetSheets() {
    Sheets.base.reset();
    Sheets.pointer.reset();
    Sheets.cover.reset();
}

void DrawSetPart(SetPart part, void (*draw)(SheetCanvas& sheet, const StarChart& chart), const StarChart& chart) {
    if (draw == nullptr) return;
    // A new canvas is made only when the present one has no usable image; otherwise its drawing
    // state carries over.
    if (!CanvasIsWhole(Sheets.canvas.image) || Sheets.canvas.image.pixels.empty()) Sheets.canvas = NewSheetCanvas();
    draw(Sheets.canvas, chart);
    if (Shell.previewShown) ShowSheetPreview(Sheets.canvas.image);
    const std::optional<SheetFile> file = FileOfPart(part, chart);
    // A set chart's base ends here without a file; its drawing stays on the canvas for the cover
    // phase to continue.
    if (!file) return;
    const std::string fileName = SheetFileName(chart, *file);
    // Packed once: the file is written from the runs the set keeps.
    auto packed = std::make_shared<const PackedSheet>(PackSheet(Sheets.canvas.image));
    // Written before the slot is filled: if writing throws, the slot stays empty and the set does
    // not count as complete.
    WriteBmpFile(*packed, fileName);
    SlotOf(part) = std::move(packed);
    ListFile(fileName);
}

void KeepLastSet(const StarChart& chart) {
    if (chart.settings.drawSetChart || !Sheets.base || !Sheets.cover) return;
    // Shares ownership of the sheets, so they outlive the emptying of the slots.
    LastSet = {Sheets.base, Sheets.cover, chart};
}

void WriteKitWhenComplete() {
    const StarChart& chart = Shell.chart;
    // A set chart fills only the cover slot, so the kit then gets null for base and pointer.
    const bool complete = chart.settings.drawSetChart ? Sheets.cover != nullptr
                                                      : Sheets.base && Sheets.pointer && Sheets.cover;
    if (!complete) return;
    const KitWritten kit = WriteKitOfSet(chart, {Sheets.base.get(), Sheets.pointer.get(), Sheets.cover.get()});
    ForgetSetSheets();
    ListFile(kit.fileName);
    if (kit.notice.empty()) return;
    PrintMessage(kit.notice);
    // Appended after ListFile, which replaces the status text.
    Draw.StatusText += " - " + kit.notice;
}

std::string SavedInFolder(const std::string& fileName) { return fileName + " gespeichert in " + SheetFolder(); }
