#pragma once

#include "engine/values/ordered_map.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Qelm {

// A map that is stored as two parallel lists. The lists are a snapshot of the last write or read.
template <typename TKey, typename TValue>
class BaseSerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    virtual ~BaseSerializableDictionary() = default;

    int Count() const { return Dictionary.Count(); }
    bool ContainsKey(const TKey& key) const { return Dictionary.Contains(key); }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && At(pair.first) == pair.second; }
    // Throws for a missing key.
    const TValue& At(const TKey& key) const { return Dictionary.At(key); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        value = Dictionary.Get(key);
        return ContainsKey(key);
    }
    std::vector<TKey> Keys() const { return Dictionary.Keys(); }
    std::vector<TValue> Values() const { return Dictionary.Values(); }
    auto begin() const { return Dictionary.begin(); }
    auto end() const { return Dictionary.end(); }

    // Throws for a key that is there already.
    virtual void Add(const TKey& key, TValue value) { Dictionary.Add(key, std::move(value)); }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    void Set(const TKey& key, TValue value) { Dictionary.Set(key, std::move(value)); }
    bool Remove(const TKey& key) { return Dictionary.Remove(key); }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() { Dictionary.Clear(); }

    virtual void OnBeforeSerialize() {
        keys = Keys();
        values = Values();
    }

    // The last of equal keys wins. What only one list has is skipped, or counts as a default pair for numeric keys.
    virtual void OnAfterDeserialize() {
        Dictionary.Clear();
        const std::size_t pairs = std::min(keys.size(), values.size());
        for (std::size_t index = 0; index < pairs; ++index)
            Dictionary.Set(keys[index], values[index]);
        if constexpr (std::is_arithmetic_v<TKey> || std::is_enum_v<TKey>) {
            if (keys.size() != values.size())
                Dictionary.Set(TKey(), TValue());
        }
    }

    // Renames the stored keys, index for index, and rebuilds the map. A list of another length changes nothing.
    void SetKeys(std::vector<TKey> newKeys) {
        if (keys.empty() || newKeys.size() != keys.size())
            return;
        keys = std::move(newKeys);
        OnAfterDeserialize();
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
    engine::OrderedMap<TKey, TValue> Dictionary;
};

} // namespace Qelm
