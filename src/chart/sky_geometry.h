// The sky geometry of a chart: the projection onto its disc and the
// coordinate changes. Angles are degrees at every interface (right
// ascension included); sheet points are pixels.
// Contents: ProjectToDisc and the coordinate changes; OnDisc and
// RotatedDiscPoint.
#pragma once

#include <cstdint>

#include "chart/sky_constants.h"
#include "chart/star_chart.h"

SheetPoint ProjectToDisc(const StarChart& chart, long double ra, long double dec);
// Azimuth (from the south, west positive) and altitude, degrees, at the
// chart's latitude to right ascension (0 <= ra < 360, at sidereal time 0)
// and declination; defined everywhere, at the poles ra = 0 (spherical.h).
void HorizonToEquatorial(const StarChart& chart, long double azimuth, long double altitude, long double& ra,
                         long double& dec);
// Ecliptic longitude and latitude (degrees, in) to right ascension
// (0 <= ra < 360) and declination (out), at the obliquity of the sky.
void EclipticToEquatorial(long double& lon, long double& lat);

// The altitude of the horizon line and of the window's edge: half a degree
// below the true horizon, for refraction.
constexpr long double HorizonAltitude = -0.5L;

// The visibility rule of the disc: hemisphere x dec > hemisphere x HorizonLimitDec.
bool OnDisc(const StarChart& chart, long double declination);
// Where a sky position (degrees) lies on the disc, turned with the chart.
SheetPoint RotatedDiscPoint(const StarChart& chart, long double rightAscension, long double declination);
