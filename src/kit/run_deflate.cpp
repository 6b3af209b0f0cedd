#include "kit/run_deflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <queue>
#include <utility>
#include <vector>

namespace {

// The lengths a back reference can copy, by length symbol from 257, and the
// extra bits each symbol carries.
constexpr std::uint32_t LengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint32_t LengthExtraBits[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint32_t ShortestMatch = 3;
constexpr std::uint32_t LongestMatch = 258;
constexpr std::uint32_t EndOfBlock = 256;
constexpr std::size_t LiteralSymbols = 286;
// Distances 1 to 4 are the distance symbols 0 to 3, without extra bits.
constexpr std::size_t DistanceSymbols = 4;
constexpr std::size_t CodeLengthSymbols = 19;
// The order in which the block's header gives the code lengths' own code.
constexpr std::uint32_t CodeLengthOrder[CodeLengthSymbols] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                               11, 4,  12, 3, 13, 2, 14, 1, 15};
constexpr std::uint64_t AdlerModulus = 65521;

// The length symbol (from 0, for 257) of each length a reference can copy:
// looked up for every reference of every run, twice.
constexpr std::array<std::uint8_t, LongestMatch + 1> LengthSymbols = [] {
    std::array<std::uint8_t, LongestMatch + 1> symbols{};
    for (std::uint32_t length = ShortestMatch, symbol = 0; length <= LongestMatch; ++length) {
        while (symbol + 1 < std::size(LengthBase) && LengthBase[symbol + 1] <= length) ++symbol;
        symbols[length] = static_cast<std::uint8_t>(symbol);
    }
    return symbols;
}();

std::uint32_t LengthSymbol(std::uint32_t length) { return LengthSymbols[length]; }

// n (n - 1) / 2 modulo the checksum's modulus, without overflow for any n.
std::uint64_t PairsModulo(std::uint64_t n) {
    if (n == 0) return 0;
    return n % 2 == 0 ? (n / 2 % AdlerModulus) * ((n - 1) % AdlerModulus) % AdlerModulus
                      : (n % AdlerModulus) * ((n - 1) / 2 % AdlerModulus) % AdlerModulus;
}

// Turns runs into deflate's literals and back references for `Out` (which
// has Literal(byte) and Match(length, distance)), and sums the checksum
// when asked to.
template <typename Out>
class RunTokens {
public:
    RunTokens(Out& out, bool sumChecksum) : out_(out), sumChecksum_(sumChecksum) {}

    void Put(const std::uint8_t* pattern, std::uint32_t size, std::uint64_t count) {
        if (count == 0) return;
        // The bytes compared as one word: a call of memcmp for every run costs more.
        std::uint32_t packed = 0;
        for (std::uint32_t i = 0; i < size; ++i) packed |= static_cast<std::uint32_t>(pattern[i]) << 8 * i;
        if (size == size_ && packed == packed_) {
            repeats_ += count;
            return;
        }
        Flush();
        std::memcpy(pattern_, pattern, size);
        packed_ = packed;
        size_ = size;
        repeats_ = count;
    }

    // Puts out the last run; gives the Adler-32 of all runs, if summed.
    std::uint32_t Finish() {
        Flush();
        return adlerB_ << 16 | adlerA_;
    }

private:
    // The pattern once, then copies of what was just written at the
    // pattern's distance; the last one or two bytes of a short run go as
    // literals.
    void Flush() {
        if (repeats_ == 0) return;
        if (sumChecksum_) AddToChecksum();
        for (std::uint32_t i = 0; i < size_; ++i) out_.Literal(pattern_[i]);
        const std::uint64_t total = (repeats_ - 1) * size_;
        std::uint64_t left = total;
        while (left >= ShortestMatch) {
            auto length = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, LongestMatch));
            // A rest too short for a reference of its own would go as literals.
            if (left - length > 0 && left - length < ShortestMatch) length = static_cast<std::uint32_t>(left - ShortestMatch);
            out_.Match(length, size_);
            left -= length;
        }
        for (std::uint64_t done = total - left; done < total; ++done) out_.Literal(pattern_[done % size_]);
        repeats_ = 0;
    }

    // n copies of a pattern of p bytes, with S the sum of its bytes and W
    // their sum weighted p, p - 1, ..., 1, add n S to the first sum and
    // p n A + p S n (n - 1) / 2 + n W to the second.
    void AddToChecksum() {
        std::uint64_t sum = 0, weighted = 0;
        for (std::uint32_t i = 0; i < size_; ++i) {
            sum += pattern_[i];
            weighted += static_cast<std::uint64_t>(size_ - i) * pattern_[i];
        }
        const std::uint64_t n = repeats_ % AdlerModulus;
        const std::uint64_t a = adlerA_;
        adlerA_ = static_cast<std::uint32_t>((a + n * sum) % AdlerModulus);
        adlerB_ = static_cast<std::uint32_t>(
            (adlerB_ + size_ * n % AdlerModulus * a + size_ * sum % AdlerModulus * PairsModulo(repeats_) + n * weighted) %
            AdlerModulus);
    }

    Out& out_;
    bool sumChecksum_;
    std::uint8_t pattern_[4] = {};
    std::uint32_t packed_ = 0;  // pattern_ as Put compares it
    std::uint32_t size_ = 0;
    std::uint64_t repeats_ = 0;
    std::uint32_t adlerA_ = 1;
    std::uint32_t adlerB_ = 0;
};

struct SymbolCounts {
    std::vector<std::uint64_t> literals = std::vector<std::uint64_t>(LiteralSymbols);
    std::vector<std::uint64_t> distances = std::vector<std::uint64_t>(DistanceSymbols);
    void Literal(std::uint8_t byte) { ++literals[byte]; }
    void Match(std::uint32_t length, std::uint32_t distance) {
        ++literals[257 + LengthSymbol(length)];
        ++distances[distance - 1];
    }
};

// The code lengths of a Huffman code for the counts, none above `limit`
// bits. A code that comes out too deep is made again from counts pressed
// closer together. At least two symbols get a code, so that every code is
// complete, as some readers want.
std::vector<std::uint8_t> CodeLengths(std::vector<std::uint64_t> counts, std::uint32_t limit) {
    for (std::size_t i = 0; std::count_if(counts.begin(), counts.end(), [](std::uint64_t c) { return c > 0; }) < 2; ++i)
        counts[i] = std::max<std::uint64_t>(counts[i], 1);
    for (;;) {
        // Leaves first, then the inner nodes in the order they are made.
        std::vector<std::size_t> parent;
        std::vector<std::size_t> leafOf;
        using Entry = std::pair<std::uint64_t, std::size_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        for (std::size_t symbol = 0; symbol < counts.size(); ++symbol) {
            if (counts[symbol] == 0) continue;
            queue.emplace(counts[symbol], parent.size());
            parent.push_back(0);
            leafOf.push_back(symbol);
        }
        while (queue.size() > 1) {
            const Entry a = queue.top();
            queue.pop();
            const Entry b = queue.top();
            queue.pop();
            parent[a.second] = parent[b.second] = parent.size();
            queue.emplace(a.first + b.first, parent.size());
            parent.push_back(0);
        }
        std::vector<std::uint32_t> depth(parent.size(), 0);
        for (std::size_t node = parent.size() - 1; node-- > 0;) depth[node] = depth[parent[node]] + 1;
        std::vector<std::uint8_t> lengths(counts.size(), 0);
        bool fits = true;
        for (std::size_t leaf = 0; leaf < leafOf.size(); ++leaf) {
            lengths[leafOf[leaf]] = static_cast<std::uint8_t>(depth[leaf]);
            fits = fits && depth[leaf] <= limit;
        }
        if (fits) return lengths;

        for (std::uint64_t& count : counts)
            if (count > 0) count = count / 2 + 1;
    }
}

// The canonical codes of the lengths, each reversed for the stream, which
// takes a Huffman code from its highest bit.
std::vector<std::uint32_t> CanonicalCodes(const std::vector<std::uint8_t>& lengths) {
    std::array<std::uint32_t, 16> perLength{};
    for (const std::uint8_t length : lengths) ++perLength[length];
    perLength[0] = 0;
    std::array<std::uint32_t, 16> next{};
    for (std::uint32_t bits = 1, code = 0; bits < 16; ++bits) next[bits] = code = (code + perLength[bits - 1]) << 1;
    std::vector<std::uint32_t> codes(lengths.size(), 0);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        const std::uint32_t length = lengths[symbol];
        if (length == 0) continue;
        std::uint32_t code = next[length]++, reversed = 0;
        for (std::uint32_t i = 0; i < length; ++i, code >>= 1) reversed = reversed << 1 | (code & 1);
        codes[symbol] = reversed;
    }
    return codes;
}

struct HuffmanCode {
    std::vector<std::uint8_t> lengths;
    std::vector<std::uint32_t> codes;
    HuffmanCode(const std::vector<std::uint64_t>& counts, std::uint32_t limit)
        : lengths(CodeLengths(counts, limit)), codes(CanonicalCodes(lengths)) {}
};

// Bits from the lowest, as deflate packs them; put out four bytes at a time.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}
    // `count` up to 32.
    void Bits(std::uint32_t bits, std::uint32_t count) {
        buffer_ |= static_cast<std::uint64_t>(bits) << count_;
        count_ += count;
        if (count_ < 32) return;
        const char bytes[4] = {static_cast<char>(buffer_), static_cast<char>(buffer_ >> 8),
                               static_cast<char>(buffer_ >> 16), static_cast<char>(buffer_ >> 24)};
        out_.append(bytes, 4);
        buffer_ >>= 32;
        count_ -= 32;
    }
    void Symbol(const HuffmanCode& code, std::size_t symbol) { Bits(code.codes[symbol], code.lengths[symbol]); }
    // Pads the last byte with zeros and puts out what is left.
    void ToByte() {
        for (; count_ > 0; count_ = count_ > 8 ? count_ - 8 : 0, buffer_ >>= 8) out_.push_back(static_cast<char>(buffer_));
    }

private:
    std::string& out_;
    std::uint64_t buffer_ = 0;
    std::uint32_t count_ = 0;
};

struct SymbolWriter {
    BitWriter& bits;
    const HuffmanCode& literals;
    const HuffmanCode& distances;
    void Literal(std::uint8_t byte) { bits.Symbol(literals, byte); }
    void Match(std::uint32_t length, std::uint32_t distance) {
        const std::uint32_t symbol = LengthSymbol(length);
        bits.Symbol(literals, 257 + symbol);
        bits.Bits(length - LengthBase[symbol], LengthExtraBits[symbol]);
        bits.Symbol(distances, distance - 1);
    }
};

// The block's header: which codes the block uses, as code lengths that are
// themselves coded, each length as its own symbol.
void WriteCodes(BitWriter& bits, const HuffmanCode& literals, const HuffmanCode& distances) {
    std::size_t literalCount = LiteralSymbols;
    while (literalCount > 257 && literals.lengths[literalCount - 1] == 0) --literalCount;
    std::size_t distanceCount = DistanceSymbols;
    while (distanceCount > 1 && distances.lengths[distanceCount - 1] == 0) --distanceCount;
    std::vector<std::uint8_t> all(literals.lengths.begin(), literals.lengths.begin() + static_cast<std::ptrdiff_t>(literalCount));
    all.insert(all.end(), distances.lengths.begin(), distances.lengths.begin() + static_cast<std::ptrdiff_t>(distanceCount));
    std::vector<std::uint64_t> lengthCounts(CodeLengthSymbols, 0);
    for (const std::uint8_t length : all) ++lengthCounts[length];
    const HuffmanCode lengthCode(lengthCounts, 7);
    std::size_t orderCount = CodeLengthSymbols;
    while (orderCount > 4 && lengthCode.lengths[CodeLengthOrder[orderCount - 1]] == 0) --orderCount;

    bits.Bits(1, 1);  // the last block ...
    bits.Bits(2, 2);  // ... with codes of its own
    bits.Bits(static_cast<std::uint32_t>(literalCount - 257), 5);
    bits.Bits(static_cast<std::uint32_t>(distanceCount - 1), 5);
    bits.Bits(static_cast<std::uint32_t>(orderCount - 4), 4);
    for (std::size_t i = 0; i < orderCount; ++i) bits.Bits(lengthCode.lengths[CodeLengthOrder[i]], 3);
    for (const std::uint8_t length : all) bits.Symbol(lengthCode, length);
}

}  // namespace

std::string DeflateRuns(const std::function<void(const RunVisitor&)>& forEachRun) {
    SymbolCounts counts;
    RunTokens<SymbolCounts> counting(counts, true);
    forEachRun([&counting](const std::uint8_t* pattern, std::uint32_t size, std::uint64_t count) {
        counting.Put(pattern, size, count);
    });
    const std::uint32_t checksum = counting.Finish();
    ++counts.literals[EndOfBlock];
    const HuffmanCode literals(counts.literals, 15);
    const HuffmanCode distances(counts.distances, 15);

    // zlib's header: deflate with a 32 KiB window, no dictionary, its check
    // bits making the pair a multiple of 31.
    std::string out = "\x78\x01";
    BitWriter bits(out);
    WriteCodes(bits, literals, distances);
    SymbolWriter symbols{bits, literals, distances};
    RunTokens<SymbolWriter> writing(symbols, false);
    forEachRun([&writing](const std::uint8_t* pattern, std::uint32_t size, std::uint64_t count) {
        writing.Put(pattern, size, count);
    });
    writing.Finish();
    bits.Symbol(literals, EndOfBlock);
    bits.ToByte();
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(checksum >> shift));
    out.shrink_to_fit();
    return out;
}
