// Saving the sheet as a BMP file, and the latitude part of the sheet names.
#pragma once

#include <string>

#include "graphics/canvas.h"

struct ExportState {
    // Told the name of every sheet file written (the batch tool lists them).
    void (*onSaved)(const std::string& fileName) = nullptr;
    // The file the last SaveSheetBitmap wrote.
    std::string lastSaved;
};

extern ExportState Export;

// Writes the canvas as an uncompressed 24-bit BMP at 300 dpi. The file is
// written beside the target under a temporary name and renamed over it only
// when complete; a failure throws StepError and leaves any earlier file intact.
void WriteBmpFile(const Canvas& canvas, const std::string& fileName);

// Saves the sheet image (grGrafikBMP).
void SaveSheetBitmap(const std::string& fileName);

// The folder the sheets are written to, the working folder, in
// Windows-1252; "." when it cannot be named.
std::string SheetFolder();
