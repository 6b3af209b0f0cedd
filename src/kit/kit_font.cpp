#include "kit/kit_font.h"

#include <memory>
#include <string>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "base/errors.h"

namespace {

// What the kit's pages write beyond printable ASCII: the German letters,
// the degree and squared signs, the dash, the quotes, the bullet and the
// no-break space. (The word joiner draws nothing.)
constexpr char32_t KitCharacters[] = {U'ä', U'ö', U'ü', U'Ä', U'Ö', U'Ü', U'ß', U'°', U'²',
                                      U'\u2013', U'\u201E', U'\u201C', U'\u2022', U'\u00A0'};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

[[noreturn]] void FailWithoutFont(const std::string& why) {
    throw StepError("Der Bastelbogen wird nicht geschrieben: " + why + "; die Schrift \"" + KitFontFamily +
                    "\" kommt mit dem Paket " + KitFontPackage);
}

// The first character the font has no glyph for, or 0.
char32_t MissingCharacter(const FcCharSet* glyphs) {
    for (char32_t c = 0x20; c < 0x7F; ++c)
        if (!FcCharSetHasChar(glyphs, c)) return c;
    for (const char32_t c : KitCharacters)
        if (!FcCharSetHasChar(glyphs, c)) return c;
    return 0;
}

std::string CodePointName(char32_t c) {
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string name = "U+";
    for (int shift = 12; shift >= 0; shift -= 4) name += Hex[(c >> shift) & 0xF];
    return name;
}

}  // namespace

// Pango takes its fonts from the current configuration, as this does.
void RequireKitFont() {
    if (!FcInit()) FailWithoutFont("die Schriftkonfiguration kann nicht geladen werden");
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(KitFontFamily)), &FcPatternDestroy);
    if (!wanted) FailWithoutFont("kein Speicher f\xFCr die Schriftsuche");
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy);
    FcChar8* file = nullptr;
    FcCharSet* glyphs = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &glyphs) != FcResultMatch)
        FailWithoutFont("es ist keine Schrift eingerichtet");
    if (const char32_t missing = MissingCharacter(glyphs))
        FailWithoutFont("der eingerichteten Schrift fehlt das Zeichen " + CodePointName(missing));
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(pango_cairo_font_map_get_default()), 72);
}
