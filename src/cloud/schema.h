#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cloud {

enum class Dialect { Sqlite, Postgres };

// The statements that create whatever tables are missing. The first five are the tables of the cloud file from before
// the service, kept as they were so that an existing cloud folder goes on working.
std::vector<std::string> SchemaStatements(Dialect dialect);

// The columns (a table and a column's definition) that tables gained after they were first made. PostgreSQL's schema
// statements add them where they are missing; SQLite, which cannot say so in one statement, adds them itself.
std::vector<std::pair<std::string, std::string>> AddedColumns();

// Every table of the schema.
std::vector<std::string> TableNames();
// The tables whose rows are numbered in the order they are added, such as the pushes.
std::vector<std::string> NumberedTables();
// The statement that creates the schema's table `name` under the name `as`.
std::string CreateTableStatement(Dialect dialect, std::string_view name, std::string_view as);

} // namespace cloud
