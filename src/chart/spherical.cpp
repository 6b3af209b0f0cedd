// Changes of frame on the sky as rotations of unit vectors; angles only at
// the ends, by atan2.
#include "chart/spherical.h"

#include <cmath>

namespace {

// As the sky geometry's DegToRad, so both give the same sines.
const long double DegreesToRadians = std::atan(1.0L) / 45;

// A direction this close to a frame's pole (the sine of its distance from
// it) has no longitude worth the name: its x and y are rounding noise of the
// rotation that made it, some 1e-19, far below this.
constexpr long double PoleDistance = 1e-15L;

// The rotation between the horizon frame and the hour-angle frame about
// their common y axis, the west point, by 90 - latitude; back is its
// transpose.
UnitVector HorizonToHourAngleFrame(const UnitVector& v, long double sinLatitude, long double cosLatitude) {
    return {v.x * sinLatitude + v.z * cosLatitude, v.y, -v.x * cosLatitude + v.z * sinLatitude};
}

UnitVector HourAngleToHorizonFrame(const UnitVector& v, long double sinLatitude, long double cosLatitude) {
    return {v.x * sinLatitude - v.z * cosLatitude, v.y, v.x * cosLatitude + v.z * sinLatitude};
}

}  // namespace

// A tiny negative angle plus 360 rounds to 360 itself, which is 0; -0
// becomes +0.
long double FullCircle(long double degrees) {
    if (degrees < 0) degrees += 360;
    if (degrees >= 360) degrees -= 360;
    return degrees + 0.0L;
}

UnitVector DirectionOf(long double longitude, long double latitude) {
    const long double a = longitude * DegreesToRadians;
    const long double b = latitude * DegreesToRadians;
    return {std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), std::sin(b)};
}

SphericalAngles AnglesOf(const UnitVector& v) {
    const long double across = std::hypot(v.x, v.y);
    const long double length = std::hypot(across, v.z);
    if (across <= PoleDistance * length) return {0, v.z > 0 ? 90.0L : -90.0L};
    return {FullCircle(std::atan2(v.y, v.x) / DegreesToRadians), std::atan2(v.z, across) / DegreesToRadians};
}

SphericalAngles HorizonToHourAngle(long double azimuth, long double altitude, long double latitude) {
    const long double phi = latitude * DegreesToRadians;
    return HorizonToHourAngle(azimuth, altitude, std::sin(phi), std::cos(phi));
}

SphericalAngles HorizonToHourAngle(long double azimuth, long double altitude, long double sinLatitude,
                                   long double cosLatitude) {
    return AnglesOf(HorizonToHourAngleFrame(DirectionOf(azimuth, altitude), sinLatitude, cosLatitude));
}

SphericalAngles HourAngleToHorizon(long double hourAngle, long double declination, long double latitude) {
    const long double phi = latitude * DegreesToRadians;
    return AnglesOf(HourAngleToHorizonFrame(DirectionOf(hourAngle, declination), std::sin(phi), std::cos(phi)));
}

// The ecliptic frame turned about the equinox (their common x axis) by the
// obliquity.
SphericalAngles EclipticToEquator(long double longitude, long double latitude, long double obliquity) {
    const long double e = obliquity * DegreesToRadians;
    const long double sinE = std::sin(e);
    const long double cosE = std::cos(e);
    const UnitVector v = DirectionOf(longitude, latitude);
    return AnglesOf({v.x, v.y * cosE - v.z * sinE, v.y * sinE + v.z * cosE});
}
