// A base sheet ready for stars: the kernel on a headless window, the sky
// at latitude 50.24 north, limit 4.5, in a working folder without data.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "chart/chart_settings.h"
#include "fonts/stroke_text.h"
#include "graphics/kernel_fixture.h"
#include "chart/sky_geometry.h"
#include "chart/star_chart.h"
#include "stars/star_catalogue.h"
#include "support/working_folder.h"

// Faint stars (magnitude 20) on the equator at right ascension 0.
inline StarTable FaintStars() {
    StarTable stars;
    stars.fill({20000, 0, 0});
    return stars;
}

// Record fields from degrees and magnitudes.
inline StarRecord Star(double magnitude, double dec, double raHours) {
    return {static_cast<std::int16_t>(magnitude * 1000), static_cast<std::int16_t>(dec * 300),
            static_cast<std::int16_t>(raHours * 1000)};
}

inline void WriteStarFile(const StarTable& stars, std::size_t size = StarFileSize) {
    std::string bytes;
    for (const StarRecord& s : stars)
        for (std::int16_t v : {s.magnitude, s.declination, s.rightAscension}) {
            bytes.push_back(static_cast<char>(v & 0xFF));
            bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
    bytes.resize(size);
    std::ofstream("STERNE.DAT", std::ios::binary) << bytes;
}

inline void WriteText(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
}

class StarSheetTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        SelectSheets();
        Chart.colored = true;
        Chart.latitude = 50.24L;
        Chart.limitingMagnitude = 4.5L;
        StrokeText.StrokeLineHeight = 40;
    }

    // The chart of the settings in Chart as the test has made them.
    StarChart chart() const {
        return DeriveChart(Chart, Answers, {SheetWidth, SheetHeight, StrokeText.StrokeLineHeight});
    }

    testsupport::WorkingFolder folder_{false};
};
