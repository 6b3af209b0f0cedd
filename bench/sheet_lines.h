// The lines both line benchmarks draw: up to 300 pixels long, anywhere on a
// 2680 x 2280 sheet, the same every run, so their figures compare.
#pragma once

#include <random>
#include <vector>

struct LineEnds {
    int x1, y1, x2, y2;
};

constexpr int kBenchmarkLineCount = 10000;

inline const std::vector<LineEnds>& BenchmarkLines() {
    static const std::vector<LineEnds> lines = [] {
        std::mt19937 random(1971);
        std::uniform_int_distribution<int> x(0, 2679), y(0, 2279), step(-300, 300);
        std::vector<LineEnds> result;
        for (int i = 0; i < kBenchmarkLineCount; ++i) {
            const int x1 = x(random), y1 = y(random);
            result.push_back({x1, y1, x1 + step(random), y1 + step(random)});
        }
        return result;
    }();
    return lines;
}
