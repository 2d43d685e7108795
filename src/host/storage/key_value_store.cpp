#include "host/storage/key_value_store.h"

namespace host {

const KeyValueStore::Value* KeyValueStore::Section::Find(const std::string& key) const {
    const auto found = m_values.find(key);
    return found != m_values.end() ? &found->second : nullptr;
}

void KeyValueStore::Section::Set(const std::string& key, Value value) {
    if (const Value* stored = Find(key); stored && *stored == value)
        return;
    m_values[key] = std::move(value);
    m_changed.insert(key);
}

void KeyValueStore::Section::Remove(const std::string& key) {
    if (m_values.erase(key) > 0)
        m_changed.insert(key);
}

void KeyValueStore::Section::Clear() {
    for (const auto& [key, value] : m_values)
        m_changed.insert(key);
    m_values.clear();
}

KeyValueStore::KeyValueStore(std::filesystem::path file) : m_file(std::move(file)) {
    if (!std::filesystem::exists(m_file))
        return;
    try {
        Load();
    } catch (const DatabaseError& error) {
        if (!error.IsDamage())
            throw;
        m_database.reset();
        m_sections.clear();
        m_damagedFile = Database::MoveAside(m_file);
    }
}

void KeyValueStore::Commit() {
    std::vector<std::string> sections;
    for (const auto& [name, section] : m_sections)
        sections.push_back(name);
    Commit(std::move(sections));
}

void KeyValueStore::CommitSection(const std::string& section) {
    Commit(std::vector{section});
}

void KeyValueStore::Commit(std::vector<std::string> sections) {
    std::erase_if(sections, [&](const std::string& name) { return m_sections[name].m_changed.empty(); });
    if (sections.empty())
        return;
    try {
        OpenForWriting().Transaction([&] {
            for (const std::string& name : sections)
                WriteChanges(name);
        });
    } catch (const DatabaseError&) {
        // A connection that was opened on a read-only file stays read-only, so the next try opens a new one.
        m_database.reset();
        throw;
    }
    for (const std::string& name : sections)
        m_sections[name].m_changed.clear();
}

void KeyValueStore::Load() {
    try {
        ReadAll(OpenForWriting());
    } catch (const DatabaseError& error) {
        if (error.IsDamage())
            throw;
        m_database.reset();
        Database readOnly(m_file, Database::Access::ReadOnly);
        ReadAll(readOnly);
    }
}

void KeyValueStore::ReadAll(Database& database) {
    for (Database::Row& row : database.Run("SELECT CAST(section AS TEXT), CAST(key AS TEXT), value FROM entries"))
        m_sections[row.Text(0)].m_values[row.Text(1)] = std::move(row.values[2]);
}

Database& KeyValueStore::OpenForWriting() {
    if (!m_database) {
        m_database.emplace(m_file, Database::Access::ReadWrite);
        m_database->CheckpointInTheBackground();
        m_database->Run("CREATE TABLE IF NOT EXISTS entries"
                        " (section TEXT NOT NULL, key TEXT NOT NULL, value, PRIMARY KEY (section, key))");
    }
    return *m_database;
}

void KeyValueStore::WriteChanges(const std::string& name) {
    const Section& section = m_sections.at(name);
    for (const std::string& key : section.m_changed) {
        if (const Value* value = section.Find(key))
            m_database->Run("REPLACE INTO entries VALUES (?, ?, ?)", {name, key, *value});
        else
            m_database->Run("DELETE FROM entries WHERE section = ? AND key = ?", {name, key});
    }
}

} // namespace host
