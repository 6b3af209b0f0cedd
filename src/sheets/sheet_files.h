// The files the sheets are saved in: their names and their folder.
#pragma once

#include <string>

#include "chart/star_chart.h"

enum class SheetFile { BaseSheet, Pointer, Cover, SetChart };

// "Grundblatt50nB.bmp", "Zeiger50nB.bmp", "Deckblatt50nB.bmp" (with
// LatitudeSuffix), "kombinierteSternkarte.bmp".
std::string SheetFileName(const StarChart& chart, SheetFile sheet);

// The folder the sheets are written to, the working folder, in
// Windows-1252; "." when it cannot be named.
std::string SheetFolder();
