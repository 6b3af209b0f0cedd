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

// Over the centuries the equation of time stays within about a quarter of
// an hour either way; a value beyond this is no value of it (minutes).
constexpr long double MostEquationOfTime = 20;

// Reads the first number of each line of the text that holds one (blank
// lines are passed over; LF, CR LF and CR end lines): exactly 365, each
// within ±MostEquationOfTime. A line whose first item is not such a number
// throws StepError naming `fileName` and the line; fewer or more numbers
// than days throw StepError naming the file as damaged.
EquationOfTimeTable ReadEquationOfTimeTable(std::string_view text, const std::string& fileName);
