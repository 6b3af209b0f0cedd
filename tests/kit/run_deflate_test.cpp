// The runs' stream as any reader gets it: zlib inflates it and checks its
// checksum, and the bytes must be the runs written out.
#include "kit/run_deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Repeat {
    std::uint32_t pattern;  // first byte lowest
    std::uint32_t count;
};

std::vector<std::uint8_t> WrittenOut(std::uint32_t size, const std::vector<Repeat>& runs) {
    std::vector<std::uint8_t> bytes;
    for (const Repeat& run : runs)
        for (std::uint64_t i = 0; i < run.count; ++i)
            for (std::uint32_t b = 0; b < size; ++b) bytes.push_back(static_cast<std::uint8_t>(run.pattern >> 8 * b));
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
        for (std::uint64_t k = 0; k < std::uint64_t{1} << i; ++k) runs.insert(runs.end(), {{i, 1}, {100, 1}});
    return runs;
}

std::string Deflated(std::uint32_t size, const std::vector<Repeat>& runs) {
    std::vector<std::uint32_t> patterns, counts;
    for (const Repeat& run : runs) {
        patterns.push_back(run.pattern);
        counts.push_back(run.count);
    }
    return DeflateRuns(size, patterns, counts);
}

TEST(RunDeflate, InflatesToTheRunsWithTheirChecksum) {
    // Palette indices of one byte, pixels of three with red lowest.
    constexpr std::uint32_t white = 0xFF, black = 0x00, red = 0x0000FF, grey = 0x808080;
    struct Case {
        const char* what;
        std::uint32_t size;
        std::vector<Repeat> runs;
    };
    const std::vector<Case> cases = {
        {"nothing", 1, {}},
        {"one byte", 1, {{white, 1}}},
        {"runs too short for a reference", 1, {{white, 2}, {black, 3}, {white, 1}, {black, 2}}},
        // 1 + 258 fills one reference; one or two more must not be left alone.
        {"around the longest reference", 1, {{white, 259}, {black, 260}, {white, 261}, {black, 262}, {white, 517}}},
        {"runs of a colour joined", 1, {{white, 100}, {white, 200}, {black, 0}, {white, 5}}},
        {"pixels of three bytes", 3, {{red, 1}, {grey, 2}, {red, 87}, {grey, 88}, {red, 89}, {grey, 2680}}},
        {"patterns of four bytes", 4, {{0x01020304, 1}, {0xFFFFFFFF, 2}, {0x01020304, 300}, {0, 4}}},
        // Past the checksum's modulus 65521, in both of its sums.
        {"codes that must be made shallower", 1, SkewedLiterals()},
        {"a sheet's worth of one colour", 3, {{white, 2680u * 2280}, {black, 70000}, {grey, 70000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string stream = Deflated(c.size, c.runs);
        const std::vector<std::uint8_t> expected = WrittenOut(c.size, c.runs);
        std::vector<std::uint8_t> inflated(expected.size() + 1);  // one more, to see a stream that runs long
        EXPECT_EQ(Inflate(stream, inflated), Z_OK);
        EXPECT_EQ(inflated, expected);
    }
}

// The checksum is summed a run at a time and taken modulo only now and
// then: on streams too long to inflate here, its value must still be
// zlib's, which is combined from each run's own.
TEST(RunDeflate, SumsTheChecksumOfLongStreamsAsZlibDoes) {
    struct Case {
        const char* what;
        std::uint32_t size;
        std::vector<Repeat> runs;
    };
    const auto alternating = [](std::uint32_t size, std::uint32_t count, int times) {
        std::vector<Repeat> runs;
        for (int i = 0; i < times; ++i) runs.push_back({(i % 2 == 0 ? 0xFFFFFFFFu : 0xFEFDFCFBu) >> (32 - 8 * size), count});
        return runs;
    };
    std::vector<Repeat> mixed = alternating(3, 65535, 300);
    mixed.insert(mixed.end(), {{0x123456, 65536}, {0xFFFFFF, 1}, {0x654321, 4000000}, {0xFFFFFF, 2}});
    const std::vector<Case> cases = {
        // About 800 MB of bytes: unreduced, the second sum would pass 2^64.
        {"runs just short of 2^16, pixels of four bytes", 4, alternating(4, 65535, 3000)},
        {"short runs, then long ones", 3, mixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each run's own checksum, summed once for the runs that recur.
        std::map<std::pair<std::uint32_t, std::uint32_t>, uLong> ofRun;
        uLong expected = adler32(0, nullptr, 0);
        for (const Repeat& run : c.runs) {
            auto [place, added] = ofRun.try_emplace({run.pattern, run.count}, adler32(0, nullptr, 0));
            if (added) {
                const std::vector<std::uint8_t> bytes = WrittenOut(c.size, {run});
                place->second = adler32(place->second, bytes.data(), static_cast<uInt>(bytes.size()));
            }
            expected = adler32_combine(expected, place->second, static_cast<z_off_t>(c.size) * run.count);
        }
        const std::string stream = Deflated(c.size, c.runs);
        ASSERT_GE(stream.size(), 4u);
        std::uint32_t trailer = 0;
        for (std::size_t i = stream.size() - 4; i < stream.size(); ++i) trailer = trailer << 8 | static_cast<std::uint8_t>(stream[i]);
        EXPECT_EQ(trailer, expected);
    }
}

}  // namespace
