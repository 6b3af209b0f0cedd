// The constants of the sky that every chart shares: the degree, the
// obliquity of the ecliptic, the date scale's origin and the calendar of a
// common year. Read-only; set once when the program starts.
#pragma once

#include <cmath>
#include <cstdint>

// Radians per degree.
inline const long double DegToRad = std::atan(1.0L) / 45;
// The obliquity of the ecliptic, degrees.
inline constexpr long double Obliquity = 23.5L;
inline const long double SinObliquity = std::sin(Obliquity * DegToRad);
inline const long double CosObliquity = std::cos(Obliquity * DegToRad);
// The base sheet's angle of the start of 1 January, radians.
inline const long double DateScaleOrigin = -78.90410958904109589L * DegToRad;

// Days of each month of a common year, index 1..12 (0 unused).
inline constexpr std::int32_t DaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The months' names, index 1..12, in code page 437 for the stroke font
// ("\x84" is the ä of März).
inline constexpr const char* MonthNames[13] = {"",        "Januar",   "Februar",  "M\x84rz", "April",
                                               "Mai",     "Juni",     "Juli",     "August",  "September",
                                               "Oktober", "November", "Dezember"};
