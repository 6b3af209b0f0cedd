// The sky geometry and the disc layout that every sheet shares.
// Angles are degrees at every interface (right ascension included).
// Contents: SheetPoint; SkyState (Sky); the constants, the disc layout and
// the latitude values; ProjectToDisc and the coordinate changes; OnDisc and
// RotatedDiscPoint.
#pragma once

#include <cstdint>
#include <string>

struct SheetPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const SheetPoint&) const = default;
};

struct SkyState {
    // constants
    long double DegToRad = 0;
    long double Obliquity = 23.5L;
    long double SinObliquity = 0;
    long double CosObliquity = 0;
    long double DateScaleOrigin = 0;  // radians
    std::int32_t DaysInMonth[13] = {};  // index 1..12
    std::string MonthNames[13];         // index 1..12, code page 437
    // disc layout
    SheetPoint DiscCenter;
    std::int32_t OuterRadius = 0;
    std::int32_t ScaleUnit = 0;
    long double DiscRadius = 0;
    // latitude values: the latitude the sheets are constructed for is the
    // typed one moved off the poles and the equator (Chart.latitude keeps
    // what was typed)
    long double Latitude = 0;  // degrees
    long double SinLatitude = 0;
    long double CosLatitude = 0;
    long double HorizonLimitDec = 0;
};

extern SkyState Sky;

void InitSkyConstants();
// The disc's centre and radii on a sheet of the given size (pixels); the
// scale unit follows the stroke font's line height (pixels).
void ComputeDiscLayout(std::int32_t sheetWidth, std::int32_t sheetHeight, std::int32_t lineHeight);
// The latitude values of Sky from Chart.latitude and Chart.hemisphere.
void ApplyLatitude();
SheetPoint ProjectToDisc(long double ra, long double dec);
// Azimuth (from the south, west positive) and altitude, degrees, at the
// latitude of Sky to right ascension (0 <= ra < 360, at sidereal time 0)
// and declination; defined everywhere, at the poles ra = 0 (spherical.h).
void HorizonToEquatorial(long double azimuth, long double altitude, long double& ra,
                         long double& dec);
// Ecliptic longitude and latitude (degrees, in) to right ascension
// (0 <= ra < 360) and declination (out), at the obliquity of Sky.
void EclipticToEquatorial(long double& lon, long double& lat);

// The altitude of the horizon line and of the window's edge: half a degree
// below the true horizon, for refraction.
constexpr long double HorizonAltitude = -0.5L;

// The visibility rule of the disc: hemisphere x dec > hemisphere x HorizonLimitDec.
bool OnDisc(long double declination);
// Where a sky position (degrees) lies on the disc, turned with the chart.
SheetPoint RotatedDiscPoint(long double rightAscension, long double declination);
