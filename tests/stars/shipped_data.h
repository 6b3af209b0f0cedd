// The data files as shipped in data/, read straight from the source tree.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "stars/name_table.h"
#include "stars/star_catalogue.h"

// Binary mode keeps the CR LF ends and the catalogue's bytes as they are. A file that can't be
// opened gives an empty string, not an error.
inline std::string ShippedDataFile(const std::string& name) {
    std::ifstream file(std::string(STERNKARTE_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline StarTable ShippedStars() {
    const std::string bytes = ShippedDataFile("STERNE.DAT");
    StarTable stars{};
    // Low byte first: 0x18 0xFC gives 0xFC18, which is -1000 as a signed value. On a short file
    // at() throws.
    const auto field = [&bytes](std::size_t i) {
        return static_cast<std::int16_t>(static_cast<unsigned char>(bytes.at(i)) |
                                         static_cast<unsigned char>(bytes.at(i + 1)) << 8);
    };
    for (std::size_t i = 0; i < stars.size(); ++i) stars[i] = {field(6 * i), field(6 * i + 2), field(6 * i + 4)};
    return stars;
}

inline NameTable ShippedNames() { return ParseNameTable(ShippedDataFile("NAMEN.TXT"), "NAMEN.TXT"); }
