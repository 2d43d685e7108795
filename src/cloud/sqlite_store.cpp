#include "cloud/connection_pool.h"
#include "cloud/schema.h"
#include "cloud/store.h"

#include "engine/log.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace cloud {

std::optional<std::string> Store::FindText(std::string_view sql, const std::vector<Value>& parameters) {
    const auto rows = Run(sql, parameters);
    if (rows.empty() || !std::holds_alternative<std::string>(rows.front().values.at(0)))
        return std::nullopt;
    return rows.front().Text(0);
}

std::optional<std::int64_t> Store::FindInteger(std::string_view sql, const std::vector<Value>& parameters) {
    const auto rows = Run(sql, parameters);
    if (rows.empty() || !std::holds_alternative<std::int64_t>(rows.front().values.at(0)))
        return std::nullopt;
    return rows.front().Integer(0);
}

namespace {

using engine::Database;

// A file from before its numbered tables were declared AUTOINCREMENT gives a deleted last row's number to the next
// row: a push added after the game took the last one would then seem taken already. Such a table is copied, numbers
// and all, into one of the new definition, which goes on after the highest number it holds.
bool NumbersOnlyPastTheLastRow(Database& database, const std::string& table) {
    const auto definition = database.Run("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table});
    return !definition.empty() && definition.front().Text(0).find("AUTOINCREMENT") == std::string::npos;
}

void KeepNumbersRising(Database& database) {
    for (const std::string& table : NumberedTables()) {
        if (!NumbersOnlyPastTheLastRow(database, table))
            continue;
        database.Transaction([&] {
            // Another game on the file may have done it meanwhile.
            if (!NumbersOnlyPastTheLastRow(database, table))
                return;
            std::string columns;
            for (const auto& column : database.Run(("PRAGMA table_info(" + table + ")").c_str()))
                columns += (columns.empty() ? "" : ", ") + column.Text(1);
            const std::string renumbered = table + "_renumbered";
            database.Run(CreateTableStatement(Dialect::Sqlite, table, renumbered).c_str());
            database.Run(fmt::format("INSERT INTO {0} ({1}) SELECT {1} FROM {2}", renumbered, columns, table).c_str());
            database.Run(("DROP TABLE " + table).c_str());
            database.Run(("ALTER TABLE " + renumbered + " RENAME TO " + table).c_str());
        });
        engine::Log::Info("The cloud's table {} now numbers its rows after every earlier one.", table);
    }
}

Database Open(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Database database(file, Database::Access::ReadWrite);
    KeepNumbersRising(database);
    for (const std::string& statement : SchemaStatements(Dialect::Sqlite))
        database.Run(statement.c_str());
    return database;
}

Database OpenOrStartAfresh(const std::filesystem::path& file) {
    try {
        return Open(file);
    } catch (const engine::DatabaseError& error) {
        if (!error.IsDamage())
            throw;
        engine::Log::Error("The cloud database is damaged ({}). It is kept as {} and a new one is started.",
                           error.what(), Database::MoveAside(file).string());
        return Open(file);
    }
}

// Several games on one machine may share the file: SQLite's write-ahead log lets them read while one writes, and a
// writer that finds the file locked waits for its turn (the database's busy timeout) before failing the call.
//
// Within one process the threads that answer calls read at once, each on a connection of its own, and write one after
// another on the writer's connection: a writer waiting for another here waits on a lock, which lets it in as soon as
// the other is done, rather than on SQLite's timer. The journal is copied into the file on a thread of its own, so no
// commit waits for the disk; a commit is in the journal before its call is answered, which a kill does not undo.
class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& file)
        : m_writer(OpenOrStartAfresh(file)),
          m_readers([file] { return std::make_unique<Database>(file, Database::Access::ReadWrite); }, MostReaders) {
        m_writer.CheckpointInTheBackground();
    }

    std::vector<Row> Run(std::string_view sql, const std::vector<Value>& parameters) override {
        const std::string statement(sql);
        if (m_writing == std::this_thread::get_id())
            return m_writer.Run(statement.c_str(), parameters);
        const auto reader = m_readers.Take();
        return reader->Run(statement.c_str(), parameters);
    }

    void Transaction(const std::function<void()>& work, const Kind&) override {
        if (m_writing == std::this_thread::get_id())
            return work();
        const std::lock_guard lock(m_writerInUse);
        m_writing = std::this_thread::get_id();
        try {
            m_writer.Transaction(work);
        } catch (...) {
            m_writing = std::thread::id();
            throw;
        }
        m_writing = std::thread::id();
    }

private:
    static constexpr std::size_t MostReaders = 16;

    Database m_writer;
    std::mutex m_writerInUse;
    // The thread whose transaction holds the writer's connection.
    std::atomic<std::thread::id> m_writing;
    ConnectionPool<Database> m_readers;
};

} // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteStore>(file);
}

} // namespace cloud
