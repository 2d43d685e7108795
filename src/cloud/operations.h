#pragma once

// What the service's operations share: the call in hand, refusals, and the table that each group of operations adds
// its entries to. Only the service's own sources include it.

#include "cloud/service.h"

#include <span>
#include <stdexcept>

namespace cloud {

// Thrown to refuse a call. Whatever the call wrote is rolled back.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& why, std::string code = {})
        : std::runtime_error(why), status(status), code(std::move(code)) {}
    Status status;
    std::string code; // a name for the reason that a caller may test, when it needs one
};

[[noreturn]] inline void Refuse(Status status, const std::string& why) {
    throw Refusal(status, why);
}

// One call being answered.
struct Call {
    Service& service;
    Store& store;
    std::int64_t now;    // Unix milliseconds, fixed for the whole call
    std::string account; // empty for the calls that need none
    const engine::Json& body;
    // The device of the caller's session: the digest of the secret that signed it in, or empty.
    std::string device = {};

    std::int64_t Day() const { return now / MillisecondsPerDay; }
    std::int64_t NextDayInSeconds() const { return ((Day() + 1) * MillisecondsPerDay - now + 999) / 1000; }

    // A member that must be a text of at most `maxLength` bytes (and not empty unless `mayBeEmpty`).
    std::string Text(std::string_view key, std::size_t maxLength = 256, bool mayBeEmpty = false) const;
    std::string OptionalText(std::string_view key, std::size_t maxLength = 256) const;
    std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max) const;
    const engine::Json& Object(std::string_view key) const;
};

enum class Access {
    Anyone, // signing in
    Reads,  // a signed-in player, writing nothing
    Writes, // a signed-in player, in one transaction
};

struct Operation {
    std::string_view name;
    Access access;
    std::size_t maxBytes;
    engine::Json (*handler)(Call&);
    // Turns a refusal into an answer, for calls whose callers expect one ("result" other than "ok") rather than a
    // failure. Malformed, unauthorised and too frequent calls fail all the same.
    engine::Json (*answerRefusal)(const engine::Json& body, const Refusal& refusal) = nullptr;
    // Also for a banned account, so that its game can hear of the ban.
    bool evenBanned = false;
    // Whether what it writes is news for the other servers of the store; asking for news itself is not.
    bool announces = true;
    // Whether it checks what another call could change meanwhile, and so must run as if alone (see Store::Kind).
    bool checks = true;
};

std::span<const Operation> AccountOperations();
std::span<const Operation> SocialOperations();
std::span<const Operation> ChatOperations();
std::span<const Operation> MailOperations();

// A message for one player's game, delivered the next time it asks for news: `kind` and a JSON object, as the push
// channel carries them. With a `device`, only the sessions of that device hear it and take it.
void QueuePush(Store& store, const std::string& account, std::string_view kind, const engine::Json& message,
               std::int64_t now, const std::string& device = {});

// Tells the call in hand that a room has news, for the players waiting to hear it.
void NoteRoomNews();

// Clears away the rows that have had their day: sessions, the rooms' old news, old pushes and the gifts of days gone
// by. Nothing reads them any longer but they would slow down what does.
void ClearAwayOldSessions(Store& store, std::int64_t now);
void ClearAwayOldNews(Store& store, std::int64_t now);
void ClearAwayOldGifts(Store& store, std::int64_t now);

// What a claim pays the caller, as a push of kind "reward_claimed" that names the claim by `claimId`: "mail:7",
// "code:spring", "gift:12", "help:<message id>:<helps claimed so far>". The push stays until the game says that a whole
// save holds what it paid, so a game killed meanwhile is paid after its restart, once. `reward` holds what it pays:
// "rewards" in the reward text form, "gift" (the friend who gave it) or "helps" (how many). The push is for the
// claiming device alone: another device of the account keeps its own note of the claims it paid, and would pay it
// again.
void QueueReward(Call& call, const std::string& claimId, const engine::Json& reward);

// The text of a player's push, with the bar escaped: the channel splits a push at every bar.
std::string PushText(std::string_view kind, const engine::Json& message);

} // namespace cloud
