#include "stars/star_catalogue.h"

#include <cmath>
#include <optional>

#include "base/data_files.h"
#include "base/number_text.h"
#include "base/errors.h"

// M 13, M 31, M 42, M 44, M 51, the double cluster in Perseus, Omega
// Centauri and the two Magellanic Clouds.
const OtherObject OtherObjects[9] = {
    {16.7L, 36.5L},           {43.0L / 60, 41.3L},      {5 + 35.0L / 60, -5.5L},
    {8 + 40.0L / 60, 20.0L},  {13.5L, 47.2L},           {2 + 19.0L / 60, 57.2L},
    {13.48L, -47.05L},        {5 + 26.0L / 60, -69.0L}, {50.0L / 60, -73.0L},
};

namespace {

// The catalogue is one block; what follows it is not read, but a file far
// larger than that is no catalogue.
constexpr std::size_t MaxStarFileBytes = 64 * 1024;

std::int16_t LittleEndian16(const unsigned char* bytes) {
    return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
}

// No star outshines Sirius (-1.46 mag) by much; none a catalogue of sky
// charts could hold is fainter than the deepest images reach.
constexpr long double BrightestMagnitude = -2;
constexpr long double FaintestMagnitude = 30;

std::string Shown(long double value) { return FormatNumber(value, 0.3L); }

// The reason a record cannot be a star of the sky, or nothing.
std::optional<std::string> RecordFault(const StarRecord& star) {
    const long double magnitude = StarMagnitude(star);
    if (magnitude < BrightestMagnitude || magnitude > FaintestMagnitude)
        return "die Helligkeit " + Shown(magnitude) + " mag liegt nicht zwischen -2 und 30";
    if (std::abs(StarDeclination(star)) > 90)
        return "die Deklination " + Shown(StarDeclination(star)) + "\xB0 liegt nicht zwischen -90\xB0 und 90\xB0";
    if (star.rightAscension < 0 || star.rightAscension >= 24000)
        return "die Rektaszension " + Shown(star.rightAscension / 1000.0L) + " h liegt nicht zwischen 0 h und 24 h";
    return std::nullopt;
}

}  // namespace

StarTable ReadStarTable(const std::string& fileName) {
    std::string path;
    const std::string file = ReadDataFile(fileName, MaxStarFileBytes, path);
    if (file.size() < StarFileSize)
        throw StepError("Die Sterndatei " + path + " ist zu kurz: " + std::to_string(file.size()) +
                        " Bytes, der Katalog braucht " + std::to_string(StarFileSize));
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    StarTable stars;
    for (int i = 0; i < StarCount; ++i) {
        const unsigned char* record = bytes + 6 * i;
        stars[i] = {LittleEndian16(record), LittleEndian16(record + 2), LittleEndian16(record + 4)};
        if (const auto fault = RecordFault(stars[i]))
            RefuseDamagedDataFile(path, "Stern " + std::to_string(i + 1) + ": " + *fault);
    }
    return stars;
}

long double StarRightAscension(const StarRecord& star) { return star.rightAscension / 1000.0L * 15; }
long double StarDeclination(const StarRecord& star) { return star.declination / 300.0L; }
long double StarMagnitude(const StarRecord& star) { return star.magnitude / 1000.0L; }

SheetPoint StarPoint(const StarChart& chart, const StarRecord& star) {
    return RotatedDiscPoint(chart, StarRightAscension(star), StarDeclination(star));
}
