// Pieces that several sheets draw alike.
// Contents: sky curves (plain and refined), declaration circles, the centre
// cross; number and latitude texts; the set chart's
// caption (set_chart_caption.cpp). Points in sheet pixels, angles degrees.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "chart/horizon_geometry.h"
#include "chart/sky_geometry.h"
#include "graphics/sheet_ops.h"

// Moves the sheet pen to `start`, then for i = first .. last draws a line to
// each visible point and only moves to the others.
void DrawSkyCurve(SheetCanvas& sheet, const SheetPoint& start, std::int32_t first, std::int32_t last,
                  const std::function<SkyPoint(std::int32_t)>& pointAt, std::int32_t color);

// As DrawSkyCurve over t = first .. last in steps of 1, for curves whose
// sampled points can lie far apart on the sheet: near the celestial pole a
// circle of altitude sweeps round the disc between two whole steps. A step
// longer than a few pixels' worth of curve is split until its pieces are
// short, so the curve is drawn where it runs instead of as a chord across
// the disc; where every step is short the result is DrawSkyCurve's.
void DrawRefinedSkyCurve(SheetCanvas& sheet, long double first, long double last,
                         const std::function<SkyPoint(long double)>& pointAt, std::int32_t color);

// The circle of declination `dec` as 72 segments from right ascension
// `rotation` on, without a disc test.
void DrawDeclinationCircle(SheetCanvas& sheet, const StarChart& chart, long double dec, long double rotation, std::int32_t color);

// The small cross that marks the disc centre, where the pin goes through.
void DrawCentreCross(SheetCanvas& sheet, const StarChart& chart, std::int32_t color);

// "01" .. "24": the hour labels of both hour rings.
std::string TwoDigitNumber(std::int32_t n);

// "50\xF8 n.B.": the rounded latitude and its hemisphere, with the degree
// sign of code page 437 for the stroke font unless another is given.
std::string LatitudeText(const StarChart& chart, const std::string& degreeSign = "\xF8");


// The date and time line of a set chart.
std::string SetChartCaption(const StarChart& chart);
void DrawSetChartCaption(SheetCanvas& sheet, const StarChart& chart);
