/*
 * Runs the cloud's SQL over one connection that is opened late and then kept. Queries and
 * transactions reach it through Connection, whose first call opens the file and creates the
 * tables. If opening fails, nothing is kept, so the next call tries again.
 */
#include "host/storage/cloud_database.h"

#include "engine/log.h"

namespace host {
namespace {

// Each entry completes a CREATE TABLE IF NOT EXISTS statement, so a changed column list does not
// alter a table that a file already has.
constexpr const char* Tables[] = {
    "links (provider TEXT, player TEXT, account TEXT, PRIMARY KEY (provider, player))",
    "documents (account TEXT, collection TEXT, json TEXT, PRIMARY KEY (account, collection))",
    "saves (account TEXT, part TEXT, data BLOB, meta TEXT, PRIMARY KEY (account, part))",
    "achievements (account TEXT, id TEXT, steps INTEGER, PRIMARY KEY (account, id))",
    "scores (account TEXT, board TEXT, score INTEGER, PRIMARY KEY (account, board))",
};

Database Open(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    Database database(file, Database::Access::ReadWrite);
    for (const char* table : Tables)
        database.Run((std::string("CREATE TABLE IF NOT EXISTS ") + table).c_str());
    return database;
}

} // namespace

std::vector<Database::Row> CloudDatabase::Run(const char* sql, const std::vector<Database::Value>& parameters) {
    return Connection().Run(sql, parameters);
}

std::optional<std::string> CloudDatabase::FindText(const char* sql, const std::vector<Database::Value>& parameters) {
    const auto rows = Run(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(rows.front().Text(0));
}

void CloudDatabase::Transaction(const std::function<void()>& work) {
    Connection().Transaction(work);
}

Database& CloudDatabase::Connection() {
    if (m_database)
        return *m_database;
    try {
        return m_database.emplace(Open(m_file));
    } catch (const DatabaseError& error) {
        // Only damage justifies setting the file aside; after any other error it stays in place
        // and the caller gets the error.
        if (!error.IsDamage())
            throw;
        // The move happens in this call's arguments: without it the second Open would meet the
        // damaged file again.
        engine::Log::Error("The cloud database is damaged ({}). It is kept as {} and a new one is started.",
                           error.what(), Database::MoveAside(m_file).string());
        return m_database.emplace(Open(m_file));
    }
}

} // namespace host
