#pragma once

#include "engine/storage/database.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cloud {

using Value = engine::Database::Value;
using Row = engine::Database::Row;
using Blob = engine::Database::Blob;

// Where the cloud keeps everything. The statements are written in the SQL that SQLite and PostgreSQL share, with a `?`
// for each parameter, so that the service above never asks which one it has.
class Store {
public:
    virtual ~Store() = default;

    virtual std::vector<Row> Run(std::string_view sql, const std::vector<Value>& parameters = {}) = 0;
    // Everything that `work` writes is stored, or nothing is. Nested calls join the outer one.
    virtual void Transaction(const std::function<void()>& work) = 0;

    // Tells the other processes that share this store that something they may be waiting for was written.
    virtual void Announce() {}
    // Waits up to `milliseconds` for an announcement of another process; false when none came. A store that has no
    // way to hear one returns false at once, and its listeners look again on a timer.
    virtual bool AwaitAnnouncement(int milliseconds) { return (void)milliseconds, false; }
    // Whether announcements reach this store at all; a listener of one that has none looks again on a timer.
    virtual bool HearsAnnouncements() const { return false; }

    // The first column of the first row, if there is a row.
    std::optional<std::string> FindText(std::string_view sql, const std::vector<Value>& parameters = {});
    std::optional<std::int64_t> FindInteger(std::string_view sql, const std::vector<Value>& parameters = {});
};

// The cloud folder's own file, shared safely by several games on one machine. A damaged file is kept aside and a new
// one started. Throws when the file cannot be opened at all.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file);

// A PostgreSQL database given by a libpq connection string, which several servers may share.
std::unique_ptr<Store> OpenPostgresStore(const std::string& connection);

} // namespace cloud
