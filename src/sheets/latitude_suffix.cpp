// The latitude part of the sheet file names.
#include <cmath>

#include "base/number_text.h"
#include "sheets/sheets.h"
#include "base/rounding.h"

std::string LatitudeSuffix(const StarChart& chart) {
    const long double degrees = Round(std::fabs(chart.settings.latitude));
    return FormatNumber(degrees, 2) + (Northern(chart) ? "nB" : "sB");
}
