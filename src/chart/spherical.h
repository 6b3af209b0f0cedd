// The spherical kernel: every change between the sky's frames goes through
// unit vectors and atan2, so no position has a formula that breaks down on
// it. Contents: UnitVector and its angles (FullCircle, DirectionOf,
// AnglesOf); the horizon and the equator (HorizonToHourAngle,
// HourAngleToHorizon, ZenithDirection, SineOfAltitude); the ecliptic
// (EclipticToEquator).
//
// Conventions, for every procedure here:
//   - Angles are degrees at every interface, `long double`.
//   - Azimuth A is counted from the south point, positive towards the west:
//     0 south, 90 west, 180 north, 270 east. Altitude h is above the
//     horizon, -90 (nadir) .. 90 (zenith).
//   - Hour angle H is counted from the upper meridian, positive towards the
//     west. At sidereal time 0, right ascension is -H (mod 360).
//   - Latitude phi is geographic, north positive, -90 .. 90.
//   - Each frame has its longitude-like angle atan2(y, x) and its
//     latitude-like angle from the x-y plane towards z:
//       horizon (A, h): x to the south point, y to the west point, z to the
//         zenith;
//       hour angle (H, dec): x to the upper meridian on the equator, y to
//         H = 90 (the west point), z to the north celestial pole;
//       equator (ra, dec): x to the vernal equinox, y to ra = 90, z to the
//         north celestial pole;
//       ecliptic (lon, lat): x to the vernal equinox, y to lon = 90, z to
//         the north ecliptic pole.
//     The horizon and hour-angle frames share their y axis, the equator and
//     ecliptic frames their x axis.
//   - A longitude-like result lies in 0 <= a < 360, a latitude-like one in
//     -90 <= b <= 90.
//   - Where a direction has no longitude (a pole of its frame: a celestial
//     pole for the hour angle and the right ascension, the zenith and the
//     nadir for the azimuth), the longitude returned is 0 and the latitude
//     exactly +-90. For the drawing this is the right choice: the disc puts
//     the visible pole at its centre whatever the hour angle, and shows the
//     hidden pole as its rim, which the cover's meridian reaches coming down
//     from the zenith on the equator's side, where the hour angle is 0; at
//     H = 0 the pole lands at that end of the meridian. The zenith is the
//     same point for every azimuth; 0 is the origin of the count.
#pragma once

// A direction in one of the frames above; x^2 + y^2 + z^2 = 1.
struct UnitVector {
    long double x = 0;
    long double y = 0;
    long double z = 1;
};

// A longitude-like angle a (0 <= a < 360) and a latitude-like angle b
// (-90 <= b <= 90), degrees: (azimuth, altitude), (hour angle,
// declination), (right ascension, declination) and so on.
struct SphericalAngles {
    long double longitude = 0;
    long double latitude = 0;
};

// Given: an angle (degrees, -360 .. 720).
// Returned: the same direction as 0 <= a < 360.
long double FullCircle(long double degrees);

// Given: longitude, latitude (degrees, any value).
// Returned: the unit vector (cos b cos a, cos b sin a, sin b).
UnitVector DirectionOf(long double longitude, long double latitude);

// Given: v, a direction (need not be of unit length, must not be zero).
// Returned: its longitude (0 <= a < 360) and latitude (-90 <= b <= 90), by
// atan2; at the poles of the frame longitude 0 and latitude exactly +-90.
SphericalAngles AnglesOf(const UnitVector& v);

// Given: azimuth A and altitude h (degrees), latitude phi (degrees).
// Returned: hour angle H (0 <= H < 360) and declination (-90 .. 90); at the
// celestial poles H = 0.
SphericalAngles HorizonToHourAngle(long double azimuth, long double altitude, long double latitude);

// The same with the latitude given as sin phi and cos phi, for a caller
// that has them at hand and asks for many points.
SphericalAngles HorizonToHourAngle(long double azimuth, long double altitude, long double sinLatitude,
                                   long double cosLatitude);

// Given: hour angle H and declination (degrees), latitude phi (degrees).
// Returned: azimuth A (0 <= A < 360) and altitude h (-90 .. 90); at the
// zenith and the nadir A = 0.
SphericalAngles HourAngleToHorizon(long double hourAngle, long double declination, long double latitude);

// Given: sin phi and cos phi of the latitude.
// Returned: the zenith in the hour-angle frame, (cos phi, 0, sin phi).
inline UnitVector ZenithDirection(long double sinLatitude, long double cosLatitude) {
    return {cosLatitude, 0, sinLatitude};
}

// Given: the zenith (ZenithDirection) and a direction in the hour-angle
// frame. Returned: the sine of the direction's altitude, -1 .. 1: the two
// vectors' dot product, with no angle taken. Inline: the window's cut asks
// it for every pixel of the disc.
inline long double SineOfAltitude(const UnitVector& zenith, const UnitVector& star) {
    return zenith.x * star.x + zenith.y * star.y + zenith.z * star.z;
}

// Given: ecliptic longitude and latitude (degrees), the obliquity epsilon
// (degrees).
// Returned: right ascension (0 <= ra < 360) and declination (-90 .. 90); at
// the celestial poles ra = 0.
SphericalAngles EclipticToEquator(long double longitude, long double latitude, long double obliquity);
