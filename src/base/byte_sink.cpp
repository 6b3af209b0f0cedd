/*
 * Backs a sink with a caller's vector, held by address only, so the vector must outlive the sink.
 */
#include "base/byte_sink.h"

ByteSink MemorySink(std::vector<std::uint8_t>& bytes) {
    return {[](void* context, const std::uint8_t* data, std::size_t size) {
                auto& target = *static_cast<std::vector<std::uint8_t>*>(context);
                target.insert(target.end(), data, data + size);
                return true;
            },
            &bytes};
}
