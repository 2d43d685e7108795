#include "social/chat/chat_msg.h"

#include "platform/firebase/firebase_system.h"

namespace Qelm::Chat {

void ChatMsgBase::ReadJson(const engine::Json& json) {
    json.Read("listener_id", ListenerUID);
    json.Read("_id", messageID);
    json.Read("type", msgType);
    if (const auto sent = engine::DateTimeOffset::TryParse(json["timestamp"].AsString(), engine::DateTimeKind::Utc))
        sendDate = *sent;
}

engine::Json ChatMsgBase::ToJson() const {
    return engine::Json::Object(
        {{"listener_id", ListenerUID}, {"_id", messageID}, {"type", msgType}, {"timestamp", sendDate.ToIsoString()}});
}

void ChatMsgProfileCore::ReadJson(const engine::Json& json) {
    ChatMsgBase::ReadJson(json);
    json.Read("avatar", speakerAvatar);
    json.Read("name", speakerName);
    json.Read("uid", speakerUID);
    json.Read("claimed", claimed);
}

engine::Json ChatMsgProfileCore::ToJson() const {
    engine::Json json = ChatMsgBase::ToJson();
    json.Set("avatar", speakerAvatar);
    json.Set("name", speakerName);
    json.Set("uid", speakerUID);
    json.Set("claimed", claimed);
    return json;
}

bool ChatMsgProfileCore::IsMyself() const {
    return !speakerUID.empty() && speakerUID == FirebaseSystem::Instance().FirebaseID();
}

} // namespace Qelm::Chat
