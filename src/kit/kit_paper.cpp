#include "kit/kit_paper.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <paper.h>

namespace {

constexpr const char* FallbackPaper = "a4";

struct PaperLibrary {
    PaperLibrary() { paperinit(); }
    ~PaperLibrary() { paperdone(); }
    PaperLibrary(const PaperLibrary&) = delete;
    PaperLibrary& operator=(const PaperLibrary&) = delete;
};

// The name libpaper prefers; its own default when neither PAPERSIZE nor a
// papersize file names one.
std::string SystemPaperName() {
    const std::unique_ptr<char, decltype(&std::free)> name(systempapername(), &std::free);
    return name != nullptr ? name.get() : defaultpapername();
}

bool HoldsSheet(const KitPaper& paper) {
    return paper.widthPt >= SheetWidthPt + 2 * LeastMarginPt &&
           paper.heightPt >= SheetHeightPt + 2 * LeastMarginPt;
}

KitPaper Landscape(const paper* size) {
    const double a = paperpswidth(size), b = paperpsheight(size);
    return {papername(size), std::max(a, b), std::min(a, b), ""};
}

}  // namespace

KitPaper ChooseKitPaper() {
    const PaperLibrary library;
    const std::string name = SystemPaperName();
    const paper* size = paperinfo(name.c_str());
    if (size != nullptr) {
        KitPaper chosen = Landscape(size);
        if (HoldsSheet(chosen)) return chosen;
    }
    KitPaper fallback = Landscape(paperinfo(FallbackPaper));
    fallback.notice = size == nullptr
                          ? "Das Papierformat \"" + name + "\" ist unbekannt; der Bastelbogen wird f\xFCr A4 quer angelegt."
                          : "Das Papierformat \"" + name +
                                "\" fasst ein Blatt von 226,9 x 193,0 mm mit Rand nicht; der Bastelbogen wird f\xFCr A4 quer angelegt.";
    return fallback;
}
