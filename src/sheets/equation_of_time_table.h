// The table of the equation of time, "ZEITGL.DAT": one value per day of a
// common year, in minutes of time (apparent minus mean solar time).
#pragma once

#include <array>
#include <string>
#include <string_view>

constexpr int DaysInYear = 365;

// Index 1 .. 365 is the day of the year; index 0 is unused.
using EquationOfTimeTable = std::array<long double, DaysInYear + 1>;

// The table's 365 lines with room for comments; a larger file is no table.
constexpr std::size_t MaxEquationOfTimeFileBytes = 256 * 1024;

// Reads the first number of each of the first 365 lines of the text that
// hold one (blank lines are passed over; LF, CR LF and CR end lines); a text
// that ends early gives 0 for the remaining days. A line whose first item is
// not a number throws StepError naming `fileName` and the line.
EquationOfTimeTable ReadEquationOfTimeTable(std::string_view text, const std::string& fileName);
