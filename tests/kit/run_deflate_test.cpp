// The runs' stream as any reader gets it: zlib inflates it and checks its
// checksum, and the bytes must be the runs written out.
#include "kit/run_deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Repeat {
    std::vector<std::uint8_t> pattern;
    std::uint64_t count;
};

std::vector<std::uint8_t> WrittenOut(const std::vector<Repeat>& runs) {
    std::vector<std::uint8_t> bytes;
    for (const Repeat& run : runs)
        for (std::uint64_t i = 0; i < run.count; ++i) bytes.insert(bytes.end(), run.pattern.begin(), run.pattern.end());
    return bytes;
}

// Z_OK only when the stream is whole, its checksum right and nothing follows.
int Inflate(const std::string& stream, std::vector<std::uint8_t>& bytes) {
    z_stream inflater{};
    inflateInit(&inflater);
    inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    inflater.avail_in = static_cast<uInt>(stream.size());
    inflater.next_out = bytes.data();
    inflater.avail_out = static_cast<uInt>(bytes.size());
    const int status = inflate(&inflater, Z_FINISH);
    bytes.resize(inflater.total_out);
    const bool allRead = inflater.avail_in == 0;
    inflateEnd(&inflater);
    return status == Z_STREAM_END && allRead ? Z_OK : status;
}

// Byte i 2^i times, each between two of another: their Huffman code would
// be 19 bits deep, deeper than deflate's 15.
std::vector<Repeat> SkewedLiterals() {
    std::vector<Repeat> runs;
    for (std::uint8_t i = 0; i < 18; ++i)
        for (std::uint64_t k = 0; k < std::uint64_t{1} << i; ++k) runs.insert(runs.end(), {{{i}, 1}, {{100}, 1}});
    return runs;
}

TEST(RunDeflate, InflatesToTheRunsWithTheirChecksum) {
    const std::vector<std::uint8_t> white{0xFF}, black{0x00}, red{0xFF, 0x00, 0x00}, grey{0x80, 0x80, 0x80};
    struct Case {
        const char* what;
        std::vector<Repeat> runs;
    };
    const std::vector<Case> cases = {
        {"nothing", {}},
        {"one byte", {{white, 1}}},
        {"runs too short for a reference", {{white, 2}, {black, 3}, {white, 1}, {black, 2}}},
        // 1 + 258 fills one reference; one or two more must not be left alone.
        {"around the longest reference", {{white, 259}, {black, 260}, {white, 261}, {black, 262}, {white, 517}}},
        {"runs of a colour joined", {{white, 100}, {white, 200}, {black, 0}, {white, 5}}},
        {"pixels of three bytes", {{red, 1}, {grey, 2}, {red, 87}, {grey, 88}, {red, 89}, {grey, 2680}}},
        {"patterns of different sizes", {{red, 3}, {white, 3}, {red, 1}, {black, 4}}},
        // Past the checksum's modulus 65521, in both of its sums.
        {"codes that must be made shallower", SkewedLiterals()},
        {"a sheet's worth of one colour", {{white, 2680ull * 2280}, {black, 70000}, {grey, 70000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string stream = DeflateRuns([&c](const RunVisitor& visit) {
            for (const Repeat& run : c.runs) visit(run.pattern.data(), static_cast<std::uint32_t>(run.pattern.size()), run.count);
        });
        const std::vector<std::uint8_t> expected = WrittenOut(c.runs);
        std::vector<std::uint8_t> inflated(expected.size() + 1);  // one more, to see a stream that runs long
        EXPECT_EQ(Inflate(stream, inflated), Z_OK);
        EXPECT_EQ(inflated, expected);
    }
}

}  // namespace
