// The star catalogue ("STERNE.DAT") and the star symbols.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "chart/sky_geometry.h"
#include "graphics/sheet_ops.h"

struct StarRecord {
    std::int16_t magnitude;       // 1/1000 magnitude
    std::int16_t declination;     // 1/300 degree
    std::int16_t rightAscension;  // 1/1000 hour
};

constexpr int StarCount = 1628;
constexpr int StarFileSize = StarCount * 6;

using StarTable = std::array<StarRecord, StarCount>;

struct OtherObject {
    long double rightAscensionHours;
    long double declination;
};

extern const OtherObject OtherObjects[9];
// The radius of the circle that marks an other object (sheet pixels).
constexpr std::uint16_t ObjectCircleRadius = 10;

// Right ascension in degrees and declination in degrees of a record.
long double StarRightAscension(const StarRecord& star);
long double StarDeclination(const StarRecord& star);
long double StarMagnitude(const StarRecord& star);

// Reads the first StarFileSize bytes of the data file (found as
// LocateDataFile finds it); a file that cannot be read, is shorter or is far
// larger raises StepError, one that is nowhere MissingDataFile. So does a
// record that is no star of the sky: a magnitude outside -2 to 30, a
// declination beyond ±90°, a right ascension outside 0 to 24 h.
StarTable ReadStarTable(const std::string& fileName);

SheetPoint StarPoint(const StarChart& chart, const StarRecord& star);

// The radius of the disc of a star of this magnitude on the chart.
std::int32_t StarRadius(const StarChart& chart, long double magnitude);

// The stars and the other objects of the chart's disc.
void DrawStars(SheetCanvas& sheet, const StarChart& chart);
void DrawStarSymbol(SheetCanvas& sheet, const StarChart& chart, std::int32_t x, std::int32_t y, long double magnitude);
