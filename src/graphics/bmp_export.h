// Sheets as BMP files: the encoder, which writes to any sink, and the file.
#pragma once

#include <string>

#include "base/byte_sink.h"
#include "graphics/canvas.h"
#include "graphics/packed_sheet.h"

// Writes the sheet to sink as an uncompressed 24-bit BMP at 300 dpi, rows
// bottom-up, some hundred kilobytes a call; from its runs, a sheet's long
// runs of one colour go out four pixels a store. False when the sink
// refused (it knows why) or the sheet is not whole (nothing is written then).
bool EncodeBmp(const PackedSheet& sheet, const ByteSink& sink);
// The canvas, packed first.
bool EncodeBmp(const Canvas& canvas, const ByteSink& sink);

// Writes the sheet as a BMP file, whole or not at all (WriteFileAtomically);
// a failure throws StepError and leaves any earlier file intact.
void WriteBmpFile(const PackedSheet& sheet, const std::string& fileName);
void WriteBmpFile(const Canvas& canvas, const std::string& fileName);
