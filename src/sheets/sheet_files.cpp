/*
 * Names the file for a sheet and the folder for it, the process's current one. The three parts
 * carry the latitude in their names, while the set chart has one fixed name, whatever its
 * latitude.
 */
#include "sheets/sheet_files.h"

#include <filesystem>
#include <system_error>

#include "base/text_encoding.h"
#include "sheets/sheets.h"

std::string SheetFileName(const StarChart& chart, SheetFile sheet) {
    switch (sheet) {
        case SheetFile::BaseSheet: return "Grundblatt" + LatitudeSuffix(chart) + ".bmp";
        case SheetFile::Pointer: return "Zeiger" + LatitudeSuffix(chart) + ".bmp";
        case SheetFile::Cover: return "Deckblatt" + LatitudeSuffix(chart) + ".bmp";
        case SheetFile::SetChart: return "kombinierteSternkarte.bmp";
    }
    // Reached only with a value outside the enumeration.
    return {};
}

std::string SheetFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string(".") : Utf8ToWindows1252(folder.string());
}
