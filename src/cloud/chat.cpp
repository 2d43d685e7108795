// Chat rooms, the help requests posted in them, the news that a game asks for, and translation.

#include "cloud/checks.h"
#include "cloud/social.h"
#include "cloud/translator.h"
#include "engine/values/strings.h"
#include "engine/values/utf.h"

#include <algorithm>

using engine::Json;

namespace cloud {
namespace {

// The rooms there are, as the game names them: a database and a chat id.
constexpr std::pair<std::string_view, std::string_view> Rooms[] = {{"bramble_quests", "global"}};
constexpr int HistoryLength = 50;
constexpr std::int64_t KeptMessages = 500;
constexpr std::int64_t KeptEventMilliseconds = 10 * 60'000;
// How long the id that a game gave a message is known. A game sends a message whose answer was lost again as soon as
// the cloud answers it once more, well within that.
constexpr std::int64_t KeptSendMilliseconds = MillisecondsPerDay;
constexpr int MaxTextLength = 280;
constexpr int MaxHelps = 5;
constexpr int MessagesPerMinute = 20;
constexpr int MaxLevel = 1'000'000;

struct Room {
    std::string key;    // the database and the chat id, as the store knows the room
    std::string chatId; // as the game knows it: every message it hears carries it as "path"
};

Room FindRoom(const std::string& database, const std::string& chatId) {
    const auto found = std::ranges::find(Rooms, std::pair<std::string_view, std::string_view>(database, chatId));
    if (found == std::end(Rooms))
        Refuse(Status::NotFound, "there is no such room");
    return {database + "/" + chatId, chatId};
}

std::string MessageId(std::int64_t seq) {
    return fmt::format("{:016}", seq);
}

std::optional<std::int64_t> SeqOfId(std::string_view id) {
    if (id.size() != 16 || !std::ranges::all_of(id, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return std::nullopt;
    return std::stoll(std::string(id));
}

// A stored message as the game reads it: with its id and the room's path.
Json Outgoing(const Row& row, const std::string& chatId) {
    Json message = Json::TryParse(row.Text(1)).value_or(Json::Object());
    message.Set("_id", MessageId(row.Integer(0))).Set("path", chatId);
    return message;
}

void QueueChatEvent(Call& call, const Room& room, std::string_view event, const Json& message) {
    call.store.KeepNumbersInCommitOrder();
    NoteRoomNews();
    call.store.Run("INSERT INTO chat_events (room, event, message, created) VALUES (?, ?, ?, ?)",
                   {room.key, std::string(event), message.Dump(), call.now});
}

// {"database", "path", "history"}: the room's latest messages (or those after "chat id:message id"), and the place in
// its news from which the game goes on listening.
Json OpenRoom(Call& call) {
    const std::vector<std::string> path = engine::SplitN(call.Text("path", 64), ':', 2);
    const Room room = FindRoom(call.Text("database", 64), path.at(0));
    const std::int64_t cursor = call.store.FindInteger("SELECT max(seq) FROM chat_events").value_or(0);
    Json messages = Json::Array();
    if (call.body["history"].AsBool(true)) {
        std::vector<Row> rows;
        if (const auto after = path.size() > 1 ? SeqOfId(path[1]) : std::nullopt) {
            rows = call.store.Run("SELECT seq, message FROM chat WHERE room = ? AND seq > ? ORDER BY seq LIMIT ?",
                                  {room.key, *after, std::int64_t{KeptMessages}});
        } else {
            rows = call.store.Run("SELECT seq, message FROM chat WHERE room = ? ORDER BY seq DESC LIMIT ?",
                                  {room.key, std::int64_t{HistoryLength}});
            std::ranges::reverse(rows);
        }
        for (const Row& row : rows)
            messages.Add(Outgoing(row, room.chatId));
    }
    return Json::Object({{"room", room.key}, {"messages", messages}, {"cursor", cursor}});
}

// The members that a message of each type may carry, checked, with the speaker and the time the service's own.
Json CheckedMessage(Call& call, const Json& sent) {
    if (sent["uid"].AsString() != call.account)
        Refuse(Status::Forbidden, "a player speaks only as themself");
    if (!sent["listener_id"].IsNull())
        Refuse(Status::BadRequest, "the room takes no private messages");
    const std::string name = sent["name"].AsString();
    if (!IsAcceptableName(call.service.Filter(), name))
        Refuse(Status::Forbidden, "that name is not allowed");
    const std::string type = sent["type"].AsString();
    Json message = Json::Object({{"uid", call.account},
                                 {"name", name},
                                 {"avatar", PictureOrDefault(sent["avatar"].AsString())},
                                 {"claimed", 0},
                                 {"type", type},
                                 {"timestamp", std::to_string(call.now)}});
    if (type == "text") {
        const std::string content = sent["content"].AsString();
        const int length = engine::Utf16Length(content);
        if (!sent["content"].IsString() || !engine::IsValidUtf8(content) || engine::IsBlank(content) ||
            length > MaxTextLength)
            Refuse(Status::BadRequest, "the text is empty or too long");
        if (call.service.Filter().IsLimitChat(content))
            Refuse(Status::Forbidden, "that text is not allowed");
        message.Set("content", content).Set("translatedContent", nullptr);
    } else if (type == "emoji") {
        const std::string emoji = sent["emoji"].AsString();
        const std::string number = emoji.starts_with("emoji") ? emoji.substr(5) : "";
        if (number.empty() || number.size() > 2 ||
            !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
            Refuse(Status::BadRequest, "no such emoji");
        message.Set("emoji", emoji);
    } else if (type == "notice") {
        const std::optional<int> level = sent["level"].TryInt();
        if (!level || *level < 1 || *level > MaxLevel)
            Refuse(Status::BadRequest, "a notice names a level");
        message.Set("level", *level);
    } else if (type == "helps") {
        const std::optional<int> need = sent["need_helps"].TryInt();
        if (!need || *need < 1 || *need > MaxHelps)
            Refuse(Status::BadRequest, fmt::format("a help request needs 1 to {} helps", MaxHelps));
        const std::int64_t today = call.Day() * MillisecondsPerDay;
        if (call.store.FindInteger("SELECT 1 FROM chat WHERE speaker = ? AND type = 'helps' AND sent >= ?",
                                   {call.account, today}))
            Refuse(Status::Conflict, "one help request a day");
        message.Set("need_helps", *need);
    } else {
        Refuse(Status::BadRequest, "no such message type");
    }
    return message;
}

// {"database", "path", "message", "send_id"}: the message (an object, or its text) is checked, numbered and told to
// the room. "send_id", which a game may give, is the message's own: sent again with it, as a game does when the
// answer was lost, the message is answered as it was stored and not said again.
Json SendMessage(Call& call) {
    const Room room = FindRoom(call.Text("database", 64), call.Text("path", 64));
    const std::string sendId = call.OptionalText("send_id", 64);
    if (!sendId.empty()) {
        if (const auto seq = call.store.FindInteger("SELECT seq FROM chat_sends WHERE speaker = ? AND send_id = ?",
                                                    {call.account, sendId})) {
            const auto rows = call.store.Run("SELECT seq, message FROM chat WHERE seq = ?", {*seq});
            return Json::Object({{"message", rows.empty() ? Json() : Outgoing(rows.front(), room.chatId)}});
        }
    }
    const Json& given = call.body["message"];
    const Json sent = given.IsString() ? Json::TryParse(given.AsString()).value_or(Json()) : given;
    if (!sent.IsObject())
        Refuse(Status::BadRequest, "\"message\" must be a chat message");
    if (call.store
            .FindInteger("SELECT count(*) FROM chat WHERE speaker = ? AND sent > ?", {call.account, call.now - 60'000})
            .value_or(0) >= MessagesPerMinute)
        Refuse(Status::TooMany, "too many messages: wait a moment");

    const Json message = CheckedMessage(call, sent);
    // A game that opens the room again after the last message it has goes on in the messages' order.
    call.store.KeepNumbersInCommitOrder();
    const std::int64_t seq =
        call.store
            .Run("INSERT INTO chat (room, speaker, type, sent, message) VALUES (?, ?, ?, ?, ?) RETURNING seq",
                 {room.key, call.account, message["type"].AsString(), call.now, message.Dump()})
            .at(0)
            .Integer(0);
    Row row{{seq, message.Dump()}};
    const Json outgoing = Outgoing(row, room.chatId);
    QueueChatEvent(call, room, "onChatMessage", outgoing);
    if (!sendId.empty()) {
        call.store.Run("INSERT INTO chat_sends (speaker, send_id, seq, sent) VALUES (?, ?, ?, ?)",
                       {call.account, sendId, seq, call.now});
    }
    call.store.WriteAfterwards("DELETE FROM chat WHERE room = ? AND seq <= ?", {room.key, seq - KeptMessages});
    return Json::Object({{"message", outgoing}});
}

// The help message of "message_id" with its room, for changing it.
struct HelpRequest {
    std::int64_t seq;
    Room room;
    Json message;
};

HelpRequest FindHelpRequest(FunctionCall& function) {
    const auto seq = SeqOfId(function.Text("message_id", 32));
    const auto rows =
        seq ? function.call.store.Run("SELECT room, message FROM chat WHERE seq = ? AND type = 'helps'", {*seq})
            : std::vector<Row>{};
    if (rows.empty())
        Refuse(Status::NotFound, "no such help request");
    const std::vector<std::string> key = engine::SplitN(rows.front().Text(0), '/', 2);
    return {*seq, FindRoom(key.at(0), key.at(1)), Json::TryParse(rows.front().Text(1)).value_or(Json::Object())};
}

void StoreChange(Call& call, const HelpRequest& request) {
    call.store.Run("UPDATE chat SET message = ? WHERE seq = ?", {request.message.Dump(), request.seq});
    Row row{{request.seq, request.message.Dump()}};
    QueueChatEvent(call, request.room, "onChatMessageChanged", Outgoing(row, request.room.chatId));
}

} // namespace

// One player's help, once for each request, while it still needs helps.
Json AddHelps(FunctionCall& function) {
    Call& call = function.call;
    if (function.Text("player_id", 64) != call.account)
        Refuse(Status::Forbidden, "a player helps only as themself");
    if (function.Integer("add_helps", 0, 1) != 1)
        Refuse(Status::BadRequest, "\"add_helps\" must be 1");
    HelpRequest request = FindHelpRequest(function);
    if (request.message["uid"].AsString() == call.account)
        Refuse(Status::Conflict, "a player cannot help themself");
    Json& helps = request.message.GetOrAdd("current_helps");
    if (helps.IsNull())
        helps = Json::Object();
    if (helps.Has(call.account))
        Refuse(Status::Conflict, "already helped");
    if (helps.Count() >= request.message["need_helps"].AsInt(1))
        Refuse(Status::Conflict, "the request has all the help it needs");
    std::string name = function.params["player_name"].AsString();
    if (!IsAcceptableName(call.service.Filter(), name))
        name = NameOf(call.store, call.account);
    helps.Set(call.account, Json::Object({{"uid", call.account},
                                          {"name", name},
                                          {"avatar", PictureOrDefault(function.params["player_avatar"].AsString())},
                                          {"claimed", 0}}));
    StoreChange(call, request);
    return Ok(Json::Object());
}

// The helps of the caller's request that were not claimed yet; each is claimed once. They stay in "current_helps"
// with "claimed" 0 and are added to "claimed_helps", which is how a game tells what is left to claim.
Json ClaimHelps(FunctionCall& function) {
    Call& call = function.call;
    HelpRequest request = FindHelpRequest(function);
    if (request.message["uid"].AsString() != call.account)
        Refuse(Status::Forbidden, "only the one who asked claims the helps");
    Json& claimed = request.message.GetOrAdd("claimed_helps");
    if (claimed.IsNull())
        claimed = Json::Object();
    Json newly = Json::Array();
    for (const auto& [uid, helper] : request.message["current_helps"].Members()) {
        if (helper.IsObject() && !claimed.Has(uid)) {
            claimed.Set(uid, helper);
            newly.Add(helper);
        }
    }
    if (newly.Count() == 0)
        return Ok(Json::Object({{"claim", newly}}));
    StoreChange(call, request);
    // Each claim of a request takes more helps than the one before, so their count names it.
    const std::string claim = fmt::format("help:{}:{}", function.Text("message_id", 32), claimed.Count());
    QueueReward(call, claim, Json::Object({{"helps", newly.Count()}}));
    return Ok(Json::Object({{"claim", newly}, {"claim_id", claim}}));
}

namespace {

// {"pushes": the last push the game has taken, "chat": its place in the rooms' news, "rooms": the rooms it listens
// to}: what is new. Pushes up to the one named are taken and gone; the others come again, each with its number in
// "seqs", so that a game can hold on to one until it has stored what it brought, unless "told" says that the game has
// them up to that number already. A push for one device of the account is told to that device alone, and only it
// takes it.
Json News(Call& call) {
    const std::int64_t taken = call.body["pushes"].AsLong(0);
    const Value device = call.device.empty() ? Value() : Value(call.device);
    call.store.Run("DELETE FROM pushes WHERE account = ? AND seq <= ? AND (device IS NULL OR device = ?)",
                   {call.account, taken, device});
    Json pushes = Json::Array();
    Json seqs = Json::Array();
    std::int64_t lastPush = taken;
    const std::int64_t told = std::max(taken, call.body["told"].AsLong(0));
    for (const Row& row : call.store.Run("SELECT seq, text FROM pushes WHERE account = ? AND seq > ? AND (device IS "
                                         "NULL OR device = ?) ORDER BY seq LIMIT 100",
                                         {call.account, told, device})) {
        pushes.Add(row.Text(1));
        seqs.Add(row.Integer(0));
        lastPush = row.Integer(0);
    }

    Json chat = Json::Array();
    std::int64_t cursor = call.body["chat"].AsLong(0);
    for (const Json& key : call.body["rooms"].Items()) {
        const std::vector<std::string> parts = engine::SplitN(key.AsString(), '/', 2);
        if (parts.size() != 2)
            Refuse(Status::BadRequest, "a room is a database and a chat id");
        FindRoom(parts[0], parts[1]);
    }
    if (call.body["rooms"].Count() > 0) {
        for (const Row& row : call.store.Run("SELECT seq, room, event, message FROM chat_events WHERE seq > ? ORDER BY "
                                             "seq LIMIT 200",
                                             {cursor})) {
            cursor = row.Integer(0);
            const bool listened = std::ranges::any_of(call.body["rooms"].Items(),
                                                      [&](const Json& key) { return key.AsString() == row.Text(1); });
            if (listened)
                chat.Add(Json::Object({{"event", row.Text(2)}, {"message", row.Text(3)}}));
        }
    }
    // The numbers go with pushes only, so that an answer without any reads as the one that a waiting server gives.
    Json news = Json::Object({{"pushes", pushes}, {"last_push", lastPush}, {"chat", chat}, {"cursor", cursor}});
    if (seqs.Count() > 0)
        news.Set("seqs", std::move(seqs));
    return news;
}

// {"text", "target"}: the text in the target language, or a refusal saying that it cannot be had.
Json Translate(Call& call) {
    const std::string text = call.Text("text", 4096);
    const std::string target = call.Text("target", 16);
    const auto& translator = call.service.GetSettings().translator;
    std::optional<std::string> translated = translator ? translator->Translate(text, target) : std::nullopt;
    if (!translated)
        Refuse(Status::Unavailable, "this line cannot be translated");
    return Json::Object({{"translated", *translated}});
}

} // namespace

void ClearAwayOldNews(Store& store, std::int64_t now) {
    store.Run("DELETE FROM chat_events WHERE created < ?", {now - KeptEventMilliseconds});
    store.Run("DELETE FROM chat_sends WHERE sent < ?", {now - KeptSendMilliseconds});
    store.Run("DELETE FROM pushes WHERE created < ?", {now - 30 * MillisecondsPerDay});
}

namespace {

constexpr Operation Operations[] = {
    {"chat_open", Access::Reads, Service::MaxBodyBytes, OpenRoom},
    {"chat_send", Access::Writes, Service::MaxBodyBytes, SendMessage},
    // It takes only the caller's own pushes, and reads the rooms' news in the order in which it was committed.
    {"events", Access::Writes, Service::MaxBodyBytes, News, nullptr, true, false, false},
    {"translate", Access::Reads, Service::MaxBodyBytes, Translate},
};

} // namespace

std::span<const Operation> ChatOperations() {
    return Operations;
}

} // namespace cloud
