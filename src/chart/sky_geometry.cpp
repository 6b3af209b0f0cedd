// The projection of a chart's disc and the conversions of sky coordinates.
#include "chart/sky_geometry.h"

#include <cmath>

#include "base/rounding.h"
#include "chart/spherical.h"

// The radius grows linearly with the distance from the visible pole: at latitude 50, declination
// 90 gives 0 and -40 gives 130/130, the full DiscRadius. Right ascension 0 points straight down
// the sheet, since y grows downwards.
SheetPoint ProjectToDisc(const StarChart& chart, long double ra, long double dec) {
    const long double r = Northern(chart) ? chart.DiscRadius * (90 - dec) / (180 - chart.Latitude)
                                          : chart.DiscRadius * (dec + 90) / (chart.Latitude + 180);
    const long double t = -chart.hemisphere * ra * DegToRad;
    return {Round(r * std::sin(t)) + chart.DiscCenter.x, Round(r * std::cos(t)) + chart.DiscCenter.y};
}

void HorizonToEquatorial(const StarChart& chart, long double azimuth, long double altitude, long double& ra,
                         long double& dec) {
    const SphericalAngles e = HorizonToHourAngle(azimuth, altitude, chart.SinLatitude, chart.CosLatitude);
    ra = FullCircle(-e.longitude);  // at sidereal time 0
    dec = e.latitude;
}

// The conversion is finished in e before either reference is overwritten, as lon and lat are input
// and output at once.
void EclipticToEquatorial(long double& lon, long double& lat) {
    const SphericalAngles e = EclipticToEquator(lon, lat, Obliquity);
    lon = e.longitude;
    lat = e.latitude;
}

// Multiplying both sides by the hemisphere turns the comparison round in the south; the rim itself
// does not count.
bool OnDisc(const StarChart& chart, long double declination) {
    return chart.hemisphere * declination > chart.hemisphere * chart.HorizonLimitDec;
}

SheetPoint RotatedDiscPoint(const StarChart& chart, long double rightAscension, long double declination) {
    return ProjectToDisc(chart, rightAscension - chart.chartRotation, declination);
}
