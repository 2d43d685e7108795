#pragma once

#include "services/sync/qz_sync_utils.h"
#include "services/sync/save_record.h"
#include "services/sync/sync_mirrors.h"

// Carries a record's fields into or out of its sync tree, or straight into the tree's text. Entries are written in
// the order in which they are added, and a missing one reads as zero, false or empty.
class TreeFields {
public:
    enum class EmptyChildren { Keep, Skip };

    static TreeFields Exporting(QzSyncObject& tree) { return {tree, &tree, nullptr}; }
    static TreeFields Importing(const QzSyncObject& tree) { return {tree, nullptr, nullptr}; }
    // Exporting, into text. Tree() is then empty.
    static TreeFields Writing(TreeTextWriter& text);

    bool IsImporting() const { return m_target == nullptr && m_text == nullptr; }
    const QzSyncObject& Tree() const { return m_tree; }
    // Whether the entry is to be read or written: always when exporting.
    bool Carries(const SyncKey& key) const { return !IsImporting() || m_tree.ContainsKey(key); }
    // An entry that is only written. Does nothing when importing.
    void Put(SyncKey key, SyncValue value);

    void Add(const SyncKey& key, bool& value) { Carry(key, value, &QzSyncObject::GetBool); }
    void Add(const SyncKey& key, int& value) { Carry(key, value, &QzSyncObject::GetInt); }
    void Add(const SyncKey& key, float& value) { Carry(key, value, &QzSyncObject::GetFloat); }
    void Add(const SyncKey& key, std::int64_t& value) { Carry(key, value, &QzSyncObject::GetLong); }
    void Add(const SyncKey& key, std::uint64_t& value) { Carry(key, value, &QzSyncObject::GetULong); }
    void Add(const SyncKey& key, std::string& value) { Carry(key, value, &QzSyncObject::GetString); }
    void Add(const SyncKey& key, Vector3& position);
    // As ticks. A required date throws when its entry holds no number.
    void Add(const SyncKey& key, engine::DateTime& date);
    void AddRequired(const SyncKey& key, engine::DateTime& date);

    // As its number.
    template <class Enum>
        requires std::is_enum_v<Enum>
    void Add(const SyncKey& key, Enum& value) {
        int number = static_cast<int>(value);
        Add(key, number);
        value = static_cast<Enum>(number);
    }

    // A nested record: written when it is set, and read when its key is there.
    template <class Record>
    void Add(const SyncKey& key, Shared<Record>& record) {
        if (IsImporting() && m_tree.ContainsKey(key)) {
            record = ImportRecord<Record>(m_tree.Child(key));
        } else if (!IsImporting() && record) {
            PutRecord(key, *record);
        }
    }

    // A list, by index.
    template <class T>
    void Add(const SyncKey& key, std::vector<T>& list) {
        if (IsImporting()) {
            list = QzSyncUtils::TryDeserializeList<T>(m_tree, key);
        } else {
            Put(key, QzSyncUtils::SerializeList(list));
        }
    }

    template <class Record>
    void Add(const SyncKey& key, std::vector<Shared<Record>>& records) {
        if (!IsImporting()) {
            PutChildren(key, [&](const auto& put) {
                for (int i = 0; i < engine::CountOf(records); ++i) {
                    put(i, *records[i]);
                }
            });
            return;
        }
        records.clear();
        for (const QzSyncObject& child : QzSyncUtils::TryDeserializeSyncObjectList(m_tree, key)) {
            records.push_back(ImportRecord<Record>(child));
        }
    }

    // A collection of records, each under `keyOf(record)`. It is read in order, whatever the keys.
    template <class Record, class KeyOf>
    void AddKeyed(const SyncKey& key, std::vector<Shared<Record>>& records, KeyOf keyOf,
                  EmptyChildren empties = EmptyChildren::Keep) {
        if (IsImporting()) {
            records = ImportChildren<Record>(key, empties);
            return;
        }
        PutChildren(key, [&](const auto& put) {
            for (const Shared<Record>& record : records) {
                if (record) {
                    put(std::invoke(keyOf, *record), *record);
                }
            }
        });
    }

    // Written by index, but read in order like a keyed collection.
    template <class Record>
    void AddInOrder(const SyncKey& key, std::vector<Shared<Record>>& records,
                    EmptyChildren empties = EmptyChildren::Keep) {
        if (IsImporting()) {
            records = ImportChildren<Record>(key, empties);
            return;
        }
        PutChildren(key, [&](const auto& put) {
            for (int i = 0; i < engine::CountOf(records); ++i) {
                if (records[i]) {
                    put(i, *records[i]);
                }
            }
        });
    }

    // Always written, but left as it is when the tree lacks it.
    template <class T>
    void AddIfPresent(const SyncKey& key, T& value) {
        if (Carries(key)) {
            Add(key, value);
        }
    }

    // An entry whose presence is the flag `exists`, which is also returned.
    template <class T>
    bool AddOptional(const SyncKey& key, bool& exists, T& value) {
        if (IsImporting()) {
            exists = m_tree.ContainsKey(key);
        }
        if (exists) {
            Add(key, value);
        }
        return exists;
    }

    // An optional record whose key is always written: an empty child stands for none.
    template <class Record>
    void AddRecordOrEmpty(const SyncKey& key, bool& exists, Shared<Record>& record) {
        if (IsImporting()) {
            exists = !m_tree.Child(key).IsEmpty();
            record = exists ? ImportRecord<Record>(m_tree.Child(key)) : nullptr;
        } else if (exists && record) {
            PutRecord(key, *record);
        } else {
            Put(key, QzSyncObject());
        }
    }

private:
    TreeFields(const QzSyncObject& tree, QzSyncObject* target, TreeTextWriter* text)
        : m_tree(tree), m_target(target), m_text(text) {}

    template <class Record>
    void PutRecord(const SyncKey& key, Record& record) {
        if (m_text) {
            m_text->Key(key.text);
            record.WriteText(*m_text);
        } else {
            Put(key, record.Export());
        }
    }

    // A child of records, which `fill` hands in turn, with their keys, to the function that it is given.
    template <class Fill>
    void PutChildren(const SyncKey& key, Fill fill) {
        if (m_text) {
            m_text->Key(key.text);
            m_text->BeginObject();
            fill([this](const SyncKey& childKey, auto& record) {
                m_text->Key(childKey.text);
                record.WriteText(*m_text);
            });
            m_text->EndObject();
            return;
        }
        QzSyncObject children;
        fill([&children](const SyncKey& childKey, auto& record) { children.SetValue(childKey, record.Export()); });
        Put(key, std::move(children));
    }

    template <class T>
    void Carry(const SyncKey& key, T& value, T (QzSyncObject::*get)(const SyncKey&) const) {
        if (IsImporting()) {
            value = (m_tree.*get)(key);
        } else {
            Put(key, value);
        }
    }

    template <class Record>
    std::vector<Shared<Record>> ImportChildren(const SyncKey& key, EmptyChildren empties) const {
        std::vector<Shared<Record>> records;
        for (const auto& [childKey, value] : m_tree.Child(key).Entries()) {
            const QzSyncObject* child = value.AsTree();
            if (child && (empties == EmptyChildren::Keep || !child->IsEmpty())) {
                records.push_back(ImportRecord<Record>(*child));
            }
        }
        return records;
    }

    const QzSyncObject& m_tree;
    QzSyncObject* m_target;
    TreeTextWriter* m_text;
};
