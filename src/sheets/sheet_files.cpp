#include "sheets/sheet_files.h"

#include <filesystem>
#include <system_error>

#include "base/text_encoding.h"
#include "graphics/bmp_export.h"
#include "graphics/surfaces.h"
#include "sheets/sheets.h"

ExportState Export;

std::string SheetFileName(const StarChart& chart, SheetFile sheet) {
    switch (sheet) {
        case SheetFile::BaseSheet: return "Grundblatt" + LatitudeSuffix(chart) + ".bmp";
        case SheetFile::Pointer: return "Zeiger" + LatitudeSuffix(chart) + ".bmp";
        case SheetFile::Cover: return "Deckblatt" + LatitudeSuffix(chart) + ".bmp";
        case SheetFile::SetChart: return "kombinierteSternkarte.bmp";
    }
    return {};
}

void SaveSheet(const StarChart& chart, SheetFile sheet) {
    const std::string fileName = SheetFileName(chart, sheet);
    WriteBmpFile(Surfaces.grGrafikBMP, fileName);
    Export.lastSaved = fileName;
    if (Export.onSaved != nullptr) Export.onSaved(fileName);
}

std::string SheetFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string(".") : Utf8ToWindows1252(folder.string());
}
