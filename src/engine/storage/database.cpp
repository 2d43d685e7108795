#include "engine/storage/database.h"

#include "engine/async/worker_thread.h"

#include <atomic>
#include <fmt/format.h>
#include <sqlite3.h>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    return path += suffix;
}

// Reading a database normally creates its journal files, which a read-only folder forbids. While there is no journal,
// the main file holds everything and can be read as unchanging.
std::string ReadOnlyUri(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char byte : fs::absolute(file).string())
        uri += fmt::format("%{:02X}", byte);
    return fs::exists(WithSuffix(file, "-wal")) ? uri : uri + "?immutable=1";
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(const Database::Blob& blob) const {
        return blob.empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                            : sqlite3_bind_blob64(statement, index, blob.data(), blob.size(), SQLITE_STATIC);
    }
};

template <typename Bytes>
Bytes ReadBytes(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const typename Bytes::value_type*>(sqlite3_column_blob(statement, column));
    return Bytes(bytes, bytes + sqlite3_column_bytes(statement, column));
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return ReadBytes<std::string>(statement, column);
    case SQLITE_BLOB: return ReadBytes<Database::Blob>(statement, column);
    default: return {};
    }
}

} // namespace

bool DatabaseError::IsDamage() const {
    return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB;
}

Database::Database(const fs::path& file, Access access) : m_handle(nullptr, sqlite3_close) {
    const bool writable = access == Access::ReadWrite;
    const std::string name = writable ? fs::absolute(file).string() : ReadOnlyUri(file);
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;

    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    m_handle.reset(handle);
    Check(code);
    sqlite3_busy_timeout(handle, BusyTimeoutMilliseconds);

    const std::string verdict = Run("PRAGMA quick_check(1)").at(0).Text(0);
    if (verdict != "ok")
        throw DatabaseError(SQLITE_CORRUPT, verdict);

    if (writable) {
        // A commit then survives the death of the process without making the frame wait for the disk.
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = NORMAL");
    }
}

Database::Statements& Database::Statements::operator=(Statements&& other) noexcept {
    FinalizeAll();
    m_prepared = std::exchange(other.m_prepared, {});
    return *this;
}

Database::Statements::~Statements() {
    FinalizeAll();
}

void Database::Statements::FinalizeAll() {
    for (const auto& [sql, statement] : m_prepared)
        sqlite3_finalize(statement);
    m_prepared.clear();
}

sqlite3_stmt* Database::Statements::Find(const std::string& sql) const {
    const auto found = m_prepared.find(sql);
    return found == m_prepared.end() ? nullptr : found->second;
}

// A file whose statements are all different, such as one built from values, keeps only the first ones.
bool Database::Statements::Keep(const std::string& sql, sqlite3_stmt* statement) {
    if (m_prepared.size() >= MostKept)
        return false;
    m_prepared.emplace(sql, statement);
    return true;
}

std::pair<sqlite3_stmt*, bool> Database::Prepare(const char* sql) {
    if (sqlite3_stmt* kept = m_statements.Find(sql))
        return {kept, true};
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(m_handle.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return {statement, m_statements.Keep(sql, statement)};
}

std::vector<Database::Row> Database::Run(const char* sql, const std::vector<Value>& parameters) {
    const auto [statement, kept] = Prepare(sql);
    // A kept statement is reset for its next use, which also lets go of what it read; another is finalized.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> owner(
        statement, kept ? +[](sqlite3_stmt* used) {
            sqlite3_reset(used);
            sqlite3_clear_bindings(used);
        }
                        : +[](sqlite3_stmt* used) { sqlite3_finalize(used); });

    int index = 1;
    for (const Value& parameter : parameters)
        Check(std::visit(Binder{statement, index++}, parameter));

    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.values.push_back(ReadColumn(statement, column));
    }
    Check(code);
    return rows;
}

// Waits for the journal to grow past SQLite's usual mark, then copies it into the file without stopping the writer.
class Database::Checkpointer {
public:
    static constexpr int kPagesBeforeCheckpoint = 1000;

    explicit Checkpointer(sqlite3* connection) : m_connection(connection, &sqlite3_close) {}

    // SQLite calls this after each commit, with the pages that the journal holds.
    static int AfterCommit(void* self, sqlite3*, const char*, int pages) {
        if (pages >= kPagesBeforeCheckpoint)
            static_cast<Checkpointer*>(self)->Wake();
        return SQLITE_OK;
    }

private:
    // Commits that come while a checkpoint waits to begin ask for no other.
    void Wake() {
        if (m_due.exchange(true))
            return;
        try {
            (void)m_thread.Run<void>([this] {
                m_due = false;
                // A checkpoint that is busy or fails leaves the journal as it was, to be copied the next time.
                sqlite3_wal_checkpoint_v2(m_connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            });
        } catch (const std::system_error&) {
            // With no thread to be had, the next commit asks again.
            m_due = false;
        }
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_connection;
    std::atomic<bool> m_due = false;
    WorkerThread m_thread; // after the connection, so that it finishes the checkpoint it was given before that closes
};

Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

void Database::CheckpointInTheBackground() {
    if (m_checkpointer)
        return;
    sqlite3* connection = nullptr;
    const char* file = sqlite3_db_filename(m_handle.get(), "main");
    if (sqlite3_open_v2(file, &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(connection);
        return;
    }
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    // A connection learns that the file keeps a journal only once it reads the file.
    if (sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(connection);
        return;
    }
    m_checkpointer = std::make_unique<Checkpointer>(connection);
    // This takes the place of the commits' own checkpoints.
    sqlite3_wal_hook(m_handle.get(), &Checkpointer::AfterCommit, m_checkpointer.get());
}

void Database::LimitPageCache(int kibibytes) {
    Run(fmt::format("PRAGMA cache_size = -{}", kibibytes).c_str());
    // What the cache holds beyond the new size already goes as the next statement needs room, or now.
    sqlite3_db_release_memory(m_handle.get());
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back already, so the result does not matter.
        sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

fs::path Database::MoveAside(const fs::path& file) {
    fs::path target;
    int number = 1;
    do
        target = WithSuffix(file, fmt::format(".damaged-{}", number++));
    while (fs::exists(target));

    for (const std::string suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(WithSuffix(file, suffix)))
            fs::rename(WithSuffix(file, suffix), WithSuffix(target, suffix));
    }
    return target;
}

void Database::Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw DatabaseError(code, sqlite3_errmsg(m_handle.get()));
}

} // namespace engine
