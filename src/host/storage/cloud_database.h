#pragma once

#include "engine/storage/database.h"

#include <optional>

namespace host {

using engine::Database;
using engine::DatabaseError;

// The database that plays the cloud: accounts and what they own. Several games may have it open at once. It is opened
// on first use, so a cloud that is out of order fails its calls and not the start of the game.
class CloudDatabase {
public:
    explicit CloudDatabase(std::filesystem::path file) : m_file(std::move(file)) {}

    std::vector<Database::Row> Run(const char* sql, const std::vector<Database::Value>& parameters = {});
    // The text in the first column of the first row, if there is a row.
    std::optional<std::string> FindText(const char* sql, const std::vector<Database::Value>& parameters);
    void Transaction(const std::function<void()>& work);

private:
    Database& Connection();

    std::filesystem::path m_file;
    std::optional<Database> m_database;
};

} // namespace host
