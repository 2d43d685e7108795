#pragma once

#include "engine/values/date_time.h"
#include "engine/values/json.h"

#include <string>

namespace Qelm::Chat {

// A message of a chat room, as the chat service sends it.
class ChatMsgBase {
public:
    virtual ~ChatMsgBase() = default;

    // Reads the members that are there and leaves the others as they are.
    virtual void ReadJson(const engine::Json& json);
    virtual engine::Json ToJson() const;

    std::string ListenerUID;         // "listener_id"
    std::string messageID;           // "_id"
    std::string msgType;             // "type"
    engine::DateTimeOffset sendDate; // "timestamp"
};

// A message said by a player, with who said it.
class ChatMsgProfileCore : public ChatMsgBase {
public:
    void ReadJson(const engine::Json& json) override;
    engine::Json ToJson() const override;

    // The speaker is the signed-in player.
    bool IsMyself() const;

    std::string speakerAvatar; // "avatar"
    std::string speakerName;   // "name"
    std::string speakerUID;    // "uid"
    int claimed = 0;           // "claimed"
};

} // namespace Qelm::Chat
