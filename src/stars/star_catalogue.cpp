#include "stars/star_catalogue.h"

#include "base/data_files.h"
#include "base/errors.h"
#include "chart/chart_settings.h"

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
    }
    return stars;
}

long double StarRightAscension(const StarRecord& star) { return star.rightAscension / 1000.0L * 15; }
long double StarDeclination(const StarRecord& star) { return star.declination / 300.0L; }
long double StarMagnitude(const StarRecord& star) { return star.magnitude / 1000.0L; }

SheetPoint StarPoint(const StarRecord& star) {
    return RotatedDiscPoint(StarRightAscension(star), StarDeclination(star));
}
