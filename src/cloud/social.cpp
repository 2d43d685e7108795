// The friends' cloud functions: profiles and tags, requests, friendships, gifts, invites, referrers and camp visits.

#include "cloud/social.h"

#include "cloud/checks.h"
#include "cloud/ids.h"
#include "engine/values/date_time.h"
#include "engine/values/strings.h"

#include <algorithm>

using engine::Json;

namespace cloud {
namespace {

constexpr int GiftsPerDay = 5;
constexpr int Suggestions = 10;
// How lately, in days, a player must have been seen to be suggested as a friend.
constexpr std::int64_t ActiveDays = 14;
constexpr std::int64_t SuggestionRefreshSeconds = 60;
// Power and star are reported by the game; a greater value is stored as this one.
constexpr std::int64_t MaxStat = 1'000'000'000;
// A player names one referrer ever, so the claim of its reward needs no number.
constexpr const char* ReferrerClaim = "referrer";
// The only document of another player that anyone may read: what their camp looks like, for a visit.
constexpr std::string_view CampCollection = "camp";

// The times in friend_mail are in the engine's ticks, unlike the other times written here, which
// are Unix milliseconds.
std::int64_t Ticks(std::int64_t unixMilliseconds) {
    return engine::DateTime::UnixEpochTicks + unixMilliseconds * engine::TimeSpan::TicksPerMillisecond;
}

// One direction is enough to ask for, since BecomeFriends writes a row each way and DeleteFriend
// removes both.
bool AreFriends(Store& store, const std::string& a, const std::string& b) {
    return store.FindInteger("SELECT 1 FROM friends WHERE account = ? AND friend = ?", {a, b}).has_value();
}

// The direction matters: this finds what `from` asked of `to`, not the reverse. Gifts lie in the
// same table, hence the kind.
bool HasRequest(Store& store, const std::string& from, const std::string& to) {
    return store
        .FindInteger("SELECT 1 FROM friend_mail WHERE sender = ? AND recipient = ? AND kind = 'invite'", {from, to})
        .has_value();
}

// The player named by "friend_uid": an existing, unbanned player other than the caller.
std::string OtherPlayer(const FunctionCall& function) {
    std::string other = function.Text("friend_uid", 64);
    if (other == function.call.account)
        Refuse(Status::Conflict, "that is you");
    // An account without a player row counts as banned, so both get the same refusal and the
    // answer does not tell which it was.
    if (function.call.store.FindInteger("SELECT banned FROM players WHERE account = ?", {other}).value_or(1) != 0)
        Refuse(Status::NotFound, "no such player");
    return other;
}

// Looks only for the friendship, so an account that does not exist is refused like any stranger.
std::string Friend(const FunctionCall& function) {
    std::string other = function.Text("friend_uid", 64);
    if (!AreFriends(function.call.store, function.call.account, other))
        Refuse(Status::Forbidden, "not a friend");
    return other;
}

// The "uid" in the message is the caller, whom the news is about, not the account that receives
// it. It names no device, so it is for all of that account's devices.
void Notify(Call& call, const std::string& account, std::string_view type) {
    QueuePush(call.store, account, "social", Json::Object({{"type", type}, {"uid", call.account}}), call.now);
}

void BecomeFriends(Call& call, const std::string& other) {
    // Requests in both directions go, so that none is left waiting between two friends. Gifts
    // stay, as only the kind 'invite' is deleted.
    call.store.Run("DELETE FROM friend_mail WHERE kind = 'invite' AND ((sender = ? AND recipient = ?) OR "
                   "(sender = ? AND recipient = ?))",
                   {call.account, other, other, call.account});
    // A row that is there already keeps its `since`, and with it its place in the friend list.
    for (const auto& [a, b] : {std::pair{call.account, other}, std::pair{other, call.account}})
        call.store.Run("INSERT INTO friends VALUES (?, ?, ?) ON CONFLICT DO NOTHING", {a, b, call.now});
    // Only the other player is told; the caller learns it from the answer.
    Notify(call, other, "friend_accepted");
}

std::int64_t InviteWaitSeconds(Call& call) {
    const std::int64_t next =
        call.store.FindInteger("SELECT next_invite FROM players WHERE account = ?", {call.account}).value_or(0);
    // Rounds up, so that 0 means that the wait is truly over, as ConfirmInvite takes it to: 1 ms
    // left gives 1000 / 1000 = 1, 1,001 ms give 2, and a time already past gives 0.
    return std::max<std::int64_t>(0, (next - call.now + 999) / 1000);
}

std::int64_t InviteCount(Call& call) {
    return call.store.FindInteger("SELECT invites FROM players WHERE account = ?", {call.account}).value_or(0);
}

std::string TagOf(Store& store, const std::string& account) {
    return store.FindText("SELECT tag FROM players WHERE account = ?", {account}).value_or("");
}

// "name", "avatar", "power" and "star", as both "social-init" and "social-update_profile" send them. A name that the
// filter refuses is refused by the update and left as it was by the start.
void StoreProfile(FunctionCall& function, bool refuseBadName) {
    // Everything is read and checked before the first update. The name has an update of its own so
    // that a refused one can be passed over while the picture and the numbers are still stored.
    Call& call = function.call;
    // An empty or missing name is a malformed call in both functions; `refuseBadName` decides only
    // about a name that the filter turns down.
    const std::string name = function.Text("name", 128);
    const bool acceptable = IsAcceptableName(call.service.Filter(), name);
    if (!acceptable && refuseBadName)
        Refuse(Status::Forbidden, "that name is not allowed");
    const std::string avatar = PictureOrDefault(function.params["avatar"].AsString());
    const std::int64_t power = function.Integer("power", 0, MaxStat);
    const std::int64_t star = function.Integer("star", 0, MaxStat);
    if (acceptable)
        call.store.Run("UPDATE players SET name = ? WHERE account = ?", {name, call.account});
    call.store.Run("UPDATE players SET avatar = ?, power = ?, star = ? WHERE account = ?",
                   {avatar, power, star, call.account});
}

// The first column of each row must be the account, which also becomes the key of that person's
// record. Each person costs one more query.
Json People(Call& call, const std::vector<Row>& rows) {
    Json data = Json::Object();
    for (const Row& row : rows)
        data.Set(row.Text(0), PersonRecord(call.store, row.Text(0)));
    return data;
}

Json SocialInit(FunctionCall& function) {
    Call& call = function.call;
    StoreProfile(function, false);
    // Counts gifts and friend requests together, since both wait in friend_mail.
    const auto waiting = call.store.FindInteger("SELECT count(*) FROM friend_mail WHERE recipient = ?", {call.account});
    // The waiting time stands beside "data" in the answer, not inside it.
    return Ok(Json::Object({{"num", waiting.value_or(0)},
                            {"tag", TagOf(call.store, call.account)},
                            {"invite_num", InviteCount(call)}}))
        .Set("refresh_time_secs", InviteWaitSeconds(call));
}

Json UpdateProfile(FunctionCall& function) {
    StoreProfile(function, true);
    return Ok();
}

Json MyFriends(FunctionCall& function) {
    Call& call = function.call;
    // The longest friendships are read first, and the account settles ties.
    return Ok(People(
        call, call.store.Run("SELECT friend FROM friends WHERE account = ? ORDER BY since, friend", {call.account})));
}

Json FriendMessages(FunctionCall& function) {
    Call& call = function.call;
    Json data = Json::Object();
    for (const Row& row : call.store.Run(
             "SELECT id, sender, kind, ticks FROM friend_mail WHERE recipient = ? ORDER BY id", {call.account})) {
        // The record describes the sender; the numbers of their profile are dropped as the list
        // tells of messages.
        Json record = PersonRecord(call.store, row.Text(1));
        record.Remove("power");
        record.Remove("star");
        record.Set("type", row.Text(2)).Set("timestamp", row.Integer(3));
        // Keyed by the message's number, because one sender can have several messages waiting,
        // such as gifts of different days.
        data.Set(std::to_string(row.Integer(0)), record);
    }
    return Ok(data);
}

// Players seen lately who are not friends yet and have no request waiting either way.
Json RecommendFriends(FunctionCall& function) {
    Call& call = function.call;
    // A player whose row EnsurePlayer has just made has an empty name and is not suggested until a
    // profile gives one.
    const char* query = "SELECT account FROM players WHERE account <> ? AND banned = 0 AND seen >= ? AND name <> ''"
                        " AND account NOT IN (SELECT friend FROM friends WHERE account = ?)"
                        " AND account NOT IN (SELECT recipient FROM friend_mail WHERE sender = ? AND kind = 'invite')"
                        " AND account NOT IN (SELECT sender FROM friend_mail WHERE recipient = ? AND kind = 'invite')"
                        " ORDER BY seen DESC, account LIMIT ?";
    // The oldest `seen` that still counts, 14 × 86,400,000 = 1,209,600,000 ms ago.
    const std::int64_t since = call.now - ActiveDays * MillisecondsPerDay;
    // The values follow the order of the question marks: the caller, the time, the caller for each
    // of the three exclusions, then the limit.
    const auto rows = call.store.Run(
        query, {call.account, since, call.account, call.account, call.account, std::int64_t{Suggestions}});
    return Ok(People(call, rows)).Set("recommend_refresh_time_secs", SuggestionRefreshSeconds);
}

Json SearchByTag(FunctionCall& function) {
    Call& call = function.call;
    // Blanks around the tag and small letters do not matter: " ab12 " looks for AB12.
    const std::string tag = engine::ToUpper(engine::Trim(function.Text("tag", 32)));
    // A banned player's tag is answered like one that nobody has.
    const auto account = call.store.FindText("SELECT account FROM players WHERE tag = ? AND banned = 0", {tag});
    if (!account)
        Refuse(Status::NotFound, "no player has that tag");
    if (*account == call.account)
        Refuse(Status::Conflict, "that is your own tag");
    return Ok(PersonRecord(call.store, *account));
}

// Asking someone who has already asked the caller makes them friends at once.
Json InviteFriend(FunctionCall& function) {
    // There are four outcomes: already friends is refused, a request from the other side makes a
    // friendship, a first request is stored and announced, and a repeated one is answered with ok
    // but adds no row and no push.
    Call& call = function.call;
    const std::string other = OtherPlayer(function);
    if (AreFriends(call.store, call.account, other))
        Refuse(Status::Conflict, "already friends");
    // This must be asked before the caller's own request is stored, or the two players would have
    // requests waiting on each other and no friendship.
    if (HasRequest(call.store, other, call.account)) {
        BecomeFriends(call, other);
    } else if (!HasRequest(call.store, call.account, other)) {
        call.store.Run("INSERT INTO friend_mail (recipient, sender, kind, ticks) VALUES (?, ?, 'invite', ?)",
                       {other, call.account, Ticks(call.now)});
        Notify(call, other, "friend_request");
    }
    return Ok();
}

Json AcceptFriend(FunctionCall& function) {
    Call& call = function.call;
    const std::string other = function.Text("friend_uid", 64);
    // The waiting request is what lets the caller make a friendship alone; without this check
    // anyone could befriend any account by naming it.
    if (!HasRequest(call.store, other, call.account))
        Refuse(Status::NotFound, "no such request");
    BecomeFriends(call, other);
    return Ok();
}

Json DeclineFriend(FunctionCall& function) {
    Call& call = function.call;
    const std::string other = function.Text("friend_uid", 64);
    if (!HasRequest(call.store, other, call.account))
        Refuse(Status::NotFound, "no such request");
    // The asker is not told. Once the row is gone they may ask again, and RecommendFriends may
    // suggest the two to each other again.
    call.store.Run("DELETE FROM friend_mail WHERE sender = ? AND recipient = ? AND kind = 'invite'",
                   {other, call.account});
    return Ok();
}

Json DeleteFriend(FunctionCall& function) {
    Call& call = function.call;
    const std::string other = Friend(function);
    // Both rows go, so the friendship ends for both sides at once. Gifts already in the mail stay
    // and can still be accepted.
    call.store.Run("DELETE FROM friends WHERE (account = ? AND friend = ?) OR (account = ? AND friend = ?)",
                   {call.account, other, other, call.account});
    return Ok();
}

// One gift a day to each friend, and five a day in all; the day ends at 00:00 UTC.
Json SendGift(FunctionCall& function) {
    Call& call = function.call;
    const std::string other = Friend(function);
    const std::int64_t day = call.Day();
    // The table's primary key forbids a second row too, but asking first gives the player a reason
    // instead of a failed insert.
    if (call.store.FindInteger("SELECT 1 FROM gifts_sent WHERE sender = ? AND recipient = ? AND day = ?",
                               {call.account, other, day}))
        Refuse(Status::Conflict, "a gift was sent to this friend today");
    // With four gifts sent today the fifth goes through; with five the call is refused.
    if (call.store.FindInteger("SELECT count(*) FROM gifts_sent WHERE sender = ? AND day = ?", {call.account, day})
            .value_or(0) >= GiftsPerDay)
        Refuse(Status::Conflict, "no gifts are left today");
    // Kept apart from the mail, which the friend empties by accepting or declining: that must not
    // give the sender today's gift back.
    call.store.Run("INSERT INTO gifts_sent VALUES (?, ?, ?)", {call.account, other, day});
    call.store.Run("INSERT INTO friend_mail (recipient, sender, kind, ticks) VALUES (?, ?, 'gift', ?)",
                   {other, call.account, Ticks(call.now)});
    Notify(call, other, "friend_gift");
    return Ok();
}

// Takes the friend's oldest waiting gift away, so that each is accepted or declined once. Gives its number.
std::int64_t TakeGift(FunctionCall& function) {
    Call& call = function.call;
    const std::string other = function.Text("friend_uid", 64);
    // With no gift waiting, min(id) is null and the call is refused below.
    const auto gift = call.store.FindInteger(
        "SELECT min(id) FROM friend_mail WHERE sender = ? AND recipient = ? AND kind = 'gift'", {other, call.account});
    if (!gift)
        Refuse(Status::NotFound, "no gift from that player");
    call.store.Run("DELETE FROM friend_mail WHERE id = ?", {*gift});
    return *gift;
}

// The gift's reward is the game's to choose. The answer names the claim, so that the game pays it at once; the push of
// the same name pays it after a restart if the game was killed first.
Json AcceptGift(FunctionCall& function) {
    // The mail's number makes the claim unique, for numbers of friend_mail are not given out
    // again. A gift numbered 42 gives "gift:42".
    const std::string claim = "gift:" + std::to_string(TakeGift(function));
    // Runs in the same transaction as the removal of the gift, so neither is kept without the
    // other.
    QueueReward(function.call, claim, Json::Object({{"gift", function.Text("friend_uid", 64)}}));
    return Ok(Json::Object({{"claim_id", claim}}));
}

// Nothing is paid and the sender is not told; the gift still counts towards the sender's day.
Json DeclineGift(FunctionCall& function) {
    TakeGift(function);
    return Ok();
}

// A shared invite counts once a day.
Json ConfirmInvite(FunctionCall& function) {
    Call& call = function.call;
    // A confirmation that comes too early is not refused: it changes nothing and gets the present
    // count and the time left.
    if (InviteWaitSeconds(call) == 0) {
        // The next one counts from the coming midnight UTC, not 24 hours from now. On day 20,000
        // that is 20,001 × 86,400,000 = 1,728,086,400,000.
        call.store.Run("UPDATE players SET invites = invites + 1, next_invite = ? WHERE account = ?",
                       {(call.Day() + 1) * MillisecondsPerDay, call.account});
    }
    // Both values are read again after the update, so the answer shows the new count and the new
    // wait.
    return Ok(Json::Object({{"invite_num", InviteCount(call)}})).Set("refresh_time_secs", InviteWaitSeconds(call));
}

Json VisitCamp(FunctionCall& function) {
    Call& call = function.call;
    // Friendship is what opens the camp; a stranger is refused before the document is read.
    const std::string other = Friend(function);
    Json data = PersonRecord(call.store, other);
    const auto camp = call.store.FindText("SELECT json FROM documents WHERE account = ? AND collection = ?",
                                          {other, std::string(CampCollection)});
    // "camp" is always there: it is null if the friend has saved none or its text cannot be
    // parsed.
    data.Set("camp", camp ? Json::TryParse(*camp).value_or(Json()) : Json());
    return Ok(data);
}

Json ShareTag(FunctionCall& function) {
    return Ok(Json::Object({{"tag", TagOf(function.call.store, function.call.account)}}));
}

// A player names, once, the friend whose invite brought them; the friend's count of such players goes up, and their
// game hears of it through the save key that shows it. The answer names the claim of the player's reward, so that the
// game pays it at once, as a gift's does; the push of the same name, with the tag, pays it after a restart if the game
// was killed before it saved.
Json ConfirmReferrer(FunctionCall& function) {
    Call& call = function.call;
    const std::string tag = engine::ToUpper(engine::Trim(function.Text("inviter_tag", 32)));
    const auto inviter = call.store.FindText("SELECT account FROM players WHERE tag = ? AND banned = 0", {tag});
    // The caller's own tag gets the same answer as an unknown one, so nobody can be their own
    // referrer.
    if (!inviter || *inviter == call.account)
        Refuse(Status::NotFound, "no other player has that tag");
    // A null referrer reads as empty, meaning that none was named yet. This check is what keeps
    // the reward and the friend's count to one per player.
    if (!call.store.FindText("SELECT referrer FROM players WHERE account = ?", {call.account}).value_or("").empty())
        Refuse(Status::Conflict, "a referrer was named already");
    call.store.Run("UPDATE players SET referrer = ? WHERE account = ?", {*inviter, call.account});
    // Counted inside the statement, so the new number does not depend on one read earlier.
    call.store.Run("UPDATE players SET referrals = referrals + 1 WHERE account = ?", {*inviter});
    // The row is there, since the inviter was found in this table above, so the value can be taken
    // without a fallback.
    const std::int64_t count =
        call.store.FindInteger("SELECT referrals FROM players WHERE account = ?", {*inviter}).value();
    // Carries the whole count rather than "one more", so hearing it twice leaves the game with the
    // same number.
    QueuePush(call.store, *inviter, "social",
              Json::Object({{"type", "update_save_key_as_int"}, {"name", "inviteFriendsCount"}, {"value", count}}),
              call.now);
    const std::string& rewards = call.service.GetSettings().referrerRewards;
    // The push holds the reward beside the tag, where a game that pays the answer alone finds nothing more to pay.
    QueueReward(call, ReferrerClaim, Json::Object({{"referrer", Json::Object({{"tag", tag}, {"rewards", rewards}})}}));
    // Here the claim stands at the top of the answer, not under "data" as AcceptGift has it.
    return Ok().Set("rewards", rewards).Set("claim_id", ReferrerClaim);
}

struct Function {
    std::string_view name;
    Json (*handler)(FunctionCall&);
};

// The names are what a game sends, so changing one cuts off games that still send the old name.
// RunFunction searches the table from the top.
constexpr Function Functions[] = {
    {"social-init", SocialInit},
    {"social-update_profile", UpdateProfile},
    {"social-my_friends", MyFriends},
    {"social-friend_messages", FriendMessages},
    {"social-recommend_friends", RecommendFriends},
    {"social-search_friend_by_tag", SearchByTag},
    {"social-accept_friend", AcceptFriend},
    {"social-decline_friend", DeclineFriend},
    {"social-send_gift", SendGift},
    {"social-decline_gift", DeclineGift},
    {"social-accept_gift", AcceptGift},
    {"social-invite_friend", InviteFriend},
    {"social-delete_friend", DeleteFriend},
    {"social-confirm_invite", ConfirmInvite},
    {"social-visit_camp", VisitCamp},
    {"share_tag", ShareTag},
    {"friends-helps_add", AddHelps},
    {"friends-helps_claim", ClaimHelps},
    {"confirm_referrer", ConfirmReferrer},
};

// {"name", "params"}: the function's own answer, carrying back the caller's "func_unique_id".
Json RunFunction(Call& call) {
    const std::string name = call.Text("name", 64);
    const auto found = std::ranges::find(Functions, name, &Function::name);
    if (found == std::end(Functions))
        Refuse(Status::BadRequest, "there is no function \"" + name + "\"");
    // Null parameters stand for none; anything else that is not an object is refused. The
    // reference keeps whichever object is chosen alive until the function returns.
    const Json& params = call.body["params"].IsNull() ? Json::Object() : call.Object("params");
    // Must come before the handler: the handlers update the caller's row in `players`, and without
    // a row those updates would change nothing and raise no error.
    EnsurePlayer(call);
    FunctionCall function{call, params};
    Json reply = found->handler(function);
    // Lets the game match the answer to its call; the value is handed back as it came, whatever
    // its type.
    if (params.Has("func_unique_id"))
        reply.Set("func_unique_id", params["func_unique_id"]);
    return reply;
}

// The answer to a refusal that Service::Call passes on as a function's own. A refusal leaves
// RunFunction before it adds the caller's id, so the id is put in here, as in
// {"result":"error","message":"not a friend","func_unique_id":7}.
Json AnswerRefusal(const Json& body, const Refusal& refusal) {
    Json reply = Json::Object({{"result", "error"}, {"message", refusal.what()}});
    if (const Json& id = body["params"]["func_unique_id"]; !id.IsNull())
        reply.Set("func_unique_id", id);
    return reply;
}

// All functions share this one operation, so even those that only read run in a transaction, which
// EnsurePlayer needs for its write.
constexpr Operation Operations[] = {
    {"function", Access::Writes, Service::MaxBodyBytes, RunFunction, AnswerRefusal},
};

} // namespace

void ClearAwayOldGifts(Store& store, std::int64_t now) {
    // Keeps today and yesterday: on day 20,000 the rows of day 19,998 and before go. SendGift asks
    // only about the present day, so the older rows decide nothing.
    store.Run("DELETE FROM gifts_sent WHERE day < ?", {now / MillisecondsPerDay - 1});
}

// A value that is not a text is treated as an empty one, so both get the same refusal. The length
// is in bytes.
std::string FunctionCall::Text(std::string_view key, std::size_t maxLength) const {
    const Json& value = params[key];
    std::string text = value.IsString() ? value.AsString() : std::string();
    if (text.empty() || text.size() > maxLength)
        Refuse(Status::BadRequest, fmt::format("\"{}\" must be a text of 1 to {} bytes", key, maxLength));
    return text;
}

std::int64_t FunctionCall::Integer(std::string_view key, std::int64_t min, std::int64_t max) const {
    const std::optional<std::int64_t> value = params[key].TryLong();
    if (!value)
        Refuse(Status::BadRequest, fmt::format("\"{}\" must be a whole number", key));
    // A number out of range is moved to the nearer bound rather than refused: with 0 to
    // 1,000,000,000, -5 becomes 0.
    return std::clamp(*value, min, max);
}

// Null data leaves the "data" member out altogether. Callers may add members beside it, such as
// the waiting times.
Json Ok(Json data) {
    Json reply = Json::Object({{"result", "ok"}});
    if (!data.IsNull())
        reply.Set("data", std::move(data));
    return reply;
}

void EnsurePlayer(Call& call) {
    if (call.store.FindInteger("SELECT 1 FROM players WHERE account = ?", {call.account})) {
        // This time is what RecommendFriends goes by, so any function that a player calls keeps
        // them among the suggestions.
        call.store.WriteAfterwards("UPDATE players SET seen = ? WHERE account = ?", {call.now, call.account});
        return;
    }
    // Tags are drawn from a billion and more; a clash only means drawing again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string tag = NewTag();
        // Asked before the insert, because `tag` is unique and a clash there would raise an error
        // instead of leading to another draw.
        if (call.store.FindInteger("SELECT 1 FROM players WHERE tag = ?", {tag}))
            continue;
        // The columns not named here take the table's defaults: not banned, no invites and no
        // referrals.
        call.store.Run(
            "INSERT INTO players (account, tag, name, avatar, power, star, seen) VALUES (?, ?, '', ?, 0, 0, ?)",
            {call.account, tag, std::string(DefaultPicture), call.now});
        return;
    }
    // Reached only if eight tags in a row were taken.
    Refuse(Status::Failed, "no free tag was found");
}

// An account without a player row gets a nameless record with the default picture, so one such
// account does not make a whole list of people fail.
Json PersonRecord(Store& store, const std::string& account) {
    const auto rows = store.Run("SELECT name, avatar, power, star FROM players WHERE account = ?", {account});
    if (rows.empty())
        return Json::Object(
            {{"uid", account}, {"name", ""}, {"image", std::string(DefaultPicture)}, {"power", 0}, {"star", 0}});
    const Row& row = rows.front();
    return Json::Object({{"uid", account},
                         {"name", row.Text(0)},
                         {"image", row.Text(1)},
                         {"power", row.Integer(2)},
                         {"star", row.Integer(3)}});
}

// Gives an empty text both for an account without a row and for a player who has not set a name.
std::string NameOf(Store& store, const std::string& account) {
    return store.FindText("SELECT name FROM players WHERE account = ?", {account}).value_or("");
}

std::span<const Operation> SocialOperations() {
    return Operations;
}

} // namespace cloud
