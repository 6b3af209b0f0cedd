#include "kit/run_deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <queue>
#include <stdexcept>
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

std::uint32_t PatternByte(std::uint32_t pattern, std::uint32_t i) { return pattern >> 8 * i & 0xFF; }

// Adler-32 summed a run at a time. n copies of a pattern of p bytes, with S
// the sum of its bytes and W their sum weighted p, p - 1, ..., 1, add n S
// to the first sum and p n A + p S n (n - 1) / 2 + n W to the second. The
// sums are taken modulo only when the next run could overflow them.
class RunChecksum {
public:
    template <std::uint32_t Size>
    void Add(std::uint32_t pattern, std::uint64_t n) {
        std::uint64_t sum = 0, weighted = 0;
        for (std::uint32_t i = 0; i < Size; ++i) {
            sum += PatternByte(pattern, i);
            weighted += (Size - i) * PatternByte(pattern, i);
        }
        if (n < ShortRun) {
            // With a_ below 2^32 and n below 2^16 this adds less than 2^51
            // to b_, which stays below 2^62 + 2^51.
            b_ += Size * n * a_ + Size * sum * (n * (n - 1) / 2) + n * weighted;
            a_ += n * sum;
            if (a_ >= std::uint64_t{1} << 32 || b_ >= std::uint64_t{1} << 62) Reduce();
            return;
        }
        Reduce();
        const std::uint64_t m = n % AdlerModulus;
        b_ = (b_ + Size * m % AdlerModulus * a_ + Size * sum % AdlerModulus * PairsModulo(n) + m * weighted) %
             AdlerModulus;
        a_ = (a_ + m * sum) % AdlerModulus;
    }

    std::uint32_t Value() {
        Reduce();
        return static_cast<std::uint32_t>(b_ << 16 | a_);
    }

private:
    static constexpr std::uint64_t ShortRun = std::uint64_t{1} << 16;
    void Reduce() {
        a_ %= AdlerModulus;
        b_ %= AdlerModulus;
    }
    std::uint64_t a_ = 1;
    std::uint64_t b_ = 0;
};

// Gives `put` each run with its neighbours of the same pattern joined and
// the empty ones left out.
template <typename Put>
void ForEachJoinedRun(std::span<const std::uint32_t> patterns, std::span<const std::uint32_t> counts, Put&& put) {
    std::size_t i = 0;
    while (i < patterns.size() && counts[i] == 0) ++i;
    if (i == patterns.size()) return;
    std::uint32_t pattern = patterns[i];
    std::uint64_t repeats = counts[i];
    for (++i; i < patterns.size(); ++i) {
        if (counts[i] == 0) continue;
        if (patterns[i] == pattern) {
            repeats += counts[i];
            continue;
        }
        put(pattern, repeats);
        pattern = patterns[i];
        repeats = counts[i];
    }
    put(pattern, repeats);
}

// Turns a run into deflate's literals and back references for `Out` (which
// has Pattern<Size>(pattern), the pattern's bytes as literals,
// Literal(byte) and Match(length), at the pattern's distance): the pattern
// once, then copies of what was just written; the last one or two bytes of
// a short run go as literals.
template <std::uint32_t Size, typename Out>
void PutRun(Out& out, std::uint32_t pattern, std::uint64_t repeats) {
    out.template Pattern<Size>(pattern);
    const std::uint64_t total = (repeats - 1) * Size;
    std::uint64_t left = total;
    while (left >= ShortestMatch) {
        auto length = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, LongestMatch));
        // A rest too short for a reference of its own would go as literals.
        if (left - length > 0 && left - length < ShortestMatch) length = static_cast<std::uint32_t>(left - ShortestMatch);
        out.Match(length);
        left -= length;
    }
    // The rest ends where a pattern ends, as the whole run does.
    for (std::uint32_t i = 0; i < left; ++i) out.Literal(PatternByte(pattern, Size == 1 ? 0 : Size - left + i));
}

struct SymbolCounts {
    std::vector<std::uint64_t> literals = std::vector<std::uint64_t>(LiteralSymbols);
    std::vector<std::uint64_t> lengths = std::vector<std::uint64_t>(LongestMatch + 1);  // references by length
    template <std::uint32_t Size>
    void Pattern(std::uint32_t pattern) {
        for (std::uint32_t i = 0; i < Size; ++i) ++literals[PatternByte(pattern, i)];
    }
    void Literal(std::uint32_t byte) { ++literals[byte]; }
    void Match(std::uint32_t length) { ++lengths[length]; }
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

// Bits from the lowest, as deflate packs them, into a buffer made for the
// whole stream with eight bytes to spare: each call stores the eight bytes
// that hold what is pending and moves on by the whole bytes among them.
class BitWriter {
public:
    explicit BitWriter(char* out) : out_(out) {}
    // `count` up to 56; no bits set above them.
    void Bits(std::uint64_t bits, std::uint32_t count) {
        pending_ |= bits << count_;
        count_ += count;
        const std::uint64_t bytes = std::endian::native == std::endian::little ? pending_ : __builtin_bswap64(pending_);
        std::memcpy(out_, &bytes, sizeof bytes);
        out_ += count_ / 8;
        pending_ >>= count_ & ~7u;
        count_ &= 7;
    }
    void Symbol(const HuffmanCode& code, std::size_t symbol) { Bits(code.codes[symbol], code.lengths[symbol]); }
    // Ends the last byte, padded with zeros (they were stored with it); gives
    // the end of what was written.
    char* ToByte() {
        if (count_ > 0) ++out_;
        pending_ = 0;
        count_ = 0;
        return out_;
    }

private:
    char* out_;
    std::uint64_t pending_ = 0;
    std::uint32_t count_ = 0;
};

// A code as the stream takes it: `length` bits from the lowest of `bits`.
struct Code {
    std::uint64_t bits = 0;
    std::uint32_t length = 0;
};

// The block's codes looked up once per symbol: the literals', and a
// reference's length symbol, extra bits and distance in one code for each
// length.
struct BlockCodes {
    std::array<Code, 256> literals;
    std::array<Code, LongestMatch + 1> matches;
    Code endOfBlock;

    BlockCodes(const HuffmanCode& literalCode, const HuffmanCode& distanceCode, std::uint32_t distance) {
        for (std::size_t byte = 0; byte < literals.size(); ++byte)
            literals[byte] = {literalCode.codes[byte], literalCode.lengths[byte]};
        endOfBlock = {literalCode.codes[EndOfBlock], literalCode.lengths[EndOfBlock]};
        for (std::uint32_t length = ShortestMatch; length <= LongestMatch; ++length) {
            const std::uint32_t symbol = LengthSymbol(length);
            Code& code = matches[length];
            code = {literalCode.codes[257 + symbol], literalCode.lengths[257 + symbol]};
            code.bits |= static_cast<std::uint64_t>(length - LengthBase[symbol]) << code.length;
            code.length += LengthExtraBits[symbol];
            code.bits |= static_cast<std::uint64_t>(distanceCode.codes[distance - 1]) << code.length;
            code.length += distanceCode.lengths[distance - 1];
        }
    }
};

struct SymbolWriter {
    BitWriter bits;
    const BlockCodes& codes;
    // The pattern's literals in as few stores as the writer can take.
    template <std::uint32_t Size>
    void Pattern(std::uint32_t pattern) {
        Code joined;
        for (std::uint32_t i = 0; i < Size; ++i) {
            const Code& code = codes.literals[PatternByte(pattern, i)];
            if (joined.length + code.length > 56) {
                bits.Bits(joined.bits, joined.length);
                joined = {};
            }
            joined.bits |= code.bits << joined.length;
            joined.length += code.length;
        }
        bits.Bits(joined.bits, joined.length);
    }
    void Literal(std::uint32_t byte) { bits.Bits(codes.literals[byte].bits, codes.literals[byte].length); }
    void Match(std::uint32_t length) { bits.Bits(codes.matches[length].bits, codes.matches[length].length); }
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

// The most the header takes: its fixed fields, the code lengths' own code
// and every code length at seven bits.
constexpr std::uint64_t LongestHeaderBits = 17 + 3 * CodeLengthSymbols + 7 * (LiteralSymbols + DistanceSymbols);

// The bits the block's symbols take after its header.
std::uint64_t SymbolBits(const SymbolCounts& counts, const HuffmanCode& literals, const HuffmanCode& distances,
                         std::uint32_t distance) {
    std::uint64_t bits = 0;
    for (std::size_t symbol = 0; symbol < LiteralSymbols; ++symbol) bits += counts.literals[symbol] * literals.lengths[symbol];
    std::uint64_t references = 0;
    for (std::uint32_t length = ShortestMatch; length <= LongestMatch; ++length) {
        bits += counts.lengths[length] * LengthExtraBits[LengthSymbol(length)];
        references += counts.lengths[length];
    }
    return bits + references * distances.lengths[distance - 1];
}

// The symbols of every run counted, and their checksum summed. Everything
// it calls is inlined, so that nothing of the loop stays in memory.
template <std::uint32_t Size>
[[gnu::flatten]] SymbolCounts CountSymbols(std::span<const std::uint32_t> patterns, std::span<const std::uint32_t> counts,
                                           RunChecksum& checksum) {
    SymbolCounts symbols;
    ForEachJoinedRun(patterns, counts, [&](std::uint32_t pattern, std::uint64_t repeats) {
        checksum.Add<Size>(pattern, repeats);
        PutRun<Size>(symbols, pattern, repeats);
    });
    return symbols;
}

// The symbols of every run and the block's end written on from the header;
// gives the end of the block. The writer is a copy of the header's, so that
// its state stays in registers through the loop.
template <std::uint32_t Size>
[[gnu::flatten]] char* WriteSymbols(BitWriter bits, const BlockCodes& codes, std::span<const std::uint32_t> patterns,
                                    std::span<const std::uint32_t> counts) {
    SymbolWriter writer{bits, codes};
    ForEachJoinedRun(patterns, counts,
                     [&writer](std::uint32_t pattern, std::uint64_t repeats) { PutRun<Size>(writer, pattern, repeats); });
    writer.bits.Bits(codes.endOfBlock.bits, codes.endOfBlock.length);
    return writer.bits.ToByte();
}

// The stream of runs of patterns of `Size` bytes, their loops made for it.
template <std::uint32_t Size>
std::string DeflatePatternRuns(std::span<const std::uint32_t> patterns, std::span<const std::uint32_t> counts) {
    RunChecksum checksum;
    SymbolCounts symbols = CountSymbols<Size>(patterns, counts, checksum);
    ++symbols.literals[EndOfBlock];
    std::vector<std::uint64_t> distanceCounts(DistanceSymbols, 0);
    for (std::uint32_t length = ShortestMatch; length <= LongestMatch; ++length) {
        symbols.literals[257 + LengthSymbol(length)] += symbols.lengths[length];
        distanceCounts[Size - 1] += symbols.lengths[length];
    }
    const HuffmanCode literals(symbols.literals, 15);
    const HuffmanCode distances(distanceCounts, 15);

    // zlib's header: deflate with a 32 KiB window, no dictionary, its check
    // bits making the pair a multiple of 31; the checksum after the block.
    const std::uint64_t longest = 2 + (LongestHeaderBits + SymbolBits(symbols, literals, distances, Size) + 7) / 8 + 4;
    std::string out(longest + 8, '\0');
    out[0] = '\x78';
    out[1] = '\x01';
    BitWriter bits(out.data() + 2);
    WriteCodes(bits, literals, distances);
    const BlockCodes codes(literals, distances, Size);
    char* end = WriteSymbols<Size>(bits, codes, patterns, counts);
    const std::uint32_t sum = checksum.Value();
    for (int shift = 24; shift >= 0; shift -= 8) *end++ = static_cast<char>(sum >> shift);
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

}  // namespace

std::string DeflateRuns(std::uint32_t patternSize, std::span<const std::uint32_t> patterns,
                        std::span<const std::uint32_t> counts) {
    if (counts.size() != patterns.size()) throw std::invalid_argument("DeflateRuns: as many counts as patterns");
    switch (patternSize) {
    case 1: return DeflatePatternRuns<1>(patterns, counts);
    case 2: return DeflatePatternRuns<2>(patterns, counts);
    case 3: return DeflatePatternRuns<3>(patterns, counts);
    case 4: return DeflatePatternRuns<4>(patterns, counts);
    default: throw std::invalid_argument("DeflateRuns: a pattern is 1 to 4 bytes");
    }
}
