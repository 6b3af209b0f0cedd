// The spherical kernel against erfa, an independent implementation of the
// same rotations, on grids that hold the singular points: the celestial
// poles, the zenith and the nadir, azimuths 0 and 180, the meridian beyond
// the pole, latitudes at the poles and the equator and just off them.
//
// erfa counts azimuth from the north through the east; the program from the
// south through the west. Both run the same way round the zenith (north,
// east, south, west is south, west, north, east shifted by half a turn), so
// erfa's azimuth is the program's plus 180 degrees. Hour angles agree
// (positive to the west). erfa works in radians and double precision.
//
// A direction is compared as a unit vector: that is what is defined
// everywhere. Where it is a pole of its frame, its longitude is not; there
// the kernel's own choice (longitude 0, latitude exactly +-90) is checked.
#include <gtest/gtest.h>

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "chart/spherical.h"

namespace {

constexpr double Rad = 3.14159265358979323846 / 180;
// erfa's double precision and ours differ by some 1e-16; a wrong frame or
// quadrant differs by far more than this.
constexpr long double VectorTolerance = 1e-12L;
// A reference direction this close to its frame's pole (the length of its
// x-y part) counts as the pole itself.
constexpr double AtThePole = 1e-12;

const long double Latitudes[] = {90, 89.999L, 50.24L, 0.3L, 0, -0.3L, -33.87L, -89.999L, -90};
const long double Longitudes[] = {0, 0.5L, 45, 90, 179.5L, 180, 180.5L, 270, 359.5L};

// Altitudes (or declinations) that put points on the poles for every
// latitude of the grid (+-latitude), the zenith and the nadir, the window's
// edge and a few others.
std::vector<long double> LatitudeLikeGrid() {
    std::set<long double> values{-90, -45, -0.5L, 0, 45, 90};
    for (const long double latitude : Latitudes) {
        values.insert(latitude);
        values.insert(-latitude);
    }
    return {values.begin(), values.end()};
}

struct Reference {
    double vector[3];
    bool atPole = false;
};

Reference ReferenceDirection(double longitude, double latitude) {
    Reference r;
    eraS2c(longitude, latitude, r.vector);
    r.atPole = std::hypot(r.vector[0], r.vector[1]) < AtThePole;
    return r;
}

long double Distance(const UnitVector& v, const double (&w)[3]) {
    return std::sqrt((v.x - w[0]) * (v.x - w[0]) + (v.y - w[1]) * (v.y - w[1]) + (v.z - w[2]) * (v.z - w[2]));
}

// The angles as the kernel returns them: in range, the direction of the
// reference, and at a pole the kernel's choice.
void ExpectSameDirection(const SphericalAngles& got, const Reference& expected) {
    ASSERT_GE(got.longitude, 0);
    ASSERT_LT(got.longitude, 360);
    ASSERT_GE(got.latitude, -90);
    ASSERT_LE(got.latitude, 90);
    ASSERT_LT(Distance(DirectionOf(got.longitude, got.latitude), expected.vector), VectorTolerance);
    if (expected.atPole) {
        EXPECT_EQ(got.longitude, 0);
        EXPECT_EQ(std::fabs(got.latitude), 90);
    }
}

// Calls `check` at every point of the grid: each latitude, each
// longitude-like angle (azimuth or hour angle) and each latitude-like one
// (altitude or declination), with the point named in a failure.
void ForEachGridPoint(const char* longitudeName, const char* latitudeName,
                      const std::function<void(long double, long double, long double)>& check) {
    for (const long double latitude : Latitudes)
        for (const long double a : Longitudes)
            for (const long double b : LatitudeLikeGrid()) {
                SCOPED_TRACE(::testing::Message() << "latitude " << latitude << " " << longitudeName << " " << a
                                                  << " " << latitudeName << " " << b);
                check(latitude, a, b);
            }
}

TEST(SphericalKernel, HorizonToHourAngleAgreesWithErfaAtEveryPointOfTheGrid) {
    int poles = 0;
    ForEachGridPoint("azimuth", "altitude", [&](long double latitude, long double azimuth, long double altitude) {
        double ha = 0, dec = 0;
        eraAe2hd(static_cast<double>(azimuth + 180) * Rad, static_cast<double>(altitude) * Rad,
                 static_cast<double>(latitude) * Rad, &ha, &dec);
        const Reference expected = ReferenceDirection(ha, dec);
        poles += expected.atPole;
        ExpectSameDirection(HorizonToHourAngle(azimuth, altitude, latitude), expected);
    });
    // The grid does reach the celestial poles (on the meridian, at an
    // altitude of +-latitude), not only their neighbourhood.
    EXPECT_GT(poles, 20);
}

TEST(SphericalKernel, HourAngleToHorizonAndTheAltitudeAgreeWithErfa) {
    int zeniths = 0;
    ForEachGridPoint("hour angle", "declination", [&](long double latitude, long double hourAngle, long double declination) {
        double az = 0, el = 0;
        eraHd2ae(static_cast<double>(hourAngle) * Rad, static_cast<double>(declination) * Rad,
                 static_cast<double>(latitude) * Rad, &az, &el);
        // Back to the program's azimuth: half a turn from erfa's.
        const Reference expected = ReferenceDirection(az - 180 * Rad, el);
        zeniths += expected.atPole;
        ExpectSameDirection(HourAngleToHorizon(hourAngle, declination, latitude), expected);
        const UnitVector zenith = ZenithDirection(std::sin(latitude * Rad), std::cos(latitude * Rad));
        EXPECT_NEAR(SineOfAltitude(zenith, DirectionOf(hourAngle, declination)), std::sin(el), 1e-12L);
    });
    EXPECT_GT(zeniths, 20);
}

// erfa's frame rotation about x by -epsilon turns ecliptic vectors into
// equatorial ones.
TEST(SphericalKernel, EclipticToEquatorAgreesWithErfasRotationAboutTheEquinox) {
    constexpr long double Obliquity = 23.5L;
    double r[3][3];
    eraIr(r);
    eraRx(-static_cast<double>(Obliquity) * Rad, r);
    std::vector<long double> latitudes = {-90, -66.5L, -23.5L, 0, 23.5L, 66.5L, 90};
    int poles = 0;
    for (const long double longitude : {0.0L, 0.5L, 90.0L, 180.0L, 270.0L, 359.5L})
        for (const long double latitude : latitudes) {
            SCOPED_TRACE(::testing::Message() << "longitude " << longitude << " latitude " << latitude);
            double ecliptic[3], equatorial[3], ra = 0, dec = 0;
            eraS2c(static_cast<double>(longitude) * Rad, static_cast<double>(latitude) * Rad, ecliptic);
            eraRxp(r, ecliptic, equatorial);
            eraC2s(equatorial, &ra, &dec);
            const Reference expected = ReferenceDirection(ra, dec);
            poles += expected.atPole;
            ExpectSameDirection(EclipticToEquator(longitude, latitude, Obliquity), expected);
        }
    // (90, 66.5) and (270, -66.5) are the celestial poles.
    EXPECT_EQ(poles, 2);
}

// The points that half-angle forms got wrong, with their known answers.
TEST(SphericalKernel, TheMeridianBeyondThePoleHasHourAngle180) {
    struct Case { long double azimuth, altitude, latitude, hourAngle, declination; };
    const Case cases[] = {
        {180, -0.5L, 50, 180, 39.5L},          // the north point, below the pole
        {0, 0, -33.87L, 180, -56.13L},         // the south point, below the south pole
        {180, 0, 0, 0, 90},                    // the north point at the equator is the pole
        {0, 90, 50, 0, 50},                    // the zenith
        {180, 89.999L, 89.999L, 0, 90},        // the pole, close to the zenith
    };
    for (const Case& c : cases) {
        const SphericalAngles e = HorizonToHourAngle(c.azimuth, c.altitude, c.latitude);
        EXPECT_TRUE(std::isfinite(e.longitude) && std::isfinite(e.latitude)) << c.latitude;
        EXPECT_NEAR(std::fmod(e.longitude + 1, 360) - 1, c.hourAngle, 1e-12L) << c.azimuth << " " << c.latitude;
        EXPECT_NEAR(e.latitude, c.declination, 1e-12L) << c.azimuth << " " << c.latitude;
    }
}

TEST(SphericalKernel, FullCircleKeepsEveryAngleIn0To360) {
    struct Case { long double in, out; };
    const Case cases[] = {{0, 0}, {-0.0L, 0}, {360, 0}, {-360, 0}, {-1e-20L, 0}, {719, 359}, {-359, 1}, {180, 180}};
    for (const Case& c : cases) {
        const long double a = FullCircle(c.in);
        EXPECT_EQ(a, c.out) << c.in;
        EXPECT_FALSE(std::signbit(a)) << c.in;
    }
}

}  // namespace
