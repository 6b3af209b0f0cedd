// The latitude part of the sheet file names. Apart from the BMP writer, which
// knows nothing of the chart.
#include <cmath>

#include "dialogue/chart_settings.h"
#include "dialogue/number_text.h"
#include "graphics/bmp_export.h"
#include "shell/rounding.h"

std::string LatitudeSuffix() {
    const long double degrees = Round(std::fabs(Chart.latitude));
    return FormatNumber(degrees, 2) + (Chart.latitude >= 0 ? "nB" : "sB");
}
