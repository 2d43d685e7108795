/*
 * Carries out the operator's commands as SQL on the store, throwing before anything is written
 * when the input will not do. Sending a mail and banning a player each write their rows and queue
 * their pushes in one transaction, and announce the change only after it has committed, so that
 * whoever hears of it finds the rows there. Players are named by tag in the commands but by
 * account in the rows, so a tag is looked up first.
 */
#include "cloud/operator.h"

#include "cloud/operations.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"

#include <fmt/format.h>

using engine::Json;

namespace cloud::operators {
namespace {

std::string AccountOfTag(Store& store, const std::string& tag) {
    const auto account = store.FindText("SELECT account FROM players WHERE tag = ?", {engine::ToUpper(tag)});
    if (!account)
        throw std::runtime_error(fmt::format("No player has the tag {}.", tag));
    return *account;
}

// Gives 0 for what never lapses, else a moment in Unix milliseconds: 2 days gives now +
// 172,800,000.
std::int64_t Expiry(int days, std::int64_t now) {
    if (days < 0)
        throw std::runtime_error("A number of days cannot be negative.");
    return days == 0 ? 0 : now + days * MillisecondsPerDay;
}

void CheckRewards(const std::string& rewards, bool mayBeEmpty) {
    if ((rewards.empty() && !mayBeEmpty) || (!rewards.empty() && !IsRewardText(rewards)))
        throw std::runtime_error(
            fmt::format("\"{}\" is not a list of rewards such as gems,50;Dreamflower_1,2.", rewards));
}

} // namespace

// "gems,50;Dreamflower_1,2" splits into two pieces, each a name and a count, and passes; "gems"
// fails for want of a count and "gems,0" for a count below 1. One bad piece fails the whole text,
// as does a bar or a colon anywhere.
bool IsRewardText(const std::string& text) {
    if (text.empty() || engine::Contains(text, '|') || engine::Contains(text, ':'))
        return false;
    for (const std::string& piece : engine::Split(text, ';')) {
        const std::vector<std::string> parts = engine::Split(piece, ',');
        const auto count = parts.size() == 2 ? engine::TryParseInt(parts[1]) : std::nullopt;
        if (parts.size() != 2 || engine::IsBlank(parts[0]) || !count || *count < 1)
            return false;
    }
    return true;
}

std::int64_t SendMail(Store& store, const Mail& mail, std::int64_t now) {
    if (mail.title.empty())
        throw std::runtime_error("A mail needs a title.");
    CheckRewards(mail.rewards, true);
    std::int64_t id = 0;
    // The store may run this work again after a conflict, so `id` is set inside it and the caller
    // gets the number that was committed.
    store.Transaction([&] {
        const Value to = mail.to.empty() ? Value() : Value(AccountOfTag(store, mail.to));
        const std::string attachments = mail.rewards.empty() ? "" : Json::Object({{"rewards", mail.rewards}}).Dump();
        id = store
                 .Run("INSERT INTO mails (account, sender, title, content, attachments, created, expires)"
                      " VALUES (?, 'operator', ?, ?, ?, ?, ?) RETURNING id",
                      {to, mail.title, mail.content, attachments, now, Expiry(mail.days, now)})
                 .at(0)
                 .Integer(0);
        // A mail to everyone is one row with a null account, pushed only to unbanned players seen
        // in the last 7 days. A mail to one player is pushed however long they have been away.
        const std::vector<Row> recipients =
            mail.to.empty() ? store.Run("SELECT account FROM players WHERE banned = 0 AND seen >= ?",
                                        {now - 7 * MillisecondsPerDay})
                            : store.Run("SELECT account FROM players WHERE account = ?", {to});
        for (const Row& row : recipients)
            QueuePush(store, row.Text(0), "mail", Json::Object({{"type", "new_mail"}, {"id", id}}), now);
    });
    store.Announce();
    return id;
}

void AddCode(Store& store, const Code& code, std::int64_t now) {
    // " Spring " becomes "spring", so codes that differ only in case or outer spaces count as the
    // same one.
    const std::string name = engine::ToLower(engine::Trim(code.code));
    if (name.empty() || name.size() > 64)
        throw std::runtime_error("A code has 1 to 64 characters.");
    CheckRewards(code.rewards, false);
    if (code.uses < -1 || code.uses == 0)
        throw std::runtime_error("A code may be used by a number of players above 0, or -1 for any number.");
    if (store.FindInteger("SELECT 1 FROM codes WHERE code = ?", {name}))
        throw std::runtime_error(fmt::format("The code {} exists already.", name));
    store.Run("INSERT INTO codes VALUES (?, ?, ?, ?)",
              {name, code.rewards, std::int64_t{code.uses}, Expiry(code.days, now)});
}

void Ban(Store& store, const std::string& tag, const std::string& reason, std::int64_t now) {
    store.Transaction([&] {
        const std::string account = AccountOfTag(store, tag);
        store.Run("UPDATE players SET banned = 1 WHERE account = ?", {account});
        QueuePush(store, account, "account_banned", Json::Object({{"type", "account_banned"}, {"reason", reason}}),
                  now);
        // Comes before the events are added, so that their numbers follow the order of commits: a
        // reader who has seen 8 will not have 7 turn up afterwards.
        store.KeepNumbersInCommitOrder();
        for (const Row& row : store.Run("SELECT seq, room, message FROM chat WHERE speaker = ?", {account})) {
            // A stored message that does not parse becomes an empty object, so its removal is
            // still told, by id and path. The id is padded to 16 digits: 42 becomes
            // 0000000000000042.
            Json message = Json::TryParse(row.Text(2)).value_or(Json::Object());
            message.Set("_id", fmt::format("{:016}", row.Integer(0)))
                .Set("path", engine::SplitN(row.Text(1), '/', 2).back());
            store.Run(
                "INSERT INTO chat_events (room, event, message, created) VALUES (?, 'onChatMessageRemoved', ?, ?)",
                {row.Text(1), message.Dump(), now});
        }
        store.Run("DELETE FROM chat WHERE speaker = ?", {account});
    });
    store.Announce();
}

// Lifts the ban alone: the chat messages that Ban deleted do not come back.
void Pardon(Store& store, const std::string& tag) {
    store.Run("UPDATE players SET banned = 0 WHERE account = ?", {AccountOfTag(store, tag)});
}

std::vector<std::string> ListMails(Store& store) {
    std::vector<std::string> lines;
    const char* query =
        "SELECT id, coalesce((SELECT tag FROM players WHERE account = mails.account), 'everyone'),"
        " title, attachments, (SELECT count(*) FROM mail_claims WHERE mail = id) FROM mails ORDER BY id";
    for (const Row& row : store.Run(query)) {
        lines.push_back(fmt::format("{}\tto {}\t{}\t{}\tclaimed {} times", row.Integer(0), row.Text(1), row.Text(2),
                                    Json::TryParse(row.Text(3)).value_or(Json())["rewards"].AsString("no rewards"),
                                    row.Integer(4)));
    }
    return lines;
}

std::vector<std::string> ListCodes(Store& store) {
    std::vector<std::string> lines;
    // A bare `code` in the subquery means the claim's own column; the outer one needs its table's
    // name, or every claim would be counted for each code.
    const char* query = "SELECT code, rewards, uses_left, (SELECT count(*) FROM code_claims WHERE code = codes.code)"
                        " FROM codes ORDER BY code";
    for (const Row& row : store.Run(query)) {
        const std::int64_t left = row.Integer(2);
        lines.push_back(fmt::format("{}\t{}\t{} left\tredeemed {} times", row.Text(0), row.Text(1),
                                    left < 0 ? std::string("any number") : std::to_string(left), row.Integer(3)));
    }
    return lines;
}

} // namespace cloud::operators
