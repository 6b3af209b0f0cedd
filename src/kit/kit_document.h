// Lays out the kit as a PDF through cairo's PDF surface, with Pango for the
// text: the instruction page with the picture, then one page per sheet at
// 300 dpi; the images go in afterwards (sheet_pages.h).
#pragma once

#include <string>
#include <vector>

#include <cairo.h>

#include "base/byte_sink.h"
#include "chart/star_chart.h"
#include "graphics/packed_sheet.h"
#include "kit/kit_names.h"
#include "kit/kit_paper.h"
#include "stars/label_placer.h"

// Drawn as vectors over a sheet's image on its page.
enum class SheetOverlay { None, StrutCutLines, HorizonShade };

struct KitSheetPage {
    const PackedSheet* sheet;
    std::string name;  // "Grundblatt", the first words of the page's label
    SheetOverlay overlay = SheetOverlay::None;
    // The names set over the sheet's star disc (see kit_names.h), if any.
    const std::vector<PlacedName>* names = nullptr;
};

struct KitDocument {
    KitPaper paper;
    std::string title;
    // The instruction page comes first when it has a text; its picture
    // (owned by the caller) stands beside the text.
    std::string instructionMarkup;
    cairo_surface_t* picture = nullptr;
    std::string pictureCaption;
    std::vector<KitSheetPage> sheets;
    // The chart the sheets were drawn for: its latitude labels every sheet's
    // page, its disc and horizon place the overlays.
    StarChart chart;
    // The layouts the pages' names were measured with.
    NameLayouts* nameLayouts = nullptr;
};

// Writes the whole PDF into the sink. A refused write stops it and is left
// to the sink's owner to report; another cairo failure throws StepError
// naming `fileName`.
void RenderKit(const KitDocument& document, const ByteSink& sink, const std::string& fileName);
