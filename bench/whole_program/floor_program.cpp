// The floor for making one set of sheets: what any program must do at the
// least — clear the two 2680 x 2280 images (preview and sheet) and write
// three sheet files of the same size as ours, one write call each.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main() {
    constexpr int width = 2680, height = 2280;
    std::vector<std::uint32_t> preview(width * height), sheet(width * height);
    std::memset(preview.data(), 0xFF, preview.size() * sizeof(std::uint32_t));
    std::memset(sheet.data(), 0xFF, sheet.size() * sizeof(std::uint32_t));
    const std::size_t fileSize = 54 + static_cast<std::size_t>(width) * 3 * height;
    std::vector<unsigned char> file(fileSize, 0xFF);
    for (const char* name : {"floor-1.bmp", "floor-2.bmp", "floor-3.bmp"}) {
        std::FILE* out = std::fopen(name, "wb");
        if (out == nullptr || std::fwrite(file.data(), 1, file.size(), out) != file.size()) return 1;
        std::fclose(out);
    }
    std::printf("%u\n", static_cast<unsigned>(preview[12345] ^ sheet[54321]));
    return 0;
}
