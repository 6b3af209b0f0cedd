#include "kit/kit_names.h"

#include <memory>
#include <new>

#include <pango/pangocairo.h>

#include "stars/label_chart.h"
#include "stars/name_table.h"
#include "stars/star_catalogue.h"

namespace {

constexpr double SheetPixelsPerPoint = 300.0 / 72;
// The capitals stand a little apart, by a twentieth of their size.
constexpr double ConstellationLetterSpacing = 0.05;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;
using Context = std::unique_ptr<PangoContext, decltype(&g_object_unref)>;

// Unhinted metrics: a name has the same size on the measuring surface, in
// the PDF and on the picture, whatever the scale.
void SetUnhinted(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

// One context for all names, upright and unhinted: Pango chooses the fonts
// once, and cairo turns the glyphs as it draws them (a context that followed
// each name's turn would look its fonts up anew for every angle). Its
// resolution of 72 makes a "point" of Pango one unit of the surface.
Context NameContext() {
    Context context(pango_font_map_create_context(pango_cairo_font_map_get_default()), &g_object_unref);
    if (!context) throw std::bad_alloc();
    pango_cairo_context_set_resolution(context.get(), 72);
    SetUnhinted(context.get());
    return context;
}

// The name's layout in units of sheet pixels.
Layout NameLayout(PangoContext* context, LabelKind kind, const std::string& text) {
    Layout layout(pango_layout_new(context), &g_object_unref);
    const bool constellation = kind == LabelKind::Constellation;
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans");
    const double size = (constellation ? ConstellationNamePt : StarNamePt) * SheetPixelsPerPoint;
    pango_font_description_set_size(font, static_cast<int>(size * PANGO_SCALE));
    if (!constellation) pango_font_description_set_style(font, PANGO_STYLE_ITALIC);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    if (constellation) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes,
                               pango_attr_letter_spacing_new(static_cast<int>(ConstellationLetterSpacing * size * PANGO_SCALE)));
        pango_layout_set_attributes(layout.get(), attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    const std::string set = SetText(kind, text);
    pango_layout_set_text(layout.get(), set.c_str(), static_cast<int>(set.size()));
    return layout;
}

PangoRectangle LogicalExtent(PangoLayout* layout) {
    PangoRectangle ink{}, logical{};
    pango_layout_get_extents(layout, &ink, &logical);
    return logical;
}

TextSize SizeOn(PangoContext* context, LabelKind kind, const std::string& text) {
    const Layout layout = NameLayout(context, kind, text);
    const PangoRectangle extent = LogicalExtent(layout.get());
    return {static_cast<double>(extent.width) / PANGO_SCALE, static_cast<double>(extent.height) / PANGO_SCALE};
}


}  // namespace

NameColour NameColourOf(LabelKind kind, bool colored) {
    if (!colored) return {0, 0, 0};
    // On the disc's blue (0, 0, 252) a pale blue for the constellations
    // and a pale orange for the stars, apart from the white lines and the
    // yellow stars; each has a contrast above 6 : 1 there.
    if (kind == LabelKind::Constellation) return {176 / 255.0, 224 / 255.0, 1};
    return {1, 214 / 255.0, 170 / 255.0};
}

std::string SetText(LabelKind kind, const std::string& text) {
    if (kind != LabelKind::Constellation) return text;
    gchar* upper = g_utf8_strup(text.c_str(), static_cast<gssize>(text.size()));
    std::string set(upper);
    g_free(upper);
    return set;
}

TextSize MeasureSetName(LabelKind kind, const std::string& text) {
    return SizeOn(NameContext().get(), kind, text);
}

NamePlacement PlaceKitNames(const StarChart& chart, double enlargement) {
    const StarTable stars = ReadStarTable("STERNE.DAT");
    const NameTable names = ReadNameTable();
    const Context context = NameContext();
    return PlaceNames(ChartAsDrawn(chart), stars, names, [&context, enlargement](LabelKind kind, const std::string& text) {
        const TextSize size = SizeOn(context.get(), kind, text);
        return TextSize{size.width * enlargement, size.height * enlargement};
    });
}

void DrawNames(cairo_t* cr, const std::vector<PlacedName>& names, bool colored) {
    const Context context = NameContext();
    for (const PlacedName& name : names) {
        const Layout layout = NameLayout(context.get(), name.kind, name.text);
        const PangoRectangle extent = LogicalExtent(layout.get());
        const NameColour colour = NameColourOf(name.kind, colored);
        cairo_save(cr);
        cairo_translate(cr, name.box.centre.x, name.box.centre.y);
        cairo_rotate(cr, name.box.angle);
        cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
        cairo_move_to(cr, -(extent.x + extent.width / 2.0) / PANGO_SCALE, -(extent.y + extent.height / 2.0) / PANGO_SCALE);
        pango_cairo_show_layout(cr, layout.get());
        cairo_restore(cr);
    }
}

void DrawNamesOverSheet(cairo_t* cr, const std::vector<PlacedName>& names, bool colored, double leftPt, double topPt,
                        double pointsPerPixel) {
    cairo_save(cr);
    cairo_translate(cr, leftPt, topPt);
    cairo_scale(cr, pointsPerPixel, pointsPerPixel);
    DrawNames(cr, names, colored);
    cairo_restore(cr);
}
