#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

// The decimal texts of key numbers; those below 100 are made only once.
namespace IntToString {
std::string Get(int n);
std::string GetLong(std::uint64_t n);
} // namespace IntToString

// The key of a tree entry: a text, or a number or enumeration member standing for its decimal text.
struct SyncKey {
    SyncKey(std::string key) : text(std::move(key)) {}
    SyncKey(const char* key) : text(key) {}
    SyncKey(int key) : text(IntToString::Get(key)) {}
    SyncKey(std::uint64_t key) : text(IntToString::GetLong(key)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    SyncKey(Enum key) : SyncKey(static_cast<int>(key)) {}

    std::string text;
};

class QzSyncObject;

// One value of a tree. Children and lists never change once stored, so copies of a tree can share them.
struct SyncValue {
    using Tree = std::shared_ptr<const QzSyncObject>;
    using List = std::shared_ptr<const std::vector<SyncValue>>;

    SyncValue() = default;
    SyncValue(bool value) : data(value) {}
    SyncValue(int value) : data(value) {}
    SyncValue(float value) : data(value) {}
    SyncValue(std::string value) : data(std::move(value)) {}
    SyncValue(const char* value) : data(std::string(value)) {}
    SyncValue(QzSyncObject child);
    SyncValue(std::vector<SyncValue> list);
    // The text form has no 64-bit numbers: they are kept as their decimal text.
    SyncValue(std::int64_t value) : data(std::to_string(value)) {}
    SyncValue(std::uint64_t value) : data(std::to_string(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
    // The nested tree, or null for any other kind of value.
    const QzSyncObject* AsTree() const;
    // Bools read "True" and "False", null reads as the empty text.
    std::string ToString() const;

    std::variant<std::monostate, bool, int, float, std::string, Tree, List> data;
};

// Thrown when an entry is asked for as a type that it does not have.
class SyncCastError : public std::runtime_error {
public:
    explicit SyncCastError(const std::string& key) : std::runtime_error("Saved entry '" + key + "' has another type") {}
};

// The keyed tree into which every save record exports itself. Entries keep the order in which they were first set.
// Its compact JSON text is what the key-value store and the cloud backup hold.
class QzSyncObject {
public:
    using Entry = std::pair<std::string, SyncValue>;

    QzSyncObject() = default;
    explicit QzSyncObject(std::string_view json) { ReadFromJson(json); }
    QzSyncObject(const QzSyncObject&) = default;
    QzSyncObject(QzSyncObject&&) = default;
    QzSyncObject& operator=(const QzSyncObject&) = default;
    QzSyncObject& operator=(QzSyncObject&&) = default;
    virtual ~QzSyncObject() = default;

    // These parse the value's text, and give zero or the empty text for whatever is missing or does not parse.
    std::string GetString(const SyncKey& key) const;
    int GetInt(const SyncKey& key) const;
    std::int64_t GetLong(const SyncKey& key) const;
    std::uint64_t GetULong(const SyncKey& key) const;
    float GetFloat(const SyncKey& key) const;

    // These give the default for a missing key and throw SyncCastError for a value of another type.
    bool GetBool(const SyncKey& key) const { return GetValue<bool>(key); }
    template <class T>
    T GetValue(const SyncKey& key) const;
    SyncValue GetValue(const SyncKey& key) const;

    // A copy of the child; empty when the key is missing or holds no tree.
    template <class T = QzSyncObject>
    T GetSyncObject(const SyncKey& key) const;
    template <class T>
    bool TryGetSyncObject(const SyncKey& key, T& child) const {
        child = GetSyncObject<T>(key);
        return ContainsKey(key);
    }
    // Copies of all children in order, whatever their keys.
    template <class T = QzSyncObject>
    std::vector<T> GetUnorderedList() const;

    bool ContainsKey(const SyncKey& key) const { return Find(key) != nullptr; }
    bool HasKey(const SyncKey& key) const { return ContainsKey(key); }
    int Count() const { return static_cast<int>(m_entries.size()); }
    int GetCount() const { return Count(); }
    bool IsEmpty() const { return m_entries.empty(); }
    std::vector<std::string> GetKeys() const;
    std::vector<std::string> GetStrings() const;

    // Views that copy nothing; they last until the tree changes.
    const std::vector<Entry>& Entries() const { return m_entries; }
    const SyncValue* Find(const SyncKey& key) const;
    const QzSyncObject& Child(const SyncKey& key) const;

    void SetValue(SyncKey key, SyncValue value);
    void Clear();
    void DeepCopy(const QzSyncObject& source) { *this = source; }

    std::string WriteToJson() const;
    std::string ToString() const { return WriteToJson(); }
    // Text that is no JSON object leaves the tree empty and returns false. A broken \u escape throws.
    bool ReadFromJson(std::string_view json);

    // The display name of a key; the typed mirrors know their record's names.
    virtual std::string GetKeyString(const std::string& itemKey) const { return itemKey; }

private:
    std::optional<std::size_t> IndexOf(const std::string& key) const;

    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index; // Kept only once a search through the entries gets slow.
};

// Writes the compact JSON text of a tree as its entries come, with no tree built in between: what a large record
// costs to store is then one pass over its fields. The text is the tree's own only while no object is given the same
// key twice, since a tree keeps one entry per key; a key met again is noted, and whoever writes then falls back on
// building the tree.
class TreeTextWriter {
public:
    TreeTextWriter();
    ~TreeTextWriter();
    TreeTextWriter(const TreeTextWriter&) = delete;
    TreeTextWriter& operator=(const TreeTextWriter&) = delete;

    void BeginObject();
    // Starts the next entry of the innermost object, whose value is to follow.
    void Key(const std::string& key);
    void Value(const SyncValue& value);
    void EndObject();

    // Whether some object may have been given a key twice. It errs only towards yes.
    bool MetRepeatedKey() const { return m_repeated; }
    std::string Take() { return std::move(m_text); }

private:
    struct Frame;
    bool Note(std::uint64_t hash);

    std::string m_text;
    std::vector<Frame> m_frames;
    std::vector<std::uint64_t> m_keys; // The hashes of the keys of every open object, innermost last.
    bool m_repeated = false;
};

// What every save record can do.
class ISyncObject {
public:
    virtual ~ISyncObject() = default;
    virtual QzSyncObject Export() = 0;
    virtual void Import(const QzSyncObject& tree) = 0;

    // The record as a value of the text being written; the same as Export's tree written out.
    virtual void WriteText(TreeTextWriter& text) { text.Value(SyncValue(Export())); }
    // The JSON text of Export's tree.
    virtual std::string ExportText() { return Export().ToString(); }
};

template <class T>
T QzSyncObject::GetValue(const SyncKey& key) const {
    const SyncValue* value = Find(key);
    if (!value || (std::is_same_v<T, std::string> && value->IsNull())) {
        return T{};
    }
    if (const T* typed = std::get_if<T>(&value->data)) {
        return *typed;
    }
    throw SyncCastError(key.text);
}

template <class T>
T QzSyncObject::GetSyncObject(const SyncKey& key) const {
    T child;
    child.DeepCopy(Child(key));
    return child;
}

template <class T>
std::vector<T> QzSyncObject::GetUnorderedList() const {
    std::vector<T> children;
    for (const auto& [key, value] : m_entries) {
        if (const QzSyncObject* child = value.AsTree()) {
            children.emplace_back().DeepCopy(*child);
        }
    }
    return children;
}
