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
    // What a transaction does, the same for the same work.
    struct Kind {
        // So that a store may learn what each kind needs before it starts.
        std::string_view name;
        // Whether the work checks what another transaction could change before it commits (a count, a limit, a
        // claim), and so must run as if alone. Work that only takes what is its own needs no more than to see what
        // was committed.
        bool checks = true;
    };

    // Everything that `work` writes is stored, or nothing is. Nested calls join the outer one. Any thread may call
    // either; each thread's transaction is its own.
    virtual void Transaction(const std::function<void()>& work, const Kind& kind) = 0;
    void Transaction(const std::function<void()>& work) { Transaction(work, Kind{}); }

    // From here to its end, the transaction in hand is the only one adding rows to the tables that listeners read in
    // the order of their numbers (the rooms and their news, or with `owner` a player's pushes, which only that player
    // reads): a reader that goes on from the highest number it has seen then passes no row still to be committed.
    // Only a store whose transactions write side by side needs to do anything.
    virtual void KeepNumbersInCommitOrder(std::string_view owner = {}) { (void)owner; }

    // A write that no check reads, such as when a player was last seen. A store whose transactions run side by side
    // makes it once the transaction in hand has committed, and not at all if it does not, so that it does not set
    // that transaction against every other that reads what it writes; nor need it outlast a crash of the database.
    virtual void WriteAfterwards(std::string_view sql, const std::vector<Value>& parameters) { Run(sql, parameters); }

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
// one started. Throws when the file cannot be opened at all. Each connection keeps up to `pageCacheKibibytes` of the
// file's pages in memory, or SQLite's usual amount for 0: a cloud within a game, which answers one player, keeps few.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file, int pageCacheKibibytes = 0);

// A PostgreSQL database given by a libpq connection string, which several servers may share.
std::unique_ptr<Store> OpenPostgresStore(const std::string& connection);

} // namespace cloud
