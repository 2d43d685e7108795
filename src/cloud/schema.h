#pragma once

#include <string>
#include <vector>

namespace cloud {

enum class Dialect { Sqlite, Postgres };

// The statements that create whatever tables are missing. The first five are the tables of the cloud file from before
// the service, kept as they were so that an existing cloud folder goes on working.
std::vector<std::string> SchemaStatements(Dialect dialect);

} // namespace cloud
