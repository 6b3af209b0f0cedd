#include "kit/kit.h"

#include <memory>
#include <malloc.h>
#include <vector>

#include "base/address_space.h"
#include "base/atomic_file.h"
#include "kit/kit_document.h"
#include "kit/kit_font.h"
#include "kit/kit_instructions.h"
#include "kit/kit_names.h"
#include "kit/kit_picture.h"
#include "sheets/sheets.h"

namespace {

// Pango lays out text in threads of its own and fontconfig reads its
// configuration there; when memory runs out there, GLib aborts or fontconfig
// crashes instead of reporting it. So a kit is not begun without this much
// room: measured under address-space limits, it takes up to about 25 MB more
// than the sheets before it (the threads' stacks, fontconfig, cairo, qpdf).
constexpr std::size_t KitAddressSpace = std::size_t{64} << 20;

// Each of those threads would reserve a malloc arena of 64 MB of address
// space for itself, more than the whole kit needs; one arena serves them all.
void ShareOneMallocArena() { mallopt(M_ARENA_MAX, 1); }

KitDocument SetChartDocument(const StarChart& chart, const KitSheets& sheets, const KitPaper& paper,
                             NameLayouts& layouts, const std::vector<PlacedName>& names) {
    return {paper, "Eingestellte Sternkarte f\u00fcr " + KitLatitudeText(chart), "", nullptr, "",
            {{sheets.cover, "kombinierte Sternkarte", SheetOverlay::HorizonShade, &names}}, chart, &layouts};
}

KitDocument PlanisphereDocument(const StarChart& chart, const KitSheets& sheets, const KitPaper& paper,
                                cairo_surface_t* picture,
                                const KitMoment& moment, NameLayouts& layouts, const std::vector<PlacedName>& names) {
    return {paper,
            KitTitle(chart),
            InstructionMarkup(chart),
            picture,
            PictureCaption(chart, moment),
            {{sheets.base, "Grundblatt", SheetOverlay::None, &names},
             {sheets.pointer, "Zeiger"},
             {sheets.cover, "Deckblatt", SheetOverlay::StrutCutLines}},
            chart,
            &layouts};
}

}  // namespace

KitWritten WriteKitOfSet(const StarChart& chart, const KitSheets& sheets) {
    RequireKitFont();
    ShareOneMallocArena();
    RequireAddressSpace(KitAddressSpace);
    const KitPaper paper = ChooseKitPaper();
    const std::string fileName =
        chart.settings.drawSetChart ? "kombinierteSternkarte.pdf" : "Bastelbogen" + LatitudeSuffix(chart) + ".pdf";
    const KitMoment moment = TonightAtNine();
    // Each name is shaped once, for its measure, and set from that layout
    // on the picture and the page.
    NameLayouts layouts;
    const std::vector<PlacedName> names = PlaceKitNames(layouts, chart).names;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        chart.settings.drawSetChart
            ? nullptr
            : DrawAssembledPlanisphere(chart, *sheets.base, *sheets.pointer, *sheets.cover, moment, layouts, names),
        &cairo_surface_destroy);
    const KitDocument document =
        chart.settings.drawSetChart ? SetChartDocument(chart, sheets, paper, layouts, names)
                                     : PlanisphereDocument(chart, sheets, paper, picture.get(), moment, layouts, names);
    // Made whole in memory first: the file is written only once nothing
    // can fail but the write itself.
    std::vector<std::uint8_t> pdf;
    RenderKit(document, MemorySink(pdf), fileName);
    WriteFileAtomically(fileName, [&pdf](const ByteSink& sink) { SinkWrite(sink, pdf.data(), pdf.size()); });
    return {fileName, paper.notice};
}
