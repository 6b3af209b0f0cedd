// The constants, the disc layout and the latitude values that every sheet
// takes its positions from, and the conversions of sky coordinates.
#include "chart/sky_geometry.h"

#include <cmath>

#include "base/rounding.h"
#include "chart/chart_settings.h"
#include "chart/spherical.h"

SkyState Sky;

namespace {

constexpr std::int32_t MonthLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Code page 437: the stroke font draws them ("\x84" is the ä of März).
const char* const MonthTexts[13] = {"",     "Januar", "Februar",   "M\x84rz",   "April",
                                    "Mai",  "Juni",   "Juli",      "August",    "September",
                                    "Oktober", "November", "Dezember"};

// The poles and the equator would put the projection or the window on a
// singular point; the sheets use the nearest harmless latitude instead.
long double GuardedLatitude(long double latitude) {
    if (latitude == 0) return 0.1L;
    if (latitude == 90) return 89.9L;
    if (latitude == -90) return -89.9L;
    return latitude;
}


}  // namespace

void InitSkyConstants() {
    Sky.DegToRad = std::atan(1.0L) / 45;
    Sky.SinObliquity = std::sin(Sky.Obliquity * Sky.DegToRad);
    Sky.CosObliquity = std::cos(Sky.Obliquity * Sky.DegToRad);
    Sky.DateScaleOrigin = -78.90410958904109589L * Sky.DegToRad;
    for (int m = 0; m <= 12; ++m) {
        Sky.DaysInMonth[m] = MonthLengths[m];
        Sky.MonthNames[m] = MonthTexts[m];
    }
}

void ComputeDiscLayout(std::int32_t sheetWidth, std::int32_t sheetHeight, std::int32_t lineHeight) {
    Sky.OuterRadius = sheetHeight / 2 - 1;
    Sky.DiscCenter.x = sheetWidth / 2;
    Sky.DiscCenter.y = sheetHeight / 2;
    Sky.ScaleUnit = Round(lineHeight * 0.6L);
    Sky.DiscRadius = Sky.OuterRadius - 7 * Sky.ScaleUnit;
}

void ApplyLatitude() {
    Sky.Latitude = GuardedLatitude(Chart.latitude);
    Sky.SinLatitude = std::sin(Sky.Latitude * Sky.DegToRad);
    Sky.CosLatitude = std::cos(Sky.Latitude * Sky.DegToRad);
    Sky.HorizonLimitDec = Northern() ? Sky.Latitude - 90 : Sky.Latitude + 90;
}

SheetPoint ProjectToDisc(long double ra, long double dec) {
    const long double r = Northern() ? Sky.DiscRadius * (90 - dec) / (180 - Sky.Latitude)
                                     : Sky.DiscRadius * (dec + 90) / (Sky.Latitude + 180);
    const long double t = -Chart.hemisphere * ra * Sky.DegToRad;
    return {Round(r * std::sin(t)) + Sky.DiscCenter.x, Round(r * std::cos(t)) + Sky.DiscCenter.y};
}

void HorizonToEquatorial(long double azimuth, long double altitude, long double& ra,
                         long double& dec) {
    const SphericalAngles e = HorizonToHourAngle(azimuth, altitude, Sky.Latitude);
    ra = FullCircle(-e.longitude);  // at sidereal time 0
    dec = e.latitude;
}

void EclipticToEquatorial(long double& lon, long double& lat) {
    const SphericalAngles e = EclipticToEquator(lon, lat, Sky.Obliquity);
    lon = e.longitude;
    lat = e.latitude;
}

bool OnDisc(long double declination) {
    return Chart.hemisphere * declination > Chart.hemisphere * Sky.HorizonLimitDec;
}

SheetPoint RotatedDiscPoint(long double rightAscension, long double declination) {
    return ProjectToDisc(rightAscension - Chart.chartRotation, declination);
}
