// The table of the equation of time, "ZEITGL.DAT": one value per day of a
// common year, in minutes of time (apparent minus mean solar time).
#pragma once

#include <array>
#include <istream>
#include <string>

constexpr int DaysInYear = 365;

// Index 1 .. 365 is the day of the year; index 0 is unused.
using EquationOfTimeTable = std::array<long double, DaysInYear + 1>;

// Reads the first number of each of the first 365 lines that hold one
// (blank lines are passed over); a file that ends early gives 0 for the
// remaining days. A line whose first item is not a number throws StepError
// naming `fileName` and the line; so does a read that fails.
EquationOfTimeTable ReadEquationOfTimeTable(std::istream& text, const std::string& fileName);
