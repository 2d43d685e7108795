/*
 * Answers one call from a game from start to finish. Service::Call finds the operation by name,
 * checks the body's size and JSON, turns the token into an account and device, and counts the call
 * against that account's allowance before the handler runs. A handler that is not a plain read
 * runs inside a store transaction, and a Refusal thrown on the way becomes the reply. While a
 * handler runs, a thread-local pointer leads to its reply's news, which QueuePush and NoteRoomNews
 * fill without being handed the reply. The accessors of cloud::Call refuse malformed input by
 * throwing, so handlers can use what they return at once.
 */
#include "cloud/service.h"

#include "cloud/checks.h"
#include "cloud/operations.h"
#include "engine/log.h"
#include "engine/values/date_time.h"
#include "engine/values/encoding.h"
#include "engine/values/strings.h"
#include "engine/values/utf.h"

#include <algorithm>

using engine::Json;

namespace cloud {
namespace {

constexpr std::int64_t SessionDays = 30;

// The pointer leads into the table behind the span, not into the temporary list of spans, so it
// outlives the loop as long as the tables are static, as the social one is.
const Operation* FindOperation(std::string_view name) {
    for (const auto& group : {AccountOperations(), SocialOperations(), ChatOperations(), MailOperations()}) {
        const auto found = std::ranges::find(group, name, &Operation::name);
        if (found != group.end())
            return &*found;
    }
    return nullptr;
}

struct Holder {
    std::string account;
    std::string device; // empty for a session from before sessions knew their device
};

// The account that holds `token`, and the device it was given to, or a refusal.
Holder HolderOfToken(Store& store, std::string_view token, std::int64_t now, bool evenBanned) {
    // An empty or overlong token is refused before any hashing or query is spent on it.
    if (token.empty() || token.size() > 128)
        Refuse(Status::Unauthorized, "not signed in");
    // The table holds the SHA-256 of a token in hex, so the token is hashed before it is looked
    // up. The LEFT JOIN keeps a session whose account has no player row yet; its `banned` is then
    // null.
    const auto rows = store.Run("SELECT s.account, s.issued, p.banned, s.device FROM sessions s"
                                " LEFT JOIN players p ON p.account = s.account WHERE s.token = ?",
                                {engine::Sha256Hex(engine::AsBytes(token))});
    // A session lasts 30 days from `issued`, which is 2,592,000,000 ms. At exactly that age it
    // still holds, and a millisecond later it is refused with the same words as an unknown token.
    if (rows.empty() || rows.front().Integer(1) + SessionDays * MillisecondsPerDay < now)
        Refuse(Status::Unauthorized, "the session has ended: sign in again");
    // A null here, from an account without a player row, counts as not banned.
    const Value& banned = rows.front().values.at(2);
    if (!evenBanned && std::holds_alternative<std::int64_t>(banned) && std::get<std::int64_t>(banned) != 0)
        Refuse(Status::Forbidden, "banned");
    const Value& device = rows.front().values.at(3);
    return {rows.front().Text(0), std::holds_alternative<std::string>(device) ? std::get<std::string>(device) : ""};
}

// The news of the call that this thread is answering, if it is answering one.
thread_local Reply::News* t_news = nullptr;

// Points the thread's news at one reply and puts the earlier pointer back on leaving, also when a
// handler throws. Otherwise the pointer would go on leading to a reply that is gone.
struct CollectingNews {
    explicit CollectingNews(Reply::News& news) : outer(std::exchange(t_news, &news)) {}
    ~CollectingNews() { t_news = outer; }
    Reply::News* outer;
};

} // namespace

Reply Reply::Failure(Status status, std::string_view why, std::string_view code) {
    Reply reply{status, Json::Object({{"error", why}})};
    if (!code.empty())
        reply.body.Set("code", code);
    return reply;
}

// The length is counted in bytes, not characters, and a text of exactly `maxLength` bytes still
// passes.
std::string Call::Text(std::string_view key, std::size_t maxLength, bool mayBeEmpty) const {
    const Json& value = body[key];
    if (!value.IsString())
        Refuse(Status::BadRequest, fmt::format("\"{}\" must be a text", key));
    std::string text = value.AsString();
    if ((text.empty() && !mayBeEmpty) || text.size() > maxLength || !engine::IsValidUtf8(text))
        Refuse(Status::BadRequest, fmt::format("\"{}\" is empty, too long or not UTF-8", key));
    return text;
}

// Only null counts as left out; a number or an object under the key is still refused by Text.
std::string Call::OptionalText(std::string_view key, std::size_t maxLength) const {
    return body[key].IsNull() ? std::string() : Text(key, maxLength, true);
}

// Both bounds are allowed. A number outside them is refused, whereas FunctionCall::Integer moves
// it to the nearer bound.
std::int64_t Call::Integer(std::string_view key, std::int64_t min, std::int64_t max) const {
    const std::optional<std::int64_t> value = body[key].TryLong();
    if (!value || *value < min || *value > max)
        Refuse(Status::BadRequest, fmt::format("\"{}\" must be a whole number from {} to {}", key, min, max));
    return *value;
}

const Json& Call::Object(std::string_view key) const {
    const Json& value = body[key];
    if (!value.IsObject())
        Refuse(Status::BadRequest, fmt::format("\"{}\" must be an object", key));
    return value;
}

std::string PushText(std::string_view kind, const Json& message) {
    // A bar can only stand inside a JSON text, where its escape means the same.
    return std::string(kind) + "|" + engine::Replace(message.Dump(), "|", "\\u007c");
}

void QueuePush(Store& store, const std::string& account, std::string_view kind, const Json& message, std::int64_t now,
               const std::string& device) {
    store.KeepNumbersInCommitOrder(account);
    // An account is listed once however many pushes the call queues for it.
    if (t_news && std::ranges::find(t_news->pushed, account) == t_news->pushed.end())
        t_news->pushed.push_back(account);
    // No device is stored as null rather than as an empty text.
    store.Run("INSERT INTO pushes (account, text, created, device) VALUES (?, ?, ?, ?)",
              {account, PushText(kind, message), now, device.empty() ? Value() : Value(device)});
}

void NoteRoomNews() {
    if (t_news)
        t_news->rooms = true;
}

// The reward's members stand beside "type" and "claim_id" in one object, so a reward must not use
// those two names itself. The push goes to the device that made the call, or to all of the
// account's devices if the session knows none.
void QueueReward(Call& call, const std::string& claimId, const Json& reward) {
    Json push = Json::Object({{"type", "reward_claimed"}, {"claim_id", claimId}});
    for (const auto& [key, value] : reward.Members())
        push.Set(key, value);
    QueuePush(call.store, call.account, "reward_claimed", push, call.now, call.device);
}

// The members are made in the order the class declares them, so the filter must come after the
// settings. It reads m_settings because the parameter has been moved from by then.
Service::Service(std::unique_ptr<Store> store, Settings settings)
    : m_store(std::move(store)),
      m_settings(std::move(settings)),
      m_filter(std::make_unique<engine::WordFilter>(m_settings.blockedWords, m_settings.allowedWords)) {}

// Defined here and not in the header, where WordFilter is only declared and its unique_ptr could
// not destroy it.
Service::~Service() = default;

std::int64_t Service::NowMilliseconds() const {
    return m_settings.clock ? m_settings.clock() : engine::DateTimeOffset::UtcNow().ToUnixTimeMilliseconds();
}

// An empty table has no highest number and counts as 0.
std::pair<std::int64_t, std::int64_t> Service::NewsMark() {
    return {m_store->FindInteger("SELECT max(seq) FROM chat_events").value_or(0),
            m_store->FindInteger("SELECT max(seq) FROM pushes").value_or(0)};
}

std::size_t Service::BodyLimit(std::string_view operation) {
    const Operation* found = FindOperation(operation);
    return found ? found->maxBytes : 0;
}

Reply Service::Call(std::string_view operation, std::string_view token, std::string_view body) {
    const Operation* found = FindOperation(operation);
    if (!found)
        return Reply::Failure(Status::BadRequest, fmt::format("there is no call \"{}\"", operation));
    // The size is checked before the parser sees the text, and neither check touches the store.
    if (body.size() > found->maxBytes)
        return Reply::Failure(Status::TooLarge, "the request is too large");
    // An empty body stands for a call without parameters.
    const std::optional<Json> parsed = Json::TryParse(body.empty() ? "{}" : body);
    if (!parsed || !parsed->IsObject())
        return Reply::Failure(Status::BadRequest, "the request is not a JSON object");

    try {
        // The namespace is spelled out because a plain Call would name this member function here.
        cloud::Call call{*this, *m_store, NowMilliseconds(), {}, *parsed};
        if (found->access != Access::Anyone) {
            Holder holder = HolderOfToken(*m_store, token, call.now, found->evenBanned);
            call.account = std::move(holder.account);
            call.device = std::move(holder.device);
            // The allowance is kept by account, so it can only be taken once the token is known to
            // be good. Operations open to anyone have no account here and are not counted.
            if (!TakeCall(call.account))
                return Reply::Failure(Status::TooMany, "too many calls: wait a moment");
        }
        if (found->access == Access::Writes)
            ClearAwayWhenDue(call.now);
        Reply reply;
        reply.account = call.account;
        // Declared after `reply`, so that it lets go of the news before the reply can be
        // destroyed.
        const CollectingNews collecting(reply.news);
        if (found->access == Access::Reads) {
            reply.body = found->handler(call);
        } else {
            // Every cloud function arrives as the one operation "function", so its own name is
            // added, giving for instance "function social-send_gift".
            const std::string name = operation == "function" ? fmt::format("function {}", parsed->GetString("name"))
                                                             : std::string(operation);
            m_store->Transaction(
                [&] {
                    // A transaction tried again starts its news again.
                    reply.news = {};
                    reply.body = found->handler(call);
                    // The other servers hear of it only if it commits.
                    if (found->announces && reply.news.Any())
                        m_store->Announce();
                },
                {name, found->checks});
        }
        return reply;
    } catch (const Refusal& refusal) {
        // For an operation with its own form of refusal, one such as 403 or 409 goes out as status
        // 200 with the reason in the body. So "not a friend" reaches the game as a function's
        // answer, while a malformed call, a lost session or too many calls keep their status.
        const bool answerable = refusal.status != Status::BadRequest && refusal.status != Status::Unauthorized &&
                                refusal.status != Status::TooMany;
        if (found->answerRefusal && answerable)
            return {Status::Ok, found->answerRefusal(*parsed, refusal)};
        return Reply::Failure(refusal.status, refusal.what(), refusal.code);
    } catch (const std::exception& error) {
        // The log gets the cause; the caller gets only a general sentence.
        engine::Log::Error("[cloud] {} {} failed: {}", operation, parsed->GetString("name"), error.what());
        return Reply::Failure(Status::Failed, "the cloud could not do that just now");
    }
}

// Old rows are cleared away once a minute rather than by every call that adds some, each kind in a transaction of its
// own: clearing them away is nobody's check, and so need not wait on anybody's, nor they on it. It comes before the
// call, so that what has had its day is gone before anything reads it.
void Service::ClearAwayWhenDue(std::int64_t now) {
    std::int64_t last = m_clearedAt.load();
    // A clock set back also lets the clearing run, which would otherwise wait until the clock had
    // caught up with `last`.
    if (now - last < ClearAwayMilliseconds && now >= last)
        return;
    // Of several threads that find the clearing due at once, only the one that moves the mark goes
    // on.
    if (!m_clearedAt.compare_exchange_strong(last, now))
        return;
    for (void (*clear)(Store&, std::int64_t) : {ClearAwayOldSessions, ClearAwayOldNews, ClearAwayOldGifts}) {
        try {
            m_store->Transaction([&] { clear(*m_store, now); }, {"clearing away", false});
        } catch (const std::exception& error) {
            // One kind failing does not keep the others from being cleared. The mark has moved
            // already, so the next try comes about a minute later and the player's call goes on.
            engine::Log::Warning("[cloud] old rows could not be cleared away just now: {}", error.what());
        }
    }
}

// Each account has a bucket that a call fills by one and that drains steadily. With the default
// 600 a minute it drains one call every 100 ms: at 120 calls, the default burst, the next is
// refused, and 100 ms later 119 + 1 fits again.
bool Service::TakeCall(const std::string& account) {
    const std::int64_t now = NowMilliseconds();
    const std::lock_guard lock(m_bucketsInUse);
    // A player idle for a minute has a full allowance again, and need not be remembered.
    if (m_buckets.size() > MaxRemembered)
        std::erase_if(m_buckets, [now](const auto& entry) { return now - entry.second.since > 60'000; });
    Bucket& bucket = m_buckets[account];
    // A new bucket has `since` 0, so the drain is enormous and the floor of 0 below leaves it
    // empty.
    const double refilled = static_cast<double>(now - bucket.since) * m_settings.callsPerMinute / 60'000.0;
    bucket.calls = std::max(0.0, bucket.calls - refilled);
    bucket.since = now;
    // A refused call adds nothing to the bucket, so asking again too soon does not lengthen the
    // wait.
    if (bucket.calls + 1 > m_settings.burst)
        return false;
    bucket.calls += 1;
    return true;
}

} // namespace cloud
