#pragma once

#include <type_traits>

// Whether a map key is a pointer or handle that was never given an object. Numbers and texts are never null.
template <class Key>
bool IsNullKey(const Key& key) {
    if constexpr (std::is_pointer_v<Key> || requires { key.operator->(); })
        return key == Key();
    else
        return false;
}
