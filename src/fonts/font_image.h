// Checked reads from a font file image: a value that does not lie wholly
// inside the file is absent, so a malformed font never reads past its end.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

inline std::optional<std::int32_t> ImageByte(const std::vector<std::uint8_t>& image,
                                             std::int64_t pos) {
    if (pos < 0 || pos >= static_cast<std::int64_t>(image.size())) return std::nullopt;
    return image[static_cast<std::size_t>(pos)];
}

// Little-endian 16 bits, unsigned.
inline std::optional<std::int32_t> ImageWord(const std::vector<std::uint8_t>& image,
                                             std::int64_t pos) {
    const auto low = ImageByte(image, pos);
    const auto high = ImageByte(image, pos + 1);
    if (!low || !high) return std::nullopt;
    return *low | (*high << 8);
}
