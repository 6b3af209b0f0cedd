// The files the sheets are saved in: their names and the saving.
#pragma once

#include <string>

#include "chart/star_chart.h"

enum class SheetFile { BaseSheet, Pointer, Cover, SetChart };

struct ExportState {
    // Told the name of every sheet file written (the batch tool lists them).
    void (*onSaved)(const std::string& fileName) = nullptr;
    // The file the last SaveSheet wrote.
    std::string lastSaved;
};

extern ExportState Export;

// "Grundblatt50nB.bmp", "Zeiger50nB.bmp", "Deckblatt50nB.bmp" (with
// LatitudeSuffix), "kombinierteSternkarte.bmp".
std::string SheetFileName(const StarChart& chart, SheetFile sheet);

// Saves the sheet image (grGrafikBMP) under the sheet's name, keeps it as
// Export.lastSaved and tells Export.onSaved; a failure throws StepError.
void SaveSheet(const StarChart& chart, SheetFile sheet);

// The folder the sheets are written to, the working folder, in
// Windows-1252; "." when it cannot be named.
std::string SheetFolder();
