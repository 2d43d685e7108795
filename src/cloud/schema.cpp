#include "cloud/schema.h"

#include "engine/values/strings.h"

#include <fmt/format.h>

#include <stdexcept>

namespace cloud {
namespace {

// `{serial}` is a key that numbers the rows in the order they are added, `{blob}` a column of bytes.
constexpr const char* Tables[] = {
    "links (provider TEXT, player TEXT, account TEXT, PRIMARY KEY (provider, player))",
    "documents (account TEXT, collection TEXT, json TEXT, PRIMARY KEY (account, collection))",
    "saves (account TEXT, part TEXT, data {blob}, meta TEXT, PRIMARY KEY (account, part))",
    "achievements (account TEXT, id TEXT, steps BIGINT, PRIMARY KEY (account, id))",
    "scores (account TEXT, board TEXT, score BIGINT, PRIMARY KEY (account, board))",

    "credentials (account TEXT, secret TEXT, PRIMARY KEY (account, secret))",
    // A session's device is the digest of the secret that signed it in.
    "sessions (token TEXT PRIMARY KEY, account TEXT, issued BIGINT, device TEXT)",
    ("players (account TEXT PRIMARY KEY, tag TEXT UNIQUE, name TEXT, avatar TEXT, power BIGINT, star BIGINT,"
     " seen BIGINT, banned BIGINT DEFAULT 0, invites BIGINT DEFAULT 0, next_invite BIGINT DEFAULT 0,"
     " referrer TEXT, referrals BIGINT DEFAULT 0)"),
    "friends (account TEXT, friend TEXT, since BIGINT, PRIMARY KEY (account, friend))",
    "friend_mail (id {serial}, recipient TEXT, sender TEXT, kind TEXT, ticks BIGINT)",
    "gifts_sent (sender TEXT, recipient TEXT, day BIGINT, PRIMARY KEY (sender, recipient, day))",
    "chat (seq {serial}, room TEXT, speaker TEXT, type TEXT, sent BIGINT, message TEXT)",
    "chat_events (seq {serial}, room TEXT, event TEXT, message TEXT, created BIGINT)",
    // The id that a game gave a message it sent, so that the message sent again is not said twice.
    "chat_sends (speaker TEXT, send_id TEXT, seq BIGINT, sent BIGINT, PRIMARY KEY (speaker, send_id))",
    // A push for one device of the account names it; one for all of them names none.
    "pushes (seq {serial}, account TEXT, text TEXT, created BIGINT, device TEXT)",
    ("mails (id {serial}, account TEXT, sender TEXT, title TEXT, content TEXT, attachments TEXT, created BIGINT,"
     " expires BIGINT)"),
    "mail_claims (mail BIGINT, account TEXT, PRIMARY KEY (mail, account))",
    "codes (code TEXT PRIMARY KEY, rewards TEXT, uses_left BIGINT, expires BIGINT)",
    "code_claims (code TEXT, account TEXT, PRIMARY KEY (code, account))",
};

// Besides the lookups by player, the old rows that calls clear away as they go are found by their time or day.
constexpr const char* Indexes[] = {
    "friend_mail_by_recipient ON friend_mail (recipient, sender)",
    "friend_mail_by_sender ON friend_mail (sender, recipient)",
    "gifts_sent_by_day ON gifts_sent (day)",
    "chat_by_room ON chat (room, seq)",
    "chat_by_speaker ON chat (speaker, sent)",
    "chat_events_by_seq ON chat_events (room, seq)",
    "chat_events_by_time ON chat_events (created)",
    "chat_sends_by_time ON chat_sends (sent)",
    "pushes_by_account ON pushes (account, seq)",
    "pushes_by_time ON pushes (created)",
    "players_by_seen ON players (seen)",
};

// Columns that tables gained after they were first made, which a store made before them is given as it opens.
constexpr std::pair<std::string_view, std::string_view> ColumnsAdded[] = {
    {"sessions", "device TEXT"},
    {"pushes", "device TEXT"},
};

std::string_view NameOf(std::string_view table) {
    return table.substr(0, table.find(' '));
}

std::string Definition(Dialect dialect, std::string_view table) {
    const bool sqlite = dialect == Dialect::Sqlite;
    const std::string text = engine::Replace(std::string(table), "{serial}",
                                             sqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "BIGSERIAL PRIMARY KEY");
    return engine::Replace(text, "{blob}", sqlite ? "BLOB" : "BYTEA");
}

} // namespace

std::vector<std::string> SchemaStatements(Dialect dialect) {
    std::vector<std::string> statements;
    for (const char* table : Tables)
        statements.push_back("CREATE TABLE IF NOT EXISTS " + Definition(dialect, table));
    if (dialect == Dialect::Postgres) {
        for (const auto& [table, column] : ColumnsAdded)
            statements.push_back(fmt::format("ALTER TABLE {} ADD COLUMN IF NOT EXISTS {}", table, column));
    }
    for (const char* index : Indexes)
        statements.push_back(std::string("CREATE INDEX IF NOT EXISTS ") + index);
    return statements;
}

std::vector<std::pair<std::string, std::string>> AddedColumns() {
    std::vector<std::pair<std::string, std::string>> columns;
    for (const auto& [table, column] : ColumnsAdded)
        columns.emplace_back(table, column);
    return columns;
}

std::vector<std::string> TableNames() {
    std::vector<std::string> names;
    for (std::string_view table : Tables)
        names.emplace_back(NameOf(table));
    return names;
}

std::vector<std::string> NumberedTables() {
    std::vector<std::string> names;
    for (std::string_view table : Tables) {
        if (table.find("{serial}") != std::string_view::npos)
            names.emplace_back(NameOf(table));
    }
    return names;
}

std::string CreateTableStatement(Dialect dialect, std::string_view name, std::string_view as) {
    for (std::string_view table : Tables) {
        if (NameOf(table) == name)
            return "CREATE TABLE " + std::string(as) + Definition(dialect, table).substr(name.size());
    }
    throw std::invalid_argument(fmt::format("the cloud has no table {}", name));
}

} // namespace cloud
