/*
 * Turns a request for a card into JSON and back, and works out who may act on it. The kind is
 * registered at load time, so a reader can build the message from its type. The asker can claim
 * while a helper is unclaimed; help itself is judged by shared functions.
 */
#include "events/cards/chat_msg_collect_card.h"

#include "platform/time/timer_system.h"

namespace Qelm::Chat {
namespace {

// A room's reader makes one of these of a message of its type.
[[maybe_unused]] const bool kKind = AddMessageKind({ChatMsg_CollectCard::kType, [](const engine::Json& json) {
                                                        auto message = engine::MakeShared<ChatMsg_CollectCard>();
                                                        message->ReadJson(json);
                                                        return engine::Shared<ChatMsgBase>(message);
                                                    }});

} // namespace

ChatMsg_CollectCard::ChatMsg_CollectCard(std::string uid, std::string name, std::string avatar, int needHelps,
                                         std::string needItem)
    : need_helps(needHelps), need_item(std::move(needItem)) {
    msgType = kType;
    speakerUID = std::move(uid);
    speakerName = std::move(name);
    speakerAvatar = std::move(avatar);
    sendDate = TimerSystem::ServerUtcNow();
}

// A missing helper list leaves its optional as it was, unset on a fresh message; the checks below
// accept that.
void ChatMsg_CollectCard::ReadJson(const engine::Json& json) {
    ChatMsgBase::ReadJson(json);
    if (json.Has("claimed_helps"))
        claimed_helps = ReadHelpers(json["claimed_helps"]);
    if (json.Has("current_helps"))
        current_helps = ReadHelpers(json["current_helps"]);
    json.Read("need_helps", need_helps);
    json.Read("need_item", need_item);
}

engine::Json ChatMsg_CollectCard::ToJson() const {
    engine::Json json = ChatMsgBase::ToJson();
    json.Set("claimed_helps", WriteHelpers(claimed_helps));
    json.Set("current_helps", WriteHelpers(current_helps));
    json.Set("need_helps", need_helps);
    json.Set("need_item", need_item);
    return json;
}

// Compares the two lists: with helpers A and B and only A claimed, B makes it true. Without a
// claimed list, any helper does.
bool ChatMsg_CollectCard::CanClaim() const {
    if (!IsMyself() || !current_helps || current_helps->IsEmpty())
        return false;
    for (const auto& [uid, helper] : *current_helps) {
        // The claimed list is searched by the helper's own speakerUID, not by this map's key;
        // empty helpers are skipped.
        if (helper && !(claimed_helps && claimed_helps->Contains(helper->speakerUID.value_or(""))))
            return true;
    }
    return false;
}

bool ChatMsg_CollectCard::CanHelp() const {
    return CanHelpWith(*this, need_helps, current_helps);
}

bool ChatMsg_CollectCard::HadHelp() const {
    return HasHelpedWith(current_helps);
}

} // namespace Qelm::Chat
