// The sheets of a set and the files they leave. The shell draws every part
// of a set on one canvas of its own, saves the part under its name, keeps it
// packed for the print kit and the turnable view, names the file to whoever
// lists the files, and shows the part's preview; a complete set adds the
// kit.
#pragma once

#include <memory>
#include <string>

#include "chart/star_chart.h"
#include "graphics/packed_sheet.h"
#include "graphics/sheet_ops.h"

enum class SetPart { Base, Pointer, Cover };

// The set being drawn.
struct SetSheets {
    // Every part is drawn here; it lasts the run, so the pen a sheet leaves
    // is the next one's (the pointer's first lines keep the base sheet's width).
    SheetCanvas canvas;
    // Each part as saved, while its set is being drawn.
    std::shared_ptr<const PackedSheet> base, pointer, cover;
};

extern SetSheets Sheets;

// The base and cover sheet of the last complete set of three, for the
// turnable view; a new set drops them.
struct LastSetSheets {
    std::shared_ptr<const PackedSheet> base, cover;
    StarChart chart;
};

extern LastSetSheets LastSet;

// A new set begins: the parts of the one before are dropped.
void ForgetSetSheets();

// Draws the part with `draw` (nothing when it is nullptr) on the set's
// canvas and shows its preview (when Shell.previewShown); then saves it under its file name (a set
// chart's base is the chart's first layer and not saved), keeps it, names it
// in the caption and to Shell.FileWrittenHook. A failed save throws
// StepError.
void DrawSetPart(SetPart part, void (*draw)(SheetCanvas& sheet, const StarChart& chart), const StarChart& chart);

// After the cover's phase: a set of three is kept for the turnable view.
void KeepLastSet(const StarChart& chart);

// After the cover's phase: writes the kit of the set's sheets and names it
// in the caption, with a word on the paper when there is one. A failure
// throws StepError, as a sheet's does.
void WriteKitWhenComplete();

// "Grundblatt50nB.bmp gespeichert in /home/...": the caption after a save.
std::string SavedInFolder(const std::string& fileName);
