// One chart as a value: everything that follows from the answers.
//
// ChartSettings (chart_settings.h) is what the questions were answered:
// the design's settings. StarChart is the chart derived from them by one
// pure function, DeriveChart: the settings themselves, the hemisphere, the
// latitude the sheets are constructed for and its values, the disc layout
// on the sheet, the zone offset of the hour ring, and the set moment's day
// numbers with the rotation of the star disc. Every drawing procedure takes
// the chart as a const parameter; nothing below the shell keeps one.
//
// A chart for another moment (the kit's picture, a turned view) is
// WithMoment of the chart: the same chart with another day, month and
// clock time, derived the same way.
#pragma once

#include <cstdint>
#include <string>

#include "chart/chart_settings.h"

// A pixel of a sheet, x to the right, y down.
struct SheetPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const SheetPoint&) const = default;
};

// The sheet a chart is laid out on: its size and the stroke font's line
// height, both pixels.
struct SheetFrame {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t lineHeight = 0;
};

struct StarChart {
    // The answers as given; latitude is the one typed.
    ChartSettings settings;
    // +1 north (the equator counts as north), -1 south; formulas multiply by it.
    std::int32_t hemisphere = 1;

    // The latitude the sheets are constructed for, degrees: the typed one
    // moved off the poles and the equator, where the projection or the
    // window would meet a singular point.
    long double Latitude = 0;
    long double SinLatitude = 0;
    long double CosLatitude = 0;
    // The declination of the disc's rim, degrees.
    long double HorizonLimitDec = 0;

    // The disc layout, sheet pixels.
    SheetPoint DiscCenter;
    std::int32_t OuterRadius = 0;
    std::int32_t ScaleUnit = 0;
    long double DiscRadius = 0;

    // The zone time's lead over local mean time in degrees, signed for the
    // hour ring of the cover; 0 without zone time.
    std::int32_t zoneOffset = 0;

    // The set moment: the Julian Dates of the reference moment and of the
    // set day and time, and the angle (degrees, -359..359) the star disc is
    // turned by; 0 unless a set chart is drawn or the moment was given with
    // WithMoment.
    long double referenceDayNumber = 0;
    long double setDayNumber = 0;
    std::int32_t chartRotation = 0;

    // The day and the clock time as typed, for the set chart's caption.
    std::string setDayText;
    std::string setTimeText;
};

// The chart of the answers (settings and their texts) on the sheet.
StarChart DeriveChart(const ChartSettings& settings, const AnswerTexts& texts, const SheetFrame& frame);

// The chart set to another day (1..31), month (1..12) and clock time (hh.mm
// in the chart's clock time): its day numbers and rotation.
StarChart WithMoment(const StarChart& chart, std::int32_t day, std::int32_t month, long double time);

// The angle in degrees by which the star disc is turned for the set moment
// (settings.setTime, setDayNumber against referenceDayNumber).
std::int32_t ChartRotation(const StarChart& chart);
// The same angle before it is rounded to the whole degree, within +-360.
long double ChartTurn(const StarChart& chart);

// The one north flag every sheet asks.
inline bool Northern(const StarChart& chart) { return chart.hemisphere > 0; }
