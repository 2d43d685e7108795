#pragma once

#include "core/containers/null_key.h"
#include "engine/values/ordered_map.h"

#include <stdexcept>
#include <string>

// The forgiving map of the game's registries: a missing key reads as Value(), and adding a key again replaces its
// value. Write with Set or Add; the brackets only read.
template <class Key, class Value>
class UberDictionary : public engine::OrderedMap<Key, Value> {
    using Base = engine::OrderedMap<Key, Value>;
    using Lookup = engine::detail::LookupKey<Key>;

public:
    using typename Base::value_type;

    UberDictionary() = default;
    UberDictionary(std::initializer_list<value_type> entries) : Base(entries) {}
    UberDictionary(Base entries) : Base(std::move(entries)) {}
    // The name is for whoever looks at it in a debugger.
    explicit UberDictionary(const char* nameOfDictionaryForDebugging)
        : m_nameForDebugging(nameOfDictionaryForDebugging) {}

    const Value& operator[](const Lookup& key) const {
        static const Value none{};
        const Value* value = this->Find(key);
        return value ? *value : none;
    }
    bool ContainsKey(const Lookup& key) const { return Base::Contains(key); }
    bool TryGetValue(const Lookup& key, Value& value) const {
        value = (*this)[key];
        return ContainsKey(key);
    }

    // A null key is ignored here,
    void Set(const Lookup& key, Value value) {
        if (!IsNullKey(key))
            Base::Set(key, std::move(value));
    }
    // and throws std::invalid_argument here.
    void Add(const Lookup& key, Value value) {
        if (IsNullKey(key))
            throw std::invalid_argument(std::string("Null key for ") + m_nameForDebugging);
        Base::Set(key, std::move(value));
    }

    // The pair forms are strict: a key is added only once, and the value must match too.
    void Add(const value_type& item) { Base::Add(item.first, item.second); }
    using Base::Contains;
    bool Contains(const value_type& item) const {
        return ContainsKey(item.first) && (*this)[item.first] == item.second;
    }
    using Base::Remove;
    bool Remove(const value_type& item) { return Contains(item) && Base::Remove(item.first); }

private:
    const char* m_nameForDebugging = "No dictionary name set.";
};
