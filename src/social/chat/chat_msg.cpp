/*
 * Turns chat messages into JSON and back, and decides who may help with a request or claim its
 * helps. ReadChatMessage picks a reader by the "type" member, makes a new message and lets its
 * ReadJson fill it. Each override calls its base class first, so the speaker's members are read
 * before the message's and those before the type's own; ToJson builds the object in the same
 * order. A text or number of the wrong kind throws JsonError, which nothing here catches, so
 * callers must be ready for it. The help rules compare ids with MyUserId, so their answers depend
 * on who is signed in.
 */
#include "social/chat/chat_msg.h"

#include "core/containers/registry.h"
#include "platform/common/json_converters.h"
#include "platform/firebase/firebase_system.h"
#include "platform/time/timer_system.h"

using engine::Json;
using Qelm::Common::JsonConverter::DateTimeOffsetStringJsonConverter;

namespace Qelm::Chat {
namespace {

// A text member that may be null: missing or null reads as none; a value of another kind is an error, so that a
// message of the wrong shape is dropped whole rather than half read.
void ReadNullable(const Json& json, std::string_view key, NullableText& field) {
    const Json* value = json.Find(key);
    // A missing key leaves the field alone while null clears it, so JSON read over a filled object
    // keeps what it does not mention.
    if (!value)
        return;
    if (value->IsNull()) {
        field.reset();
        return;
    }
    if (!value->IsString())
        throw engine::JsonError("\"" + std::string(key) + "\" is not a text");
    field = value->AsString();
}

// Starts from the present value, so that a missing key keeps it and only an explicit null becomes
// "". With the field at "old", no key gives "old", null gives "" and "new" gives "new".
void ReadText(const Json& json, std::string_view key, std::string& field) {
    NullableText read = field;
    ReadNullable(json, key, read);
    field = read.value_or("");
}

// For members that must be on the wire even when there is no text; SetUnlessNull leaves the key
// out instead.
Json NullOr(const NullableText& text) {
    return text ? Json(*text) : Json(nullptr);
}

void SetUnlessNull(Json& json, std::string_view key, const NullableText& text) {
    if (text)
        json.Set(key, *text);
}

// The view points into the text it was given and must not outlive it.
std::string_view Or(const NullableText& text) {
    return text ? std::string_view(*text) : std::string_view();
}

} // namespace

std::string MyUserId() {
    return FirebaseSystem::Instance().FirebaseID();
}

// --- Speakers ---

void ChatMsgProfileCore::ReadJson(const Json& json) {
    ReadNullable(json, "uid", speakerUID);
    ReadText(json, "name", speakerName);
    ReadNullable(json, "avatar", speakerAvatar);
    // Unlike a text, a null number does not reset the field: it counts as missing, and claimed
    // keeps its value.
    if (const Json* value = json.Find("claimed"); value && !value->IsNull()) {
        if (!value->TryInt())
            throw engine::JsonError("\"claimed\" is not a number");
        claimed = *value->TryInt();
    }
}

Json ChatMsgProfileCore::ToJson() const {
    Json json = Json::Object({{"uid", NullOr(speakerUID)}, {"name", speakerName}});
    SetUnlessNull(json, "avatar", speakerAvatar);
    json.Set("claimed", claimed);
    return json;
}

// Reads into a new speaker, so members missing from the JSON get the defaults: no uid, an empty
// name and claimed 0.
ChatMsgProfileCore ChatMsgProfileCore::FromJson(const Json& json) {
    ChatMsgProfileCore speaker;
    speaker.ReadJson(json);
    return speaker;
}

bool ChatMsgProfileCore::IsMyself() const {
    // The test for an empty uid keeps a message without a speaker from counting as mine if the
    // player's own id is empty too.
    return speakerUID && !speakerUID->empty() && *speakerUID == MyUserId();
}

// --- Messages ---

void ChatMsgBase::ReadJson(const Json& json) {
    ChatMsgProfileCore::ReadJson(json);
    ReadNullable(json, "_id", messageID);
    ReadText(json, "type", msgType);
    ReadNullable(json, "listener_id", ListenerUID);
    sendDate = DateTimeOffsetStringJsonConverter::ReadJson(json["timestamp"]);
}

Json ChatMsgBase::ToJson() const {
    Json json = ChatMsgProfileCore::ToJson();
    SetUnlessNull(json, "_id", messageID);
    json.Set("type", msgType);
    SetUnlessNull(json, "listener_id", ListenerUID);
    json.Set("timestamp", DateTimeOffsetStringJsonConverter::WriteJson(sendDate));
    return json;
}

namespace {

// Fills what the sending constructors share. It leaves msgType alone, since the default
// constructor they delegate to has set it, and messageID too, so a new message is written without
// "_id". The time comes from the server's clock.
void Speak(ChatMsgBase& message, std::string uid, std::string name, NullableText avatar, NullableText listener) {
    message.speakerUID = std::move(uid);
    message.speakerName = std::move(name);
    message.speakerAvatar = std::move(avatar);
    message.ListenerUID = std::move(listener);
    message.sendDate = TimerSystem::ServerUtcNow();
}

} // namespace

ChatMsg_Text::ChatMsg_Text(std::string uid, std::string name, NullableText avatar, std::string content_,
                           NullableText listenerUID)
    : ChatMsg_Text() {
    Speak(*this, std::move(uid), std::move(name), std::move(avatar), std::move(listenerUID));
    content = std::move(content_);
}

void ChatMsg_Text::ReadJson(const Json& json) {
    ChatMsgBase::ReadJson(json);
    ReadText(json, "content", content);
    ReadNullable(json, "translatedContent", translatedContent);
}

Json ChatMsg_Text::ToJson() const {
    // No translation is written as an explicit null, while a missing "_id" or "listener_id" is
    // left out.
    return ChatMsgBase::ToJson().Set("content", content).Set("translatedContent", NullOr(translatedContent));
}

ChatMsg_Emoji::ChatMsg_Emoji(std::string uid, std::string name, NullableText avatar, std::string emoji_,
                             NullableText listenerUID)
    : ChatMsg_Emoji() {
    Speak(*this, std::move(uid), std::move(name), std::move(avatar), std::move(listenerUID));
    emoji = std::move(emoji_);
}

void ChatMsg_Emoji::ReadJson(const Json& json) {
    ChatMsgBase::ReadJson(json);
    ReadText(json, "emoji", emoji);
}

Json ChatMsg_Emoji::ToJson() const {
    return ChatMsgBase::ToJson().Set("emoji", emoji);
}

// --- Help requests ---

std::optional<ChatMsg_Helps::Helpers> ReadHelpers(const Json& json) {
    if (json.IsNull())
        return std::nullopt;
    if (!json.IsObject())
        throw engine::JsonError("helpers are not an object");
    ChatMsg_Helps::Helpers helpers;
    for (const auto& [uid, helper] : json.Members()) {
        // A null entry is kept under its key: it still takes up a helper's place in CanHelpWith,
        // though CanClaim passes over it.
        if (helper.IsNull())
            helpers.Set(uid, std::nullopt);
        else if (helper.IsObject())
            helpers.Set(uid, ChatMsgProfileCore::FromJson(helper));
        else
            throw engine::JsonError("a helper is not an object");
    }
    return helpers;
}

Json WriteHelpers(const std::optional<ChatMsg_Helps::Helpers>& helpers) {
    if (!helpers)
        return nullptr;
    Json json = Json::Object();
    for (const auto& [uid, helper] : *helpers)
        json.Set(uid, helper ? helper->ToJson() : Json());
    return json;
}

ChatMsg_Helps::ChatMsg_Helps(std::string uid, std::string name, NullableText avatar, int need_helps_,
                             NullableText need_item_)
    : ChatMsg_Helps() {
    // A request has no listener, so it goes to the whole room. Both helper maps start absent,
    // which the rules below read as nobody having helped or claimed.
    Speak(*this, std::move(uid), std::move(name), std::move(avatar), std::nullopt);
    need_helps = need_helps_;
    need_item = std::move(need_item_);
}

void ChatMsg_Helps::ReadJson(const Json& json) {
    ChatMsgBase::ReadJson(json);
    if (const Json* value = json.Find("need_helps"); value && !value->IsNull()) {
        if (!value->TryInt())
            throw engine::JsonError("\"need_helps\" is not a number");
        need_helps = *value->TryInt();
    }
    ReadNullable(json, "need_item", need_item);
    // Present but null clears the helpers, and absent leaves them. A map that is present replaces
    // the old one whole; entries are not merged.
    if (json.Has("current_helps"))
        current_helps = ReadHelpers(json["current_helps"]);
    if (json.Has("claimed_helps"))
        claimed_helps = ReadHelpers(json["claimed_helps"]);
}

Json ChatMsg_Helps::ToJson() const {
    Json json = ChatMsgBase::ToJson().Set("need_helps", need_helps);
    SetUnlessNull(json, "need_item", need_item);
    if (current_helps)
        json.Set("current_helps", WriteHelpers(current_helps));
    if (claimed_helps)
        json.Set("claimed_helps", WriteHelpers(claimed_helps));
    return json;
}

// With needHelps at 5, four entries without my id give true, a fifth gives false, and so does my
// id among the four. An absent map means that nobody has helped yet.
bool CanHelpWith(const ChatMsgProfileCore& asker, int needHelps, const std::optional<ChatMsg_Helps::Helpers>& helpers) {
    if (asker.IsMyself() || needHelps < 1)
        return false;
    if (!helpers)
        return true;
    if (helpers->Count() >= needHelps)
        return false;
    return !helpers->Contains(MyUserId());
}

bool HasHelpedWith(const std::optional<ChatMsg_Helps::Helpers>& helpers) {
    return helpers && !helpers->IsEmpty() && helpers->Contains(MyUserId());
}

bool ChatMsg_Helps::CanHelp() const {
    return CanHelpWith(*this, need_helps, current_helps);
}

bool ChatMsg_Helps::HadHelp() const {
    return HasHelpedWith(current_helps);
}

bool ChatMsg_Helps::CanClaim() const {
    if (!IsMyself() || !current_helps || current_helps->IsEmpty())
        return false;
    for (const auto& [key, helper] : *current_helps) {
        if (!helper)
            continue;
        if (helper->claimed == 1)
            return false;
        // Without claimed_helps nothing has been claimed, so the first helper to get this far is
        // enough for a claim.
        if (!claimed_helps || !claimed_helps->Contains(std::string(Or(helper->speakerUID))))
            return true;
    }
    return false;
}

// --- Reading by type ---

namespace {

// Gives the message types one signature, so that their readers fit in the table below as plain
// function pointers. If ReadJson throws, the half-read message is released and the caller gets the
// exception, not a null.
template <class Message>
engine::Shared<ChatMsgBase> Read(const Json& json) {
    auto message = engine::MakeShared<Message>();
    message->ReadJson(json);
    return message;
}

} // namespace

engine::Shared<ChatMsgBase> ReadChatMessage(const Json& json) {
    if (!json.IsObject() || !json.Has("type"))
        return nullptr;
    using Reader = engine::Shared<ChatMsgBase> (*)(const Json&);
    static constexpr std::pair<std::string_view, Reader> Types[] = {
        {ChatMsg_Text::kType, &Read<ChatMsg_Text>},   {ChatMsg_Join::kType, &Read<ChatMsg_Join>},
        {ChatMsg_Leave::kType, &Read<ChatMsg_Leave>}, {ChatMsg_Helps::kType, &Read<ChatMsg_Helps>},
        {ChatMsg_Share::kType, &Read<ChatMsg_Share>}, {ChatMsg_Emoji::kType, &Read<ChatMsg_Emoji>},
    };
    const std::string type = json["type"].AsString();
    // The built-in types are tried before the registered ones, so a registered kind called "text"
    // would never be reached. Names must match exactly: "Text" finds nothing here.
    for (const auto& [name, read] : Types) {
        if (type == name)
            return read(json);
    }
    for (const MessageKind& kind : Registry<MessageKind>::All()) {
        if (type == kind.type)
            return kind.read(json);
    }
    return nullptr;
}

bool AddMessageKind(MessageKind kind) {
    return Registry<MessageKind>::Add(kind);
}

} // namespace Qelm::Chat
