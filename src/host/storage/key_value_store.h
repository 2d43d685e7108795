#pragma once

#include "engine/storage/database.h"

#include <map>
#include <optional>
#include <set>

namespace host {

using engine::Database;
using engine::DatabaseError;

// Values by key, held in memory and mirrored in a database file. Changes reach the file only at Commit, all together.
class KeyValueStore {
public:
    using Value = Database::Value;

    // Keys that can be wiped without touching the others.
    class Section {
    public:
        // Null for a missing key.
        const Value* Find(const std::string& key) const;
        void Set(const std::string& key, Value value);
        void Remove(const std::string& key);
        void Clear();
        const std::map<std::string, Value>& Values() const { return m_values; }

        // A key that holds another type reads as missing.
        template <typename T>
        T Get(const std::string& key, T fallback = {}) const {
            const T* value = std::get_if<T>(Find(key));
            return value ? *value : fallback;
        }

    private:
        friend KeyValueStore;

        std::map<std::string, Value> m_values;
        std::set<std::string> m_changed;
    };

    // Loads `file`. A damaged one is moved aside and the store starts empty; one that cannot be read is a
    // DatabaseError, because starting afresh would overwrite it.
    explicit KeyValueStore(std::filesystem::path file);

    Section& operator[](const std::string& section) { return m_sections[section]; }

    // After a DatabaseError the file is as it was and the changes wait for the next commit.
    void Commit();
    void CommitSection(const std::string& section);

    // Where the damaged file went, if there was one.
    const std::optional<std::filesystem::path>& DamagedFile() const { return m_damagedFile; }

private:
    void Load();
    void ReadAll(Database& database);
    Database& OpenForWriting();
    void Commit(std::vector<std::string> sections);
    void WriteChanges(const std::string& name);

    std::filesystem::path m_file;
    std::optional<Database> m_database;
    std::map<std::string, Section> m_sections;
    std::optional<std::filesystem::path> m_damagedFile;
};

} // namespace host
