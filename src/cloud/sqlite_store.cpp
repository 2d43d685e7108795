#include "cloud/connection_pool.h"
#include "cloud/schema.h"
#include "cloud/store.h"

#include "engine/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <iterator>
#include <mutex>
#include <set>
#include <stdexcept>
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

bool HasColumn(Database& database, const std::string& table, std::string_view column) {
    const auto columns = database.Run(("PRAGMA table_info(" + table + ")").c_str());
    return std::ranges::any_of(columns, [&](const auto& row) { return row.Text(1) == column; });
}

// A file from before a table gained a column is given it, empty in the rows that it holds.
void AddMissingColumns(Database& database) {
    for (const auto& [table, definition] : AddedColumns()) {
        const std::string column = definition.substr(0, definition.find(' '));
        if (HasColumn(database, table, column))
            continue;
        database.Transaction([&] {
            // Another game on the file may have done it meanwhile.
            if (!HasColumn(database, table, column))
                database.Run(fmt::format("ALTER TABLE {} ADD COLUMN {}", table, definition).c_str());
        });
    }
}

Database Open(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Database database(file, Database::Access::ReadWrite);
    KeepNumbersRising(database);
    for (const std::string& statement : SchemaStatements(Dialect::Sqlite))
        database.Run(statement.c_str());
    AddMissingColumns(database);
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

// Whether a statement writes, by its first word; the service's statements begin with what they do.
bool Writes(std::string_view sql) {
    const auto start = sql.find_first_not_of(" \n\t(");
    const std::string_view word = start == std::string_view::npos ? std::string_view() : sql.substr(start, 7);
    for (const std::string_view writing : {"INSERT", "UPDATE", "DELETE", "REPLACE", "CREATE", "DROP", "ALTER"}) {
        if (word.size() >= writing.size() &&
            std::ranges::equal(word.substr(0, writing.size()), writing,
                               [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; }))
            return true;
    }
    return false;
}

// Thrown by a write within a transaction that was begun as one that only reads, which then starts again as a writer.
struct NeedsTheWriter {};

// Several games on one machine may share the file: SQLite's write-ahead log lets them read while one writes, and a
// writer that finds the file locked waits for its turn (the database's busy timeout) before failing the call.
//
// Within one process the threads that answer calls read at once, each on a connection of its own, and write one after
// another on the writer's connection: a writer waiting for another here waits on a lock, which lets it in as soon as
// the other is done, rather than on SQLite's timer. A kind of transaction that wrote nothing the last time reads on a
// connection of its own too, and starts again as a writer if it finds that it has to write. The writes that no check
// reads wait for the next writer. The journal is copied into the file on a thread of its own, so no commit waits for
// the disk; a commit is in the journal before its call is answered, which a kill does not undo.
class SqliteStore final : public Store {
public:
    SqliteStore(const std::filesystem::path& file, int pageCacheKibibytes)
        : m_writer(OpenOrStartAfresh(file)),
          m_readers(
              [file, pageCacheKibibytes] {
                  auto reader = std::make_unique<Database>(file, Database::Access::ReadWrite);
                  if (pageCacheKibibytes > 0)
                      reader->LimitPageCache(pageCacheKibibytes);
                  return reader;
              },
              MostReaders) {
        if (pageCacheKibibytes > 0)
            m_writer.LimitPageCache(pageCacheKibibytes);
        m_writer.CheckpointInTheBackground();
    }

    ~SqliteStore() override {
        try {
            Write([] {}, {});
        } catch (const std::exception& error) {
            engine::Log::Warning("The cloud's last writes after its calls were lost: {}", error.what());
        }
    }

    std::vector<Row> Run(std::string_view sql, const std::vector<Value>& parameters) override {
        const std::string statement(sql);
        if (m_writing == std::this_thread::get_id()) {
            m_wrote |= Writes(sql);
            return m_writer.Run(statement.c_str(), parameters);
        }
        if (Database* reading = ReadingHere()) {
            if (Writes(sql))
                throw NeedsTheWriter{};
            return reading->Run(statement.c_str(), parameters);
        }
        if (Writes(sql)) {
            std::vector<Row> rows;
            Write([&] { rows = m_writer.Run(statement.c_str(), parameters); }, {});
            return rows;
        }
        const auto reader = m_readers.Take();
        return reader->Run(statement.c_str(), parameters);
    }

    void Transaction(const std::function<void()>& work, const Kind& kind) override {
        if (m_writing == std::this_thread::get_id() || ReadingHere())
            return work();
        if (!kind.name.empty() && ReadsOnly(kind.name)) {
            try {
                return Read(work);
            } catch (const NeedsTheWriter&) {
                Learn(kind.name, false);
            }
        }
        Write(work, kind.name);
    }

    void WriteAfterwards(std::string_view sql, const std::vector<Value>& parameters) override {
        // Within a writer's transaction it is written there, and does not make the work a writer's.
        if (m_writing == std::this_thread::get_id())
            return (void)m_writer.Run(std::string(sql).c_str(), parameters);
        for (auto& [store, reading] : t_reading) {
            if (store == this) {
                reading.afterwards.emplace_back(std::string(sql), parameters);
                return;
            }
        }
        Run(sql, parameters);
    }

private:
    using Afterwards = std::vector<std::pair<std::string, std::vector<Value>>>;

    // A transaction that reads, on this thread, and what it leaves for a writer.
    struct Reading {
        Database* reader;
        Afterwards afterwards;
    };

    static constexpr std::size_t MostReaders = 16;
    static constexpr std::size_t MostKinds = 256;
    static constexpr std::size_t MostWaitingWrites = 256;

    void Read(const std::function<void()>& work) {
        const auto reader = m_readers.Take();
        t_reading.emplace_back(this, Reading{&*reader, {}});
        const auto leave = [this] {
            std::erase_if(t_reading, [this](const auto& entry) { return entry.first == this; });
        };
        try {
            reader->Run("BEGIN");
            work();
            reader->Run("COMMIT");
            // What waits for a writer waits only once the work stands.
            Afterwards& afterwards = ReadingEntry().afterwards;
            const std::lock_guard lock(m_afterwardsInUse);
            std::ranges::move(afterwards, std::back_inserter(m_afterwards));
        } catch (...) {
            try {
                reader->Run("ROLLBACK");
            } catch (const std::exception&) {
                // SQLite has rolled it back already.
            }
            leave();
            throw;
        }
        leave();
        bool many = false;
        {
            const std::lock_guard lock(m_afterwardsInUse);
            many = m_afterwards.size() >= MostWaitingWrites;
        }
        if (many)
            Write([] {}, {});
    }

    void Write(const std::function<void()>& work, std::string_view kind) {
        const std::lock_guard lock(m_writerInUse);
        m_writing = std::this_thread::get_id();
        m_wrote = false;
        Afterwards afterwards;
        bool workWrote = false;
        try {
            m_writer.Transaction([&] {
                // What waited comes first, being older.
                {
                    const std::lock_guard taking(m_afterwardsInUse);
                    afterwards = std::exchange(m_afterwards, {});
                }
                if (!afterwards.empty())
                    WriteWithin(afterwards);
                work();
                workWrote = m_wrote;
            });
        } catch (...) {
            m_writing = std::thread::id();
            // Nothing was committed: they wait for the next writer.
            const std::lock_guard giving(m_afterwardsInUse);
            m_afterwards.insert(m_afterwards.begin(), afterwards.begin(), afterwards.end());
            throw;
        }
        m_writing = std::thread::id();
        if (!kind.empty())
            Learn(kind, !workWrote);
    }

    // The writes that waited for a writer, within its transaction; if they fail, they alone are undone and dropped.
    void WriteWithin(const Afterwards& afterwards) {
        m_writer.Run("SAVEPOINT afterwards");
        try {
            for (const auto& [sql, parameters] : afterwards)
                m_writer.Run(sql.c_str(), parameters);
        } catch (const std::exception& error) {
            engine::Log::Warning("The cloud's {} writes after its calls were lost: {}", afterwards.size(),
                                 error.what());
            m_writer.Run("ROLLBACK TO afterwards");
        }
        m_writer.Run("RELEASE afterwards");
    }

    bool ReadsOnly(std::string_view kind) {
        const std::lock_guard lock(m_kindsInUse);
        return m_readingKinds.contains(kind);
    }

    void Learn(std::string_view kind, bool readsOnly) {
        const std::lock_guard lock(m_kindsInUse);
        if (!readsOnly)
            m_readingKinds.erase(std::string(kind));
        else if (m_readingKinds.size() < MostKinds)
            m_readingKinds.emplace(kind);
    }

    Reading& ReadingEntry() const {
        for (auto& [store, reading] : t_reading) {
            if (store == this)
                return reading;
        }
        throw std::logic_error("not reading");
    }

    Database* ReadingHere() const {
        for (const auto& [store, reading] : t_reading) {
            if (store == this)
                return reading.reader;
        }
        return nullptr;
    }

    static thread_local std::vector<std::pair<const SqliteStore*, Reading>> t_reading;

    Database m_writer;
    std::mutex m_writerInUse;
    // The thread whose transaction holds the writer's connection, and whether it has written.
    std::atomic<std::thread::id> m_writing;
    bool m_wrote = false;
    ConnectionPool<Database> m_readers;
    std::mutex m_kindsInUse;
    std::set<std::string, std::less<>> m_readingKinds;
    std::mutex m_afterwardsInUse;
    Afterwards m_afterwards;
};

thread_local std::vector<std::pair<const SqliteStore*, SqliteStore::Reading>> SqliteStore::t_reading;

} // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file, int pageCacheKibibytes) {
    return std::make_unique<SqliteStore>(file, pageCacheKibibytes);
}

} // namespace cloud
