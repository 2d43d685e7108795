#pragma once

#include <cstddef>

namespace engine {

// Asks for the memory of an object that a loop is soon to read, so that it has arrived by then: for a pass over many
// objects that lie all over memory, which would otherwise mostly wait for it.
inline void Prefetch(const void* memory, std::size_t size) {
    constexpr std::size_t kLine = 64;
    const char* begin = static_cast<const char*>(memory);
    for (std::size_t offset = 0; offset < size; offset += kLine)
        __builtin_prefetch(begin + offset);
}

template <class T>
void Prefetch(const T* object) {
    if (object)
        Prefetch(object, sizeof(T));
}

} // namespace engine
