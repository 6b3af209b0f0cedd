#include "kit/kit_names.h"

#include <memory>
#include <new>

#include <pango/pangocairo.h>

#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "stars/name_table.h"
#include "stars/star_catalogue.h"

namespace {

constexpr double SheetPixelsPerPoint = 300.0 / 72;
// The capitals stand a little apart, by a twentieth of their size.
constexpr double ConstellationLetterSpacing = 0.05;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// Unhinted metrics: a name has the same size on the measuring surface, in
// the PDF and on the picture, whatever the scale.
void SetUnhinted(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

// The name's layout in units of sheet pixels: the resolution of 72 makes a
// "point" of Pango one unit of the surface.
Layout NameLayout(cairo_t* cr, LabelKind kind, const std::string& text) {
    Layout layout(pango_cairo_create_layout(cr), &g_object_unref);
    PangoContext* context = pango_layout_get_context(layout.get());
    pango_cairo_context_set_resolution(context, 72);
    SetUnhinted(context);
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
    pango_layout_context_changed(layout.get());
    const std::string set = SetText(kind, text);
    pango_layout_set_text(layout.get(), set.c_str(), static_cast<int>(set.size()));
    return layout;
}

PangoRectangle LogicalExtent(PangoLayout* layout) {
    PangoRectangle ink{}, logical{};
    pango_layout_get_extents(layout, &ink, &logical);
    return logical;
}

TextSize SizeOn(cairo_t* cr, LabelKind kind, const std::string& text) {
    const Layout layout = NameLayout(cr, kind, text);
    const PangoRectangle extent = LogicalExtent(layout.get());
    return {static_cast<double>(extent.width) / PANGO_SCALE, static_cast<double>(extent.height) / PANGO_SCALE};
}

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A context to measure with; the text is never drawn on it.
Context MeasuringContext() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    Context cr(cairo_create(surface), &cairo_destroy);
    cairo_surface_destroy(surface);
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
    return cr;
}

LabelChart ChartAsDrawn() {
    LabelChart chart;
    chart.project = [](long double ra, long double dec) -> std::optional<SheetPoint> {
        if (!OnDisc(dec)) return std::nullopt;
        return RotatedDiscPoint(ra, dec);
    };
    chart.centre = {static_cast<double>(Sky.DiscCenter.x), static_cast<double>(Sky.DiscCenter.y)};
    chart.radius = static_cast<double>(Sky.DiscRadius);
    chart.limitingMagnitude = Chart.limitingMagnitude;
    chart.starRadius = [](long double magnitude) { return static_cast<double>(StarRadius(magnitude)); };
    chart.objectRadius = ObjectCircleRadius;
    return chart;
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
    return SizeOn(MeasuringContext().get(), kind, text);
}

NamePlacement PlaceKitNames() {
    const StarTable stars = ReadStarTable("STERNE.DAT");
    const NameTable names = ReadNameTable();
    const Context cr = MeasuringContext();
    return PlaceNames(ChartAsDrawn(), stars, names,
                      [&cr](LabelKind kind, const std::string& text) { return SizeOn(cr.get(), kind, text); });
}

void DrawNames(cairo_t* cr, const std::vector<PlacedName>& names, bool colored) {
    for (const PlacedName& name : names) {
        const Layout layout = NameLayout(cr, name.kind, name.text);
        const PangoRectangle extent = LogicalExtent(layout.get());
        const NameColour colour = NameColourOf(name.kind, colored);
        cairo_save(cr);
        cairo_translate(cr, name.box.centre.x, name.box.centre.y);
        cairo_rotate(cr, name.box.angle);
        cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
        cairo_move_to(cr, -(extent.x + extent.width / 2.0) / PANGO_SCALE, -(extent.y + extent.height / 2.0) / PANGO_SCALE);
        pango_cairo_update_layout(cr, layout.get());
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
