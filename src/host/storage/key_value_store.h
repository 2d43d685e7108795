#pragma once

#include "engine/storage/database.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace host {

using engine::Database;
using engine::DatabaseError;

// Values by key, held in memory and mirrored in a database file. Changes reach the file only at Commit, all together.
// A value is never changed once set, so that the thread that writes it shares it instead of copying it.
class KeyValueStore {
public:
    using Value = Database::Value;
    using SharedValue = std::shared_ptr<const Value>;

    // Keys that can be wiped without touching the others.
    class Section {
    public:
        // Null for a missing key.
        const Value* Find(const std::string& key) const;
        void Set(const std::string& key, Value value);
        void Remove(const std::string& key);
        void Clear();
        const std::map<std::string, SharedValue>& Values() const { return m_values; }

        // A key that holds another type reads as missing.
        template <typename T>
        T Get(const std::string& key, T fallback = {}) const {
            const T* value = std::get_if<T>(Find(key));
            return value ? *value : fallback;
        }

    private:
        friend KeyValueStore;

        std::map<std::string, SharedValue> m_values;
        std::set<std::string> m_changed;
        // Values replaced or removed since the last commit, which the writer's thread frees in the place of the game's.
        std::vector<SharedValue> m_replaced;
    };

    // Loads `file`. A damaged one is moved aside and the store starts empty; one that cannot be read is a
    // DatabaseError, because starting afresh would overwrite it.
    explicit KeyValueStore(std::filesystem::path file);
    // What is being written in the background is finished first.
    KeyValueStore(KeyValueStore&& other) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) = delete;
    ~KeyValueStore();

    Section& operator[](const std::string& section) { return m_sections[section]; }

    // After a DatabaseError the file is as it was and the changes wait for the next commit. A commit waits for the one
    // in the background, if any, first.
    void Commit();
    void CommitSection(const std::string& section);
    // The same, unless a commit is still being written in the background: then the section's changes wait for the
    // next commit, and this returns false at once.
    bool CommitSectionUnlessWriting(const std::string& section);
    // Takes the changes as they are now and writes them on a thread of the store's own, all or nothing, while the
    // caller goes on. One is written at a time: this waits for the one before, and throws its DatabaseError, whose
    // changes then wait for the next commit, together with those made since.
    void CommitInTheBackground();
    // The same, unless the one before is still being written: then the changes wait for a later call, which takes them
    // with those made since, and this returns false at once.
    bool CommitUnlessWriting();
    // Waits for the commit in the background and throws its DatabaseError, as above. Before a fork, so that the
    // forked process has nothing being written by a thread that it lacks.
    void FinishBackgroundCommit();

    // Commits begun and commits stored, those with nothing to write included: a change made before the first count
    // was read is in the file once the second has passed it.
    std::uint64_t CommitsBegun() const { return m_commitsBegun; }
    std::uint64_t CommitsStored() const { return m_commitsStored; }

    // Where the damaged file went, if there was one.
    const std::optional<std::filesystem::path>& DamagedFile() const { return m_damagedFile; }

private:
    class Writer;
    // A change as it is written: the value, or none for a removal.
    struct Change {
        std::string section;
        std::string key;
        SharedValue value;
    };
    // The changes of a commit, and the values that they replaced, for the writer to let go of.
    struct Changes {
        std::vector<Change> changes;
        std::vector<SharedValue> replaced;
    };

    void Load();
    void StopWriting() noexcept;
    bool IsWritingInTheBackground() const;
    Changes TakeChanges();
    void Write(const std::vector<Change>& changes);
    void ReadAll(Database& database);
    Database& OpenForWriting();
    void Commit(std::vector<std::string> sections);
    void WriteChanges(const std::string& name);

    std::filesystem::path m_file;
    std::optional<Database> m_database;
    std::map<std::string, Section> m_sections;
    std::optional<std::filesystem::path> m_damagedFile;
    std::uint64_t m_commitsBegun = 0;
    std::uint64_t m_commitsStored = 0;
    int m_writerProcess = 0;          // the process whose thread the writer has
    std::unique_ptr<Writer> m_writer; // last, so that it stops first
};

} // namespace host
