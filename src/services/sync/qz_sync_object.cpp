/*
 * Implements the sync tree: a list of key and value entries that keeps the order in which keys
 * were first set. Lookups go through IndexOf, which scans small trees and uses a hash of positions
 * for larger ones. Typed getters read a value as text and parse it, so they work whatever type was
 * stored.
 */
#include "services/sync/qz_sync_object.h"

#include "engine/values/numbers.h"

#include <array>

namespace {

// Most trees are one record's few fields; only collections grow beyond this.
constexpr std::size_t kIndexedFrom = 40;

const std::array<std::string, 100>& SmallKeys() {
    static const auto keys = [] {
        std::array<std::string, 100> texts;
        for (std::size_t n = 0; n < texts.size(); ++n) {
            texts[n] = std::to_string(n);
        }
        return texts;
    }();
    return keys;
}

} // namespace

std::string IntToString::Get(int n) {
    // Negative numbers must not reach the unsigned overload, where -1 would turn into
    // 18446744073709551615.
    return n >= 0 ? GetLong(static_cast<std::uint64_t>(n)) : std::to_string(n);
}

std::string IntToString::GetLong(std::uint64_t n) {
    // 0 to 99 come from the table built on first use; 100 and up are formatted on each call.
    return n < SmallKeys().size() ? SmallKeys()[n] : std::to_string(n);
}

// The child is held as shared and const, so copying a value shares the subtree instead of
// duplicating it.
SyncValue::SyncValue(QzSyncObject child) : data(std::make_shared<const QzSyncObject>(std::move(child))) {}

SyncValue::SyncValue(std::vector<SyncValue> list)
    : data(std::make_shared<const std::vector<SyncValue>>(std::move(list))) {}

const QzSyncObject* SyncValue::AsTree() const {
    const Tree* tree = std::get_if<Tree>(&data);
    return tree ? tree->get() : nullptr;
}

std::string QzSyncObject::GetString(const SyncKey& key) const {
    const SyncValue* value = Find(key);
    return value ? value->ToString() : std::string();
}

int QzSyncObject::GetInt(const SyncKey& key) const {
    // A missing key and text that is no number both give 0; use Find to tell a missing key apart.
    return engine::TryParseInt(GetString(key)).value_or(0);
}

std::int64_t QzSyncObject::GetLong(const SyncKey& key) const {
    return engine::TryParseLong(GetString(key)).value_or(0);
}

std::uint64_t QzSyncObject::GetULong(const SyncKey& key) const {
    return engine::TryParseULong(GetString(key)).value_or(0);
}

float QzSyncObject::GetFloat(const SyncKey& key) const {
    return engine::TryParseFloat(GetString(key)).value_or(0.0f);
}

SyncValue QzSyncObject::GetValue(const SyncKey& key) const {
    const SyncValue* value = Find(key);
    return value ? *value : SyncValue();
}

std::vector<std::string> QzSyncObject::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_entries) {
        keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> QzSyncObject::GetStrings() const {
    std::vector<std::string> texts;
    for (const auto& [key, value] : m_entries) {
        texts.push_back(value.ToString());
    }
    return texts;
}

const SyncValue* QzSyncObject::Find(const SyncKey& key) const {
    const auto index = IndexOf(key.text);
    // Points into m_entries, so do not hold it across SetValue or Clear.
    return index ? &m_entries[*index].second : nullptr;
}

const QzSyncObject& QzSyncObject::Child(const SyncKey& key) const {
    // Shared by every failed lookup, so callers can chain or loop without a null check. A value
    // that is not a tree ends up here too.
    static const QzSyncObject empty;
    const SyncValue* value = Find(key);
    return value && value->AsTree() ? *value->AsTree() : empty;
}

void QzSyncObject::SetValue(SyncKey key, SyncValue value) {
    if (const auto index = IndexOf(key.text)) {
        // An existing key keeps its position; only its value changes.
        m_entries[*index].second = std::move(value);
        return;
    }
    m_entries.emplace_back(std::move(key.text), std::move(value));
    if (m_entries.size() >= kIndexedFrom) {
        // Keys are unique, so the index size is also the first position not yet indexed. The 40th
        // entry finds the index empty and adds positions 0 to 39; after that each new key adds
        // one.
        for (std::size_t i = m_index.size(); i < m_entries.size(); ++i) {
            m_index.emplace(m_entries[i].first, i);
        }
    }
}

void QzSyncObject::Clear() {
    m_entries.clear();
    // Must go together with the entries, or IndexOf would return positions that no longer exist.
    m_index.clear();
}

std::optional<std::size_t> QzSyncObject::IndexOf(const std::string& key) const {
    // The index is either empty or complete, so a miss in it is final and needs no scan.
    if (!m_index.empty()) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? std::nullopt : std::optional(found->second);
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first == key) {
            return i;
        }
    }
    return std::nullopt;
}
