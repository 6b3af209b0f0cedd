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
PangoContext* NewNameContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    if (!context) throw std::bad_alloc();
    pango_cairo_context_set_resolution(context, 72);
    SetUnhinted(context);
    return context;
}

// The name's layout in units of sheet pixels.
PangoLayout* NewNameLayout(PangoContext* context, LabelKind kind, const std::string& text) {
    PangoLayout* layout = pango_layout_new(context);
    const bool constellation = kind == LabelKind::Constellation;
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans");
    const double size = (constellation ? ConstellationNamePt : StarNamePt) * SheetPixelsPerPoint;
    pango_font_description_set_size(font, static_cast<int>(size * PANGO_SCALE));
    if (!constellation) pango_font_description_set_style(font, PANGO_STYLE_ITALIC);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (constellation) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes,
                               pango_attr_letter_spacing_new(static_cast<int>(ConstellationLetterSpacing * size * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    const std::string set = SetText(kind, text);
    pango_layout_set_text(layout, set.c_str(), static_cast<int>(set.size()));
    return layout;
}

using Path = std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)>;

// A layout's glyph outlines with the middle of its lines at the origin,
// taken at scratch's identity transformation, where cairo uses the font
// Pango measured with as it is.
Path OutlineOf(cairo_t* scratch, PangoLayout* layout, double middleX, double middleY) {
    cairo_new_path(scratch);
    cairo_move_to(scratch, -middleX, -middleY);
    pango_cairo_layout_path(scratch, layout);
    return Path(cairo_copy_path(scratch), &cairo_path_destroy);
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

NameLayouts::NameLayouts() : context_(NewNameContext(), &g_object_unref) {}

const NameLayouts::Shaped& NameLayouts::ShapedOf(LabelKind kind, const std::string& text) {
    auto found = shaped_.find({kind, text});
    if (found != shaped_.end()) return found->second;
    Layout layout(NewNameLayout(context_.get(), kind, text), &g_object_unref);
    PangoRectangle ink{}, logical{};
    pango_layout_get_extents(layout.get(), &ink, &logical);
    Shaped shaped{std::move(layout), (logical.x + logical.width / 2.0) / PANGO_SCALE,
                  (logical.y + logical.height / 2.0) / PANGO_SCALE,
                  {static_cast<double>(logical.width) / PANGO_SCALE, static_cast<double>(logical.height) / PANGO_SCALE}};
    return shaped_.emplace(std::make_pair(kind, text), std::move(shaped)).first->second;
}

TextSize NameLayouts::Measure(LabelKind kind, const std::string& text) { return ShapedOf(kind, text).size; }

void NameLayouts::Show(cairo_t* cr, const std::vector<PlacedName>& names, bool colored) {
    for (const PlacedName& name : names) {
        const Shaped& shaped = ShapedOf(name.kind, name.text);
        const NameColour colour = NameColourOf(name.kind, colored);
        cairo_save(cr);
        cairo_translate(cr, name.box.centre.x, name.box.centre.y);
        cairo_rotate(cr, name.box.angle);
        cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
        cairo_move_to(cr, -shaped.middleX, -shaped.middleY);
        pango_cairo_show_layout(cr, shaped.layout.get());
        cairo_restore(cr);
    }
}

void NameLayouts::Fill(cairo_t* cr, const std::vector<PlacedName>& names, bool colored) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> scratchSurface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> scratch(cairo_create(scratchSurface.get()), &cairo_destroy);
    if (cairo_status(scratch.get()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
    cairo_new_path(cr);
    for (const PlacedName& name : names) {
        const Shaped& shaped = ShapedOf(name.kind, name.text);
        const Path outline = OutlineOf(scratch.get(), shaped.layout.get(), shaped.middleX, shaped.middleY);
        const NameColour colour = NameColourOf(name.kind, colored);
        cairo_save(cr);
        cairo_translate(cr, name.box.centre.x, name.box.centre.y);
        cairo_rotate(cr, name.box.angle);
        cairo_append_path(cr, outline.get());
        cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

TextSize MeasureSetName(LabelKind kind, const std::string& text) { return NameLayouts().Measure(kind, text); }

NamePlacement PlaceKitNames(NameLayouts& layouts, const StarChart& chart, double enlargement) {
    const StarTable stars = ReadStarTable("STERNE.DAT");
    const NameTable names = ReadNameTable();
    return PlaceNames(ChartAsDrawn(chart), stars, names, [&layouts, enlargement](LabelKind kind, const std::string& text) {
        const TextSize size = layouts.Measure(kind, text);
        return TextSize{size.width * enlargement, size.height * enlargement};
    });
}

void DrawNamesOverSheet(cairo_t* cr, NameLayouts& layouts, const std::vector<PlacedName>& names, bool colored,
                        double leftPt, double topPt, double pointsPerPixel) {
    cairo_save(cr);
    cairo_translate(cr, leftPt, topPt);
    cairo_scale(cr, pointsPerPixel, pointsPerPixel);
    layouts.Show(cr, names, colored);
    cairo_restore(cr);
}
