#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

// The same as `dynamic_cast<T*>(object)`, for walks that ask it of thousands of objects a frame. The language's own
// cast compares the names of the types on its way up the hierarchy; but where a `T` lies within an object, if at all,
// is the same for every object of one type, so it is worked out once for each type that is asked about and then found
// by the type. Each thread keeps its own answers.
template <class T, class From>
T* CachedCast(From* object) {
    constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
    if (!object)
        return nullptr;
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*object);
    auto found = offsets.find(type);
    if (found == offsets.end()) {
        T* cast = dynamic_cast<T*>(object);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<const std::byte*>(cast) - reinterpret_cast<const std::byte*>(object) : kNone;
        found = offsets.emplace(type, offset).first;
    }
    if (found->second == kNone)
        return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(object) + found->second);
}

} // namespace engine
