/*
 * Writes a sheet to a BMP file, packing a plain canvas first. Completeness is checked before the
 * file is opened for writing, so an incomplete picture raises StepError and nothing is encoded.
 */
#include "graphics/bmp_export.h"

#include "base/atomic_file.h"
#include "base/errors.h"

namespace {

void RefuseIncomplete(const std::string& fileName) {
    throw StepError("Die Datei " + fileName + " kann nicht geschrieben werden: das Bild ist unvollst\xE4ndig");
}

}  // namespace

void WriteBmpFile(const Canvas& canvas, const std::string& fileName) {
    if (!CanvasIsWhole(canvas)) RefuseIncomplete(fileName);
    WriteBmpFile(PackSheet(canvas), fileName);
}

void WriteBmpFile(const PackedSheet& sheet, const std::string& fileName) {
    // Once the sheet is known to be whole, EncodeBmp can return false only because the sink
    // refused.
    if (!PackedSheetIsWhole(sheet)) RefuseIncomplete(fileName);
    // A refusing sink has kept its reason, which the writer reports.
    WriteFileAtomically(fileName, [&](const ByteSink& sink) { EncodeBmp(sheet, sink); });
}
