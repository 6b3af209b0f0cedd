// The names file read from any text.
#include <cstdint>
#include <string>

#include "base/errors.h"
#include "stars/name_table.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        ParseNameTable(text, "NAMEN.TXT");
    } catch (const StepError&) {
        // a damaged record, reported
    }
    return 0;
}
