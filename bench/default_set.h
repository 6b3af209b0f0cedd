// The batch tool's default set for the kit's benches: the chart of its
// default answers, its three sheets drawn and packed once, and the kit's
// names placed on it.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "fonts/stroke_font.h"
#include "fonts/stroke_text.h"
#include "graphics/packed_sheet.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/surfaces.h"
#include "kit/kit_names.h"
#include "platform/headless/headless_window_system.h"
#include "sheets/sheets.h"
#include "shell/shell_state.h"

struct Parts {
    StarChart chart;
    PackedSheet base, pointer, cover;
    std::vector<PlacedName> names;
};

inline const Parts& DefaultParts() {
    static const Parts parts = [] {
        ChartSettings settings;
        settings.latitude = 50.24L;
        settings.limitingMagnitude = 4.5L;
        settings.colored = true;
        settings.drawRaScale = settings.drawEquator = settings.drawEcliptic = true;
        settings.drawConstellationLines = settings.drawCoordinateLines = true;
        settings.coordinateLineSpacing = 45;
        settings.useZoneTime = true;
        settings.longitude = 7.36L;
        settings.zoneMeridian = 15;
        // The program's own readers, in the shipped data folder.
        std::filesystem::current_path(std::string(STERNKARTE_SOURCE_DIR) + "/data");
        // The sheets' set-up as the shell makes it: their texts in the stroke font.
        static platform::HeadlessWindowSystem window(800, 600);
        platform::Install(&window);
        Draw.ScreenWidth = window.screenWidth();
        Draw.ScreenHeight = window.screenHeight();
        CreateWindowCanvas();
        InitStrokeText();
        InitPalette();
        SetTextBackground(White);
        LoadFont("LITT.CHR", StrokeText.StrokeCharWidth, StrokeText.StrokeLineHeight);
        SetUpStrokeTextForSheets();
        const StarChart chart = DeriveChart(settings, AnswerTexts{}, {2680, 2280, StrokeText.StrokeLineHeight});
        SheetCanvas sheet = NewSheetCanvas();
        const auto drawn = [&](void (*draw)(SheetCanvas&, const StarChart&)) {
            ClearSheet(sheet);
            draw(sheet, chart);
            return PackSheet(sheet.image);
        };
        PackedSheet base = drawn(DrawBaseSheet);
        PackedSheet pointer = drawn(DrawPointerSheet);
        PackedSheet cover = drawn(DrawCoverSheet);
        NameLayouts layouts;
        return Parts{chart, std::move(base), std::move(pointer), std::move(cover), PlaceKitNames(layouts, chart).names};
    }();
    return parts;
}
