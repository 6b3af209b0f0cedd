// What the fuzz targets share: a working folder of their own (under TMPDIR,
// which tools/fuzz points at memory), the program started on a headless
// window whose halt throws instead of ending the process, and the sheets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "shell/sheet_setup.h"
#include "chart/chart_settings.h"
#include "chart/star_chart.h"
#include "fonts/stroke_text.h"
#include "graphics/sheet_ops.h"
#include "graphics/surfaces.h"
#include "platform/headless/headless_window_system.h"
#include "base/data_files.h"
#include "shell/program.h"
#include "shell/shell_state.h"

namespace fuzz {

// libFuzzer reads its corpus folders and writes its findings after the
// target has moved into its working folder: their paths must not depend on
// the folder it was started in.
inline void MakePathsAbsolute(int* argc, char*** argv) {
    static std::vector<std::string> kept;
    kept.reserve(static_cast<std::size_t>(*argc));
    for (int i = 1; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        std::size_t start = 0;
        if (arg.starts_with('-')) {
            const std::size_t equals = arg.find('=');
            const std::string key = arg.substr(0, equals);
            if (equals == std::string::npos ||
                (key != "-dict" && key != "-artifact_prefix" && key != "-exact_artifact_path"))
                continue;
            start = equals + 1;
        }
        if (start == arg.size() || arg[start] == '/') continue;
        // A prefix names a folder with a trailing separator, which absolute() keeps.
        arg = arg.substr(0, start) + std::filesystem::absolute(arg.substr(start)).string();
        kept.push_back(arg);
        (*argv)[i] = kept.back().data();
    }
}

// Makes a fresh folder the working folder for the rest of the run; the
// installed data folder is ruled out so that only the files written here count.
inline void EnterWorkFolder(int* argc, char*** argv) {
    MakePathsAbsolute(argc, argv);
    std::string pattern = (std::filesystem::temp_directory_path() / "sternkarte-fuzz-XXXXXX").string();
    static const std::filesystem::path folder = mkdtemp(pattern.data());
    std::filesystem::current_path(folder);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    DataFiles.folder = (folder / "no-installed-data/").string();
}

inline void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void CopyDataFile(const std::string& name) {
    std::filesystem::copy_file(std::filesystem::path(STERNKARTE_SOURCE_DIR) / "data" / name, name,
                               std::filesystem::copy_options::overwrite_existing);
}

// A new headless window for each input, so that its records of dialogs and
// captions do not pile up over millions of runs.
inline platform::HeadlessWindowSystem& FreshWindow() {
    static std::unique_ptr<platform::HeadlessWindowSystem> window;
    auto next = std::make_unique<platform::HeadlessWindowSystem>();
    next->setThrowOnEnd(true);
    platform::Install(next.get());
    window = std::move(next);
    return *window;
}

// The program as after its start-up, with the palette, the sky constants
// and our stroke font set up.
inline void StartWithSheets() {
    CopyDataFile("LITT.CHR");
    StartProgram(FreshWindow(), "sternkarte");
    SetUpSheets();
}

// The sheet the fuzzed drawing goes to, made once.
inline SheetCanvas& FuzzSheet() {
    static SheetCanvas sheet = NewSheetCanvas();
    return sheet;
}

// The chart of the settings in Chart, as the program derives it.
inline StarChart DerivedChart() {
    return DeriveChart(Chart, Answers, {SheetWidth, SheetHeight, StrokeText.StrokeLineHeight});
}

}  // namespace fuzz
