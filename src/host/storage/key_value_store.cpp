#include "host/storage/key_value_store.h"

#include "engine/async/at_work.h"
#include "engine/async/waits.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace host {
namespace {

// The file's pages kept in memory: a commit of the whole garden writes through them in a few steps.
constexpr int kPageCacheKibibytes = 256;

} // namespace

// Writes one set of changes at a time on a thread of its own. The changes are the thread's while they are written,
// and are let go of there once stored, with the values that they replaced.
class KeyValueStore::Writer {
public:
    using Work = std::function<void(const std::vector<Change>&)>;

    explicit Writer(Work work) : m_work(std::move(work)), m_thread([this] { Run(); }) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    // Finishes what it was given first.
    ~Writer() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    // Whether it was given changes whose outcome has not been asked for.
    bool IsBusy() const { return m_given; }
    // Whether it is still writing them, so that Finish would wait.
    bool IsWriting() const {
        const std::lock_guard lock(m_mutex);
        return m_writing;
    }

    void Start(Changes changes) {
        {
            const std::lock_guard lock(m_mutex);
            m_changes = std::move(changes);
            m_writing = true;
        }
        m_given = true;
        m_wake.notify_one();
    }

    // Waits for the changes to be written. Gives their error, and the changes back, if they could not be.
    std::exception_ptr Finish(std::vector<Change>& unwritten) {
        std::unique_lock lock(m_mutex);
        if (m_writing) {
            const engine::Waits::Timed timed("the saved game's commit");
            m_written.wait(lock, [this] { return !m_writing; });
        }
        m_given = false;
        unwritten = std::exchange(m_changes, {}).changes;
        return std::exchange(m_error, nullptr);
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_writing || m_stopping; });
            if (!m_writing)
                return;
            lock.unlock();
            const engine::AtWork working;
            std::exception_ptr error;
            m_changes.replaced.clear();
            try {
                m_work(m_changes.changes);
                m_changes.changes.clear();
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            m_error = error;
            m_writing = false;
            m_written.notify_all();
        }
    }

    Work m_work;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_written;
    Changes m_changes;
    std::exception_ptr m_error;
    bool m_writing = false; // from Start until the thread has written them
    bool m_stopping = false;
    bool m_given = false; // the caller's own: from Start until Finish
    std::thread m_thread;
};

const KeyValueStore::Value* KeyValueStore::Section::Find(const std::string& key) const {
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second.get() : nullptr;
}

void KeyValueStore::Section::Set(const std::string& key, Value value) {
    SharedValue& stored = m_values[key];
    if (stored && *stored == value)
        return;
    if (stored)
        m_replaced.push_back(std::move(stored));
    stored = std::make_shared<const Value>(std::move(value));
    m_changed.insert(key);
}

void KeyValueStore::Section::Remove(const std::string& key) {
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return;
    m_replaced.push_back(std::move(found->second));
    m_values.erase(found);
    m_changed.insert(key);
}

void KeyValueStore::Section::Clear() {
    for (auto& [key, value] : m_values) {
        m_changed.insert(key);
        m_replaced.push_back(std::move(value));
    }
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

KeyValueStore::KeyValueStore(KeyValueStore&& other) noexcept
    : m_file((other.StopWriting(), std::move(other.m_file))),
      m_database(std::move(other.m_database)),
      m_sections(std::move(other.m_sections)),
      m_damagedFile(std::move(other.m_damagedFile)),
      m_commitsBegun(other.m_commitsBegun),
      m_commitsStored(other.m_commitsStored) {}

KeyValueStore::~KeyValueStore() = default;

// Changes that could not be written wait for the next commit.
void KeyValueStore::StopWriting() noexcept {
    try {
        FinishBackgroundCommit();
    } catch (...) {
        // Marked as changes again.
    }
    m_writer.reset();
}

void KeyValueStore::CommitInTheBackground() {
    FinishBackgroundCommit();
    ++m_commitsBegun;
    Changes changes = TakeChanges();
    if (changes.changes.empty()) {
        ++m_commitsStored;
        return;
    }
    // A process forked from this one has none of its threads: its store starts a writer of its own.
    if (m_writer && m_writerProcess != getpid())
        (void)m_writer.release();
    if (!m_writer) {
        m_writer = std::make_unique<Writer>([this](const std::vector<Change>& written) { Write(written); });
        m_writerProcess = getpid();
    }
    m_writer->Start(std::move(changes));
}

bool KeyValueStore::CommitUnlessWriting() {
    if (IsWritingInTheBackground())
        return false;
    CommitInTheBackground();
    return true;
}

bool KeyValueStore::CommitSectionUnlessWriting(const std::string& section) {
    if (IsWritingInTheBackground())
        return false;
    CommitSection(section);
    return true;
}

bool KeyValueStore::IsWritingInTheBackground() const {
    return m_writer && m_writer->IsBusy() && m_writer->IsWriting();
}

void KeyValueStore::FinishBackgroundCommit() {
    if (!m_writer || !m_writer->IsBusy())
        return;
    std::vector<Change> unwritten;
    if (const std::exception_ptr error = m_writer->Finish(unwritten)) {
        for (const Change& change : unwritten)
            m_sections[change.section].m_changed.insert(change.key);
        std::rethrow_exception(error);
    }
    ++m_commitsStored;
}

// The values are shared with the writer, not copied: a level's long text reaches the file with no copy in the frame.
KeyValueStore::Changes KeyValueStore::TakeChanges() {
    Changes taken;
    for (auto& [name, section] : m_sections) {
        for (const std::string& key : section.m_changed) {
            const auto found = section.m_values.find(key);
            taken.changes.push_back({name, key, found != section.m_values.end() ? found->second : nullptr});
        }
        section.m_changed.clear();
        std::ranges::move(section.m_replaced, std::back_inserter(taken.replaced));
        section.m_replaced.clear();
    }
    return taken;
}

// On the writer's thread, while the caller leaves the database alone.
void KeyValueStore::Write(const std::vector<Change>& changes) {
    try {
        OpenForWriting().Transaction([&] {
            for (const Change& change : changes) {
                if (change.value)
                    m_database->Run("REPLACE INTO entries VALUES (?, ?, ?)",
                                    {change.section, change.key, *change.value});
                else
                    m_database->Run("DELETE FROM entries WHERE section = ? AND key = ?", {change.section, change.key});
            }
        });
    } catch (const DatabaseError&) {
        m_database.reset();
        throw;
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
    FinishBackgroundCommit();
    ++m_commitsBegun;
    std::erase_if(sections, [&](const std::string& name) { return m_sections[name].m_changed.empty(); });
    if (sections.empty()) {
        ++m_commitsStored;
        return;
    }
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
    for (const std::string& name : sections) {
        m_sections[name].m_changed.clear();
        m_sections[name].m_replaced.clear();
    }
    ++m_commitsStored;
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
        m_sections[row.Text(0)].m_values[row.Text(1)] = std::make_shared<const Value>(std::move(row.values[2]));
}

Database& KeyValueStore::OpenForWriting() {
    if (!m_database) {
        m_database.emplace(m_file, Database::Access::ReadWrite);
        // Every value is read once and held in memory: the file's pages need be kept only while a commit writes them.
        m_database->LimitPageCache(kPageCacheKibibytes);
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
