// Sheets as BMP files: the encoder, which writes to any sink, and the file.
#pragma once

#include <string>

#include "base/byte_sink.h"
#include "graphics/canvas.h"

// Writes the canvas to sink as an uncompressed 24-bit BMP at 300 dpi, rows
// bottom-up, some hundred kilobytes a call. False when the sink refused
// (it knows why) or the canvas is not whole (nothing is written then).
bool EncodeBmp(const Canvas& canvas, const ByteSink& sink);

// Writes the canvas as a BMP file, whole or not at all (WriteFileAtomically);
// a failure throws StepError and leaves any earlier file intact.
void WriteBmpFile(const Canvas& canvas, const std::string& fileName);
