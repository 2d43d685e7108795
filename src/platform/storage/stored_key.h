#pragma once

#include "platform/storage/save_utils.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The small state that a feature keeps under keys of its own in the key-value store, next to the save records.
//
// Each key is declared once, as a constant beside the code that reads and writes it, with its type and, when the cloud
// backup carries it, its place there. The backup writes its keys in the order of their places, which is the order
// that backups have always had: a new key takes the next free place, and none is ever moved or reused.
//
//     const StoredInt kPoints{"FT_Points", BackedUp{46}};
//     const StoredFlag kSeenHelp{"FT_HasFirstOpen"};
//
//     kPoints.Set(kPoints.Get() + 5);
//
// The values are stored exactly as SaveUtils stores them, so a key moved onto a constant keeps its saved value.
// Declare keys at namespace scope or as static members, never inside a function: the backup must know every key that
// it carries from the start, and a key declared later is an error.
enum class StoredType { String, Int, Bool, Float, Long };

// The place of a key in the cloud backup, from 1.
struct BackedUp {
    int place = 0;
};

class StoredKeyBase {
public:
    struct Declaration {
        std::string name;
        StoredType type;
        std::optional<int> backupPlace;
    };

    const std::string& Name() const { return m_name; }
    bool Exists() const;
    void Delete() const;

    // Every key that a constant declared, in no particular order.
    static const std::vector<Declaration>& Declared();
    // The keys that the backup carries, in its order.
    static std::vector<Declaration> BackedUpKeys();

protected:
    // A key of a family (see StoredFamily) is not declared by itself.
    StoredKeyBase(std::string name, StoredType type, std::optional<BackedUp> backup, bool declare);

private:
    std::string m_name;
};

template <typename T>
class StoredKey : public StoredKeyBase {
public:
    explicit StoredKey(std::string name, std::optional<BackedUp> backup = std::nullopt)
        : StoredKeyBase(std::move(name), TypeOf(), backup, true) {}

    T Get(const T& fallback = T()) const {
        if constexpr (std::is_same_v<T, std::string>)
            return SaveUtils::GetString(Name(), fallback);
        else if constexpr (std::is_same_v<T, bool>)
            return SaveUtils::GetBool(Name(), fallback);
        else if constexpr (std::is_same_v<T, int>)
            return SaveUtils::GetInt(Name(), fallback);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return SaveUtils::GetLong(Name(), fallback);
        else
            return SaveUtils::GetFloat(Name(), fallback);
    }

    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>)
            SaveUtils::SetString(Name(), value);
        else if constexpr (std::is_same_v<T, bool>)
            SaveUtils::SetBool(Name(), value);
        else if constexpr (std::is_same_v<T, int>)
            SaveUtils::SetInt(Name(), value);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            SaveUtils::SetLong(Name(), value);
        else
            SaveUtils::SetFloat(Name(), value);
    }

private:
    template <typename>
    friend class StoredFamily;
    struct Member {};
    StoredKey(std::string name, Member) : StoredKeyBase(std::move(name), TypeOf(), std::nullopt, false) {}

    static constexpr StoredType TypeOf() {
        if constexpr (std::is_same_v<T, std::string>)
            return StoredType::String;
        else if constexpr (std::is_same_v<T, bool>)
            return StoredType::Bool;
        else if constexpr (std::is_same_v<T, int>)
            return StoredType::Int;
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return StoredType::Long;
        else
            return StoredType::Float;
    }
};

using StoredText = StoredKey<std::string>;
using StoredInt = StoredKey<int>;
using StoredFlag = StoredKey<bool>;
using StoredLong = StoredKey<std::int64_t>;
using StoredFloat = StoredKey<float>;

// Keys made of a fixed beginning and end around a number or a name, such as "GH_ExtraPack2_AutoShow". The backup
// carries none of them.
template <typename T>
class StoredFamily {
public:
    explicit StoredFamily(std::string prefix, std::string suffix = {})
        : m_prefix(std::move(prefix)), m_suffix(std::move(suffix)) {}

    StoredKey<T> operator()(const std::string& middle) const {
        return StoredKey<T>(m_prefix + middle + m_suffix, typename StoredKey<T>::Member{});
    }
    StoredKey<T> operator()(int middle) const { return (*this)(std::to_string(middle)); }

private:
    std::string m_prefix;
    std::string m_suffix;
};
