#pragma once

#include "engine/values/ordered_map.h"
#include "social/chat/chat_msg.h"

#include <optional>

namespace Qelm::Chat {

// A player asks the room for a card; others help, and the asker claims their help. A room reads one by its type;
// nothing in the game sends one yet: the album's trading has no way into a chat room.
class ChatMsg_CollectCard : public ChatMsgBase {
public:
    static constexpr auto kType = "collectcard";
    using Helpers = ChatMsg_Helps::Helpers;

    ChatMsg_CollectCard() { msgType = kType; }
    ChatMsg_CollectCard(std::string uid, std::string name, std::string avatar, int needHelps, std::string needItem);

    void ReadJson(const engine::Json& json) override;
    engine::Json ToJson() const override;

    // Mine, with a helper whose help is not claimed yet.
    bool CanClaim() const;
    // Another's, still short of helpers, and not helped by me.
    bool CanHelp() const;
    bool HadHelp() const;

    std::optional<Helpers> claimed_helps;
    std::optional<Helpers> current_helps;
    int need_helps = 0;
    std::string need_item;
};

} // namespace Qelm::Chat
