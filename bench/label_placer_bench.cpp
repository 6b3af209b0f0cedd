// The names placed on the default chart (latitude 50.24 north, limit 4.5)
// and on the most crowded one (0.3 south, nearly the whole sky on the disc),
// from the shipped catalogue and names.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "stars/label_placer.h"

namespace {

std::string DataFile(const std::string& name) {
    std::ifstream file(std::string(STERNKARTE_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

StarTable Stars() {
    const std::string bytes = DataFile("STERNE.DAT");
    StarTable stars{};
    const auto field = [&bytes](std::size_t i) {
        return static_cast<std::int16_t>(static_cast<unsigned char>(bytes.at(i)) |
                                         static_cast<unsigned char>(bytes.at(i + 1)) << 8);
    };
    for (std::size_t i = 0; i < stars.size(); ++i) stars[i] = {field(6 * i), field(6 * i + 2), field(6 * i + 4)};
    return stars;
}

TextSize Size(LabelKind kind, const std::string& text) {
    const double characters = static_cast<double>(text.size());
    return kind == LabelKind::Constellation ? TextSize{17 * characters, 34} : TextSize{13 * characters, 29};
}

void PlaceAt(benchmark::State& state, long double latitude) {
    InitSkyConstants();
    ComputeDiscLayout(2680, 2280, 40);
    Chart.latitude = latitude;
    Chart.hemisphere = HemisphereOf(latitude);
    Chart.limitingMagnitude = 4.5L;
    Chart.chartRotation = 0;
    ApplyLatitude();
    const StarTable stars = Stars();
    const NameTable names = ParseNameTable(DataFile("NAMEN.TXT"), "NAMEN.TXT");
    LabelChart chart;
    chart.project = [](long double ra, long double dec) -> std::optional<SheetPoint> {
        if (!OnDisc(dec)) return std::nullopt;
        return RotatedDiscPoint(ra, dec);
    };
    chart.centre = {static_cast<double>(Sky.DiscCenter.x), static_cast<double>(Sky.DiscCenter.y)};
    chart.radius = static_cast<double>(Sky.DiscRadius);
    chart.limitingMagnitude = Chart.limitingMagnitude;
    chart.starRadius = [](long double magnitude) { return static_cast<double>(StarRadius(magnitude)); };
    chart.objectRadius = ObjectCircleRadius;
    for (auto _ : state) benchmark::DoNotOptimize(PlaceNames(chart, stars, names, Size));
}

void BM_PlaceNamesDefault(benchmark::State& state) { PlaceAt(state, 50.24L); }
void BM_PlaceNamesCrowded(benchmark::State& state) { PlaceAt(state, -0.3L); }

BENCHMARK(BM_PlaceNamesDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceNamesCrowded)->Unit(benchmark::kMillisecond);

}  // namespace
