#include "cloud/schema.h"
#include "cloud/store.h"

#include "engine/log.h"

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

Database Open(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Database database(file, Database::Access::ReadWrite);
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
class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& file) : m_database(OpenOrStartAfresh(file)) {}

    std::vector<Row> Run(std::string_view sql, const std::vector<Value>& parameters) override {
        return m_database.Run(std::string(sql).c_str(), parameters);
    }

    void Transaction(const std::function<void()>& work) override {
        if (m_depth > 0)
            return work();
        ++m_depth;
        try {
            m_database.Transaction(work);
        } catch (...) {
            --m_depth;
            throw;
        }
        --m_depth;
    }

private:
    Database m_database;
    int m_depth = 0;
};

} // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteStore>(file);
}

} // namespace cloud
