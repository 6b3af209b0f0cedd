// The names placed on the default chart (latitude 50.24 north, limit 4.5)
// and on the most crowded one (0.3 south, nearly the whole sky on the disc),
// from the shipped catalogue and names.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "stars/label_chart.h"
#include "stars/label_placer.h"
#include "stars/name_table.h"
#include "stars/star_catalogue.h"

namespace {

TextSize Size(LabelKind kind, const std::string& text) {
    const double characters = static_cast<double>(text.size());
    return kind == LabelKind::Constellation ? TextSize{17 * characters, 34} : TextSize{13 * characters, 29};
}

void PlaceAt(benchmark::State& state, long double latitude) {
    ChartSettings settings;
    settings.latitude = latitude;
    settings.limitingMagnitude = 4.5L;
    const StarChart sky = DeriveChart(settings, AnswerTexts{}, {2680, 2280, 40});
    // The program's own readers, in the shipped data folder.
    std::filesystem::current_path(std::string(STERNKARTE_SOURCE_DIR) + "/data");
    const StarTable stars = ReadStarTable("STERNE.DAT");
    const NameTable names = ReadNameTable();
    const LabelChart chart = ChartAsDrawn(sky);
    for (auto _ : state) benchmark::DoNotOptimize(PlaceNames(chart, stars, names, Size));
}

void BM_PlaceNamesDefault(benchmark::State& state) { PlaceAt(state, 50.24L); }
void BM_PlaceNamesCrowded(benchmark::State& state) { PlaceAt(state, -0.3L); }

BENCHMARK(BM_PlaceNamesDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceNamesCrowded)->Unit(benchmark::kMillisecond);

}  // namespace
