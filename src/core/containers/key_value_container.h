/*
 * Keeps values by key in an OrderedMap and carries one extra key for the container as a whole,
 * which plays no part in lookups.
 */
#pragma once

#include "core/containers/null_key.h"
#include "engine/values/ordered_map.h"

namespace Harrowick::Module::Common {

// A small map that has a key of its own.
template <class K, class V>
class KeyValueContainer {
public:
    KeyValueContainer() = default;
    explicit KeyValueContainer(K containerKey) : ContainerKey(std::move(containerKey)) {}

    // V() when the key is absent.
    V Get(const K& key) const { return m_dataMap.Get(key); }
    bool Contains(const K& key) const { return m_dataMap.Contains(key); }
    int Count() const { return m_dataMap.Count(); }

    // A null key is dropped silently. With updateIfExists false the first value stays: putting 1
    // and then 2 under one key reads back 1.
    void Put(const K& key, V value, bool updateIfExists) {
        if (!IsNullKey(key) && (updateIfExists || !Contains(key)))
            m_dataMap.Set(key, std::move(value));
    }
    void Remove(const K& key) { m_dataMap.Remove(key); }
    void Clear() { m_dataMap.Clear(); }

    K ContainerKey{};

private:
    engine::OrderedMap<K, V> m_dataMap;
};

} // namespace Harrowick::Module::Common

using Harrowick::Module::Common::KeyValueContainer;
