#pragma once

#include "engine/core/shared.h"
#include "engine/values/date_time.h"
#include "engine/values/json.h"
#include "engine/values/ordered_map.h"

#include <optional>
#include <string>

// The messages of a chat room and their JSON, which the chat service reads and writes too. A text that may be null on
// the wire is an optional here: null and "" are different messages (an absent listener is a message to the room).
namespace Qelm::Chat {

using NullableText = std::optional<std::string>;

// Who said something: the speaker of a message, or one player who helped with a request.
class ChatMsgProfileCore {
public:
    virtual ~ChatMsgProfileCore() = default;

    // Reads the members that are there and leaves the others as they are.
    virtual void ReadJson(const engine::Json& json);
    virtual engine::Json ToJson() const;
    static ChatMsgProfileCore FromJson(const engine::Json& json);

    // The speaker is the signed-in player.
    bool IsMyself() const;

    NullableText speakerUID;    // "uid", written as null when there is none
    std::string speakerName;    // "name"
    NullableText speakerAvatar; // "avatar", left out when there is none
    int claimed = 0;            // "claimed": 1 once this help was paid out to the asker
};

// One message of a room, as the service numbered and timed it.
class ChatMsgBase : public ChatMsgProfileCore {
public:
    void ReadJson(const engine::Json& json) override;
    engine::Json ToJson() const override;

    NullableText messageID;          // "_id", given by the service; left out while there is none
    std::string msgType;             // "type"
    NullableText ListenerUID;        // "listener_id": the one player a private message is for
    engine::DateTimeOffset sendDate; // "timestamp": Unix milliseconds as text; the zero date is ""
};

class ChatMsg_Text : public ChatMsgBase {
public:
    static constexpr const char* kType = "text";

    ChatMsg_Text() { msgType = kType; }
    ChatMsg_Text(std::string uid, std::string name, NullableText avatar, std::string content, NullableText listenerUID);

    void ReadJson(const engine::Json& json) override;
    engine::Json ToJson() const override;

    std::string content;
    NullableText translatedContent; // filled on this device once the reader asked for a translation
    // Set on this device when a translation was asked for and none came; its button is not offered again. Not stored.
    bool translationFailed = false;
};

class ChatMsg_Emoji : public ChatMsgBase {
public:
    static constexpr const char* kType = "emoji";

    ChatMsg_Emoji() { msgType = kType; }
    ChatMsg_Emoji(std::string uid, std::string name, NullableText avatar, std::string emoji, NullableText listenerUID);

    void ReadJson(const engine::Json& json) override;
    engine::Json ToJson() const override;

    std::string emoji; // "emoji1" ... by the picture's number
};

class ChatMsg_Join : public ChatMsgBase {
public:
    static constexpr const char* kType = "join";
    ChatMsg_Join() { msgType = kType; }
};

class ChatMsg_Leave : public ChatMsgBase {
public:
    static constexpr const char* kType = "leave";
    ChatMsg_Leave() { msgType = kType; }
};

class ChatMsg_Share : public ChatMsgBase {
public:
    static constexpr const char* kType = "share";
    ChatMsg_Share() { msgType = kType; }
};

// A player asks the room for help; each other player may help once, until `need_helps` have, and the asker claims
// each help once.
class ChatMsg_Helps : public ChatMsgBase {
public:
    static constexpr const char* kType = "helps";
    // By the helper's user id, in the order the service wrote them. An entry may be null.
    using Helpers = engine::OrderedMap<std::string, std::optional<ChatMsgProfileCore>>;

    ChatMsg_Helps() { msgType = kType; }
    ChatMsg_Helps(std::string uid, std::string name, NullableText avatar, int need_helps, NullableText need_item);

    void ReadJson(const engine::Json& json) override;
    engine::Json ToJson() const override;

    // Another's request, still short of helpers, that I have not helped yet.
    bool CanHelp() const;
    // Mine, with a help that is neither marked claimed nor among the claimed ones.
    bool CanClaim() const;
    bool HadHelp() const;

    int need_helps = 0;
    NullableText need_item;
    std::optional<Helpers> current_helps;
    std::optional<Helpers> claimed_helps;
};

// The help rules of a request, the help message's and the card request's alike: another's request, still short of
// helpers, that I have not helped yet; and one that I have helped.
bool CanHelpWith(const ChatMsgProfileCore& asker, int needHelps, const std::optional<ChatMsg_Helps::Helpers>& helpers);
bool HasHelpedWith(const std::optional<ChatMsg_Helps::Helpers>& helpers);

// Helpers as the service writes them, and back; null stays null.
std::optional<ChatMsg_Helps::Helpers> ReadHelpers(const engine::Json& json);
engine::Json WriteHelpers(const std::optional<ChatMsg_Helps::Helpers>& helpers);

// The message of the room's types that the JSON is, read whole; none for a type that is not one of them.
engine::Shared<ChatMsgBase> ReadChatMessage(const engine::Json& json);

// A type of message that another part of the game brings, added from its own folder as the program starts; the
// reader above knows it by its name.
struct MessageKind {
    std::string_view type;
    engine::Shared<ChatMsgBase> (*read)(const engine::Json& json) = nullptr;

    std::string_view Order() const { return type; }
};

bool AddMessageKind(MessageKind kind);

// The signed-in player's id, as messages name their speakers.
std::string MyUserId();

} // namespace Qelm::Chat
