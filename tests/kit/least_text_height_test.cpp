// The least height of a text in another column against Pango's own layout
// there: never above it, whatever the column, and close below it for the
// instruction text, so that the sizes it passes over are too large indeed.
#include "kit/least_text_height.h"

#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <string>

#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "kit/kit_font.h"
#include "kit/kit_instructions.h"

namespace {

cairo_status_t Discard(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

// Heights of the text in Pango units, laid out at 10 points on a PDF page
// as the kit lays it out.
class Layouts {
public:
    Layouts()
        : pdf_(cairo_pdf_surface_create_for_stream(Discard, nullptr, 595, 842)), cr_(cairo_create(pdf_)) {}
    ~Layouts() {
        cairo_destroy(cr_);
        cairo_surface_destroy(pdf_);
    }
    PangoLayout* At(const std::string& markup, int width) {
        if (layout_ == nullptr) {
            layout_ = pango_cairo_create_layout(cr_);
            PangoContext* context = pango_layout_get_context(layout_);
            pango_cairo_context_set_resolution(context, 72);
            pango_context_set_round_glyph_positions(context, FALSE);
            PangoFontDescription* font = pango_font_description_from_string(KitFontFamily);
            pango_font_description_set_size(font, 10 * PANGO_SCALE);
            pango_layout_set_font_description(layout_, font);
            pango_font_description_free(font);
            pango_layout_context_changed(layout_);
            pango_layout_set_wrap(layout_, PANGO_WRAP_WORD);
        }
        pango_layout_set_markup(layout_, markup.c_str(), -1);
        pango_layout_set_width(layout_, width);
        return layout_;
    }
    int HeightAt(const std::string& markup, int width) {
        int w = 0, h = 0;
        pango_layout_get_size(At(markup, width), &w, &h);
        return h;
    }
    Layouts(const Layouts&) = delete;
    Layouts& operator=(const Layouts&) = delete;

private:
    cairo_surface_t* pdf_;
    cairo_t* cr_;
    PangoLayout* layout_ = nullptr;
};

std::string DefaultInstructions() {
    ChartSettings settings;
    settings.latitude = 50.24L;
    settings.useZoneTime = true;
    settings.zoneMeridian = 15;
    return InstructionMarkup(DeriveChart(settings, AnswerTexts{}, {2680, 2280, 40}));
}

TEST(LeastTextHeight, NeverAboveTheLayoutInAnyColumnAndCloseBelowIt) {
    struct Case {
        const char* name;
        std::string markup;
        double closeness;  // the least height over the layout's, at least
    };
    const Case cases[] = {
        {"the instruction text", DefaultInstructions(), 0.9},
        // A title larger than the rest, bold in a line, empty paragraphs, a
        // word too long for the narrowest column, no spaces at a slash.
        {"mixed sizes and breaks",
         "<span size=\"170%\" weight=\"bold\">Ein Titel in groß</span>\n\n<b>Fett</b> und mager im Wechsel, "
         "ein Satz nach dem anderen, <b>noch einmal fett</b> und wieder mager.\n\n\nDonaudampfschifffahrts"
         "gesellschaftskapitän und Karton/Folie/Papier/Pappe/Karton/Folie",
         0},
    };
    // First laid out in a narrow column and in the instruction page's; the
    // page widens its column up to 10 / 6 times.
    constexpr double PageColumnPt = 490.4;
    Layouts layouts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const double firstPt : {120.0, PageColumnPt}) {
            const std::vector<ParagraphExtent> paragraphs =
                ParagraphExtents(layouts.At(c.markup, static_cast<int>(firstPt * PANGO_SCALE)));
            for (double columnPt = 100; columnPt <= 900; columnPt += 12.5) {
                const int column = static_cast<int>(columnPt * PANGO_SCALE);
                const long long least = LeastTextHeight(paragraphs, column);
                const int height = layouts.HeightAt(c.markup, column);
                EXPECT_LE(least, height) << "first laid out at " << firstPt << " pt, column " << columnPt << " pt";
                if (firstPt == PageColumnPt && columnPt >= firstPt && columnPt <= firstPt * 10 / 6) {
                    EXPECT_GE(static_cast<double>(least), c.closeness * height) << "column " << columnPt << " pt";
                }
            }
        }
    }
}

}  // namespace
