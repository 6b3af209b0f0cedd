#include "kit/view_names.h"

#include <algorithm>
#include <memory>
#include <new>

#include <cairo.h>

#include "graphics/canvas.h"
#include "kit/kit_names.h"

namespace {

// The image is 0x00BBGGRR per pixel, cairo's RGB24 0x00RRGGBB: red and
// blue change places, there and back.
void SwapRedAndBlue(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& p : pixels) p = SwapRedBlue(p);
}

}  // namespace

double ViewNameEnlargement(double scale) {
    // The height of a line is the same for every name of a kind.
    const double starLine = MeasureSetName(LabelKind::Star, "Wega").height;
    return std::clamp(ViewStarNameMinPixels / (starLine * scale), 1.0, ViewNameMaxEnlargement);
}

labels::Vector OnDiscImage(const PlanisphereParts& parts, const StarChart& chart, labels::Vector sheetPoint) {
    const double half = parts.discSize / 2.0;
    return {half + (sheetPoint.x - chart.DiscCenter.x) * parts.scale,
            half + (sheetPoint.y - chart.DiscCenter.y) * parts.scale};
}

NamePlacement PlaceViewNames(const StarChart& chart, double scale) {
    NameLayouts layouts;
    return PlaceKitNames(layouts, chart, ViewNameEnlargement(scale));
}

void DrawViewNames(PlanisphereParts& parts, const StarChart& chart, const std::vector<PlacedName>& names) {
    if (names.empty() || parts.discSize <= 0) return;
    // The kit draws its names at its sizes in sheet pixels; here a sheet
    // pixel of the names' sizes is `enlargement` times the view's scale, and
    // each name's centre is moved so that it lands where the view puts it.
    const double enlargement = ViewNameEnlargement(parts.scale);
    const double textScale = parts.scale * enlargement;
    const labels::Vector origin = OnDiscImage(parts, chart, {0, 0});
    std::vector<PlacedName> scaled = names;
    for (PlacedName& name : scaled) {
        name.box.centre.x /= enlargement;
        name.box.centre.y /= enlargement;
    }
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(parts.disc.data()), CAIRO_FORMAT_RGB24,
                                            parts.discSize, parts.discSize, parts.discSize * 4),
        &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), &cairo_destroy);
    cairo_t* cr = context.get();
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
    SwapRedAndBlue(parts.disc);
    cairo_translate(cr, origin.x, origin.y);
    cairo_scale(cr, textScale, textScale);
    NameLayouts().Show(cr, scaled, chart.settings.colored);
    cairo_surface_flush(surface.get());
    SwapRedAndBlue(parts.disc);
}
