#include "stars/label_chart.h"

#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "stars/star_catalogue.h"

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
