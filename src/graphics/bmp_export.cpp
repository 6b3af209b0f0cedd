#include "graphics/bmp_export.h"

#include "base/atomic_file.h"
#include "base/errors.h"

void WriteBmpFile(const Canvas& canvas, const std::string& fileName) {
    if (!CanvasIsWhole(canvas))
        throw StepError("Die Datei " + fileName + " kann nicht geschrieben werden: das Bild ist unvollst\xE4ndig");
    // A refusing sink has kept its reason, which the writer reports.
    WriteFileAtomically(fileName, [&](const ByteSink& sink) { EncodeBmp(canvas, sink); });
}
