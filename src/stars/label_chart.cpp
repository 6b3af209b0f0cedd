/*
 * Translates a StarChart into the LabelChart that the name placer asks for positions, sizes and
 * limits.
 */
#include "stars/label_chart.h"

#include "chart/sky_geometry.h"
#include "stars/star_catalogue.h"

LabelChart ChartAsDrawn(const StarChart& sky) {
    LabelChart chart;
    // The lambda keeps its own copy of the chart, as it is called after this function has
    // returned. A declination off the disc gives no point.
    chart.project = [sky](long double ra, long double dec) -> std::optional<SheetPoint> {
        if (!OnDisc(sky, dec)) return std::nullopt;
        return RotatedDiscPoint(sky, ra, dec);
    };
    chart.centre = {static_cast<double>(sky.DiscCenter.x), static_cast<double>(sky.DiscCenter.y)};
    chart.radius = static_cast<double>(sky.DiscRadius);
    chart.limitingMagnitude = sky.settings.limitingMagnitude;
    chart.starRadius = [sky](long double magnitude) { return static_cast<double>(StarRadius(sky, magnitude)); };
    chart.objectRadius = ObjectCircleRadius;
    return chart;
}
