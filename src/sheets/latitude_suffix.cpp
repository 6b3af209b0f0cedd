// The latitude part of the sheet file names.
#include <cmath>

#include "chart/chart_settings.h"
#include "base/number_text.h"
#include "sheets/sheets.h"
#include "base/rounding.h"

std::string LatitudeSuffix() {
    const long double degrees = Round(std::fabs(Chart.latitude));
    return FormatNumber(degrees, 2) + (Northern() ? "nB" : "sB");
}
