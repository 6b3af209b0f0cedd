// The introduction page drawn from any text file on the window.
#include <cstdint>

#include "fuzz_support.h"
#include "graphics/palette.h"
#include "shell/failure_report.h"
#include "shell/intro_page.h"

// Start-up enters the work folder and starts the program on a window once; each input then
// overwrites sternkarte.txt and is shown from there, a StepError counting as an ordinary outcome.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::EnterWorkFolder(argc, argv);
    StartProgram(fuzz::FreshWindow(), "sternkarte");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFile("sternkarte.txt", data, size);
    try {
        ShowIntroText("sternkarte.txt", "Courier", "5.12.2015", Black);
    } catch (const StepError&) {
    }
    return 0;
}
