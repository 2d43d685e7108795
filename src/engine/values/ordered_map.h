#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace detail {

// Text keys are looked up and indexed as views, so a look-up never copies its key.
template <class Key>
using LookupKey = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

template <class Key>
std::string DescribeKey(const Key& key) {
    if constexpr (std::is_convertible_v<Key, std::string_view>)
        return std::string(key);
    else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>)
        return std::to_string(static_cast<long long>(key));
    else
        return "?";
}

} // namespace detail

// A hash map that is walked in insertion order, and that no read ever adds to. Values stay where they are while
// other keys come and go. Only removing the entry that a loop stands on is unsafe: walk Keys() or use RemoveIf.
template <class Key, class Value, class Hash = std::hash<detail::LookupKey<Key>>>
class OrderedMap {
    using Lookup = detail::LookupKey<Key>;

public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }
    OrderedMap(const OrderedMap& other) : m_entries(other.m_entries) {
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry)
            m_index.emplace(entry->first, entry);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    bool Contains(const Lookup& key) const { return m_index.contains(key); }

    // Null when the key is missing.
    Value* Find(const Lookup& key) { return Locate(key); }
    const Value* Find(const Lookup& key) const { return Locate(key); }
    // Throws std::out_of_range when the key is missing.
    Value& At(const Lookup& key) { return Require(key); }
    const Value& At(const Lookup& key) const { return Require(key); }
    // A copy of the value, or the fallback.
    Value Get(const Lookup& key, Value fallback = Value()) const {
        if (const Value* value = Locate(key))
            return *value;
        return fallback;
    }

    // Adds the key at the end, or replaces its value in place.
    Value& Set(const Lookup& key, Value value) {
        if (Value* existing = Locate(key))
            return *existing = std::move(value);
        return Append(key, std::move(value));
    }
    // False, changing nothing, when the key is there already.
    bool TryAdd(const Lookup& key, Value value) {
        if (Contains(key))
            return false;
        Append(key, std::move(value));
        return true;
    }
    // Throws std::invalid_argument when the key is there already.
    void Add(const Lookup& key, Value value) {
        if (!TryAdd(key, std::move(value)))
            throw std::invalid_argument("Key added twice: " + detail::DescribeKey(key));
    }
    // The key's value, added as Value() first when missing: `counts.GetOrAdd(name) += 1`.
    Value& GetOrAdd(const Lookup& key) {
        Value* existing = Locate(key);
        return existing ? *existing : Append(key, Value());
    }

    bool Remove(const Lookup& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return false;
        // The value dies last, so that its destructor finds the map in order.
        std::list<value_type> removed;
        removed.splice(removed.end(), m_entries, found->second);
        m_index.erase(found);
        return true;
    }
    // Removes the entries for which `matches(key, value)` holds.
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (auto next = m_entries.begin(); next != m_entries.end();) {
            const auto entry = next++;
            if (matches(entry->first, entry->second))
                Remove(entry->first);
        }
    }
    void Clear() { *this = OrderedMap(); }

    // Copies, safe to walk while the map changes.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : m_entries)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : m_entries)
            values.push_back(entry.second);
        return values;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // The same entries in the same order.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    Value* Locate(const Lookup& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }
    Value& Require(const Lookup& key) const {
        if (Value* value = Locate(key))
            return *value;
        throw std::out_of_range("Key not found: " + detail::DescribeKey(key));
    }
    Value& Append(const Lookup& key, Value&& value) {
        const auto entry = m_entries.emplace(m_entries.end(), Key(key), std::move(value));
        m_index.emplace(entry->first, entry);
        return entry->second;
    }

    std::list<value_type> m_entries;
    std::unordered_map<Lookup, iterator, Hash> m_index;
};

// A hash set that is walked in insertion order.
template <class Key, class Hash = std::hash<detail::LookupKey<Key>>>
class OrderedSet {
    using Lookup = detail::LookupKey<Key>;

public:
    using value_type = Key;
    using const_iterator = typename std::list<Key>::const_iterator;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> items) { AddRange(items); }
    explicit OrderedSet(const std::vector<Key>& items) { AddRange(items); }
    OrderedSet(const OrderedSet& other) { AddRange(other); }
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(OrderedSet other) noexcept {
        m_items.swap(other.m_items);
        m_index.swap(other.m_index);
        return *this;
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    bool Contains(const Lookup& item) const { return m_index.contains(item); }

    // False when the item is there already.
    bool Add(const Lookup& item) {
        if (Contains(item))
            return false;
        const auto added = m_items.emplace(m_items.end(), item);
        m_index.emplace(*added, added);
        return true;
    }
    template <class Range>
    void AddRange(const Range& items) {
        for (const auto& item : items)
            Add(item);
    }
    bool Remove(const Lookup& item) {
        const auto found = m_index.find(item);
        if (found == m_index.end())
            return false;
        const auto position = found->second;
        m_index.erase(found);
        m_items.erase(position);
        return true;
    }
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (auto next = m_items.begin(); next != m_items.end();) {
            const auto item = next++;
            if (matches(*item))
                Remove(*item);
        }
    }
    void Clear() { *this = OrderedSet(); }

    std::vector<Key> ToList() const { return {m_items.begin(), m_items.end()}; }

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    // The same items in the same order.
    bool operator==(const OrderedSet& other) const { return m_items == other.m_items; }

private:
    std::list<Key> m_items;
    std::unordered_map<Lookup, const_iterator, Hash> m_index;
};

} // namespace engine
