// The paper the kit is laid out for: the system's paper size, read as
// Debian's programs read it (libpaper: PAPERSIZE, else the papersize file),
// always turned to landscape.
#pragma once

#include <string>

struct KitPaper {
    std::string name;       // as libpaper names it: "a4", "letter"
    double widthPt = 0;     // landscape: the longer side, in points
    double heightPt = 0;
    std::string notice;     // why another size than the system's is used, or ""
};

// The sheet printed at 300 dpi, in points, and the least margin around it.
constexpr double SheetWidthPt = 2680 * 72.0 / 300;
constexpr double SheetHeightPt = 2280 * 72.0 / 300;
constexpr double LeastMarginPt = 5 * 72 / 25.4;

// The configured paper in landscape; A4 with a notice where none can be
// read (PAPERSIZE unset and the papersize file missing, empty, unreadable
// or not a small regular file), where its name is unknown or where it does
// not hold a sheet with its margin.
KitPaper ChooseKitPaper();
