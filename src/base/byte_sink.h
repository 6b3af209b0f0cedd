// Where an encoder's bytes go, in the manner of a C write callback: the
// encoder knows nothing of files, and a library's stream callback (cairo's
// write function, for one) can feed the same sink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct ByteSink {
    // Takes size bytes; false when they could not be kept. After a false the
    // sink stays failed and takes nothing more.
    bool (*write)(void* context, const std::uint8_t* bytes, std::size_t size) = nullptr;
    void* context = nullptr;
};

inline bool SinkWrite(const ByteSink& sink, const std::uint8_t* bytes, std::size_t size) {
    return sink.write(sink.context, bytes, size);
}

// A sink that appends to bytes, for encoding in memory.
ByteSink MemorySink(std::vector<std::uint8_t>& bytes);
