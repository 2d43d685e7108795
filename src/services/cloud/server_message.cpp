/*
 * Routes the host's document replies to the registered message of the collection they name. Read
 * and update payloads are split at the bar first, while a set reply is taken whole as the
 * collection name. Request clears is_SyncData before asking, and Replace sets it on the successor.
 */
#include "services/cloud/server_message.h"

#include "engine/values/strings.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "services/cloud/snap_message.h"

namespace {

// collection | JSON
void OnReadData(const std::string& payload) {
    // An empty JSON part is still passed on, whereas OnUpdateSuccess drops an empty id.
    if (const auto parts = engine::SplitN(payload, '|', 2); parts.size() == 2)
        ServerMessage::SyncMessage(parts[0], parts[1]);
}

// collection | id
void OnUpdateSuccess(const std::string& payload) {
    if (const auto parts = engine::SplitN(payload, '|', 2); parts.size() == 2 && !parts[1].empty())
        ServerMessage::OnUpdateMessage(parts[0], parts[1]);
}

} // namespace

void ServerMessage::InitFireStoreRegisted() {
    if (std::exchange(m_initFirestoreAfterSignIn, true))
        return;
    PlatformSdkListener::OnFirestoreReadData.Subscribe(OnReadData);
    PlatformSdkListener::OnFirestoreUpdateSuccess.Subscribe(OnUpdateSuccess);
    PlatformSdkListener::OnFirestoreSetSuccess.Subscribe(OnSetMessage);
    // Instance() also enters the Snap_Message in the registry on first use, so replies for
    // "messages" find a receiver.
    Snap_Message::Instance()->SnapShotFirestore();
}

void ServerMessage::SyncMessage(Text collectionName, Text jsonData) {
    if (const Shared<ServerMessage> message = ServerMessageDict.Get(collectionName))
        message->ParseCloudData(jsonData);
}

void ServerMessage::OnUpdateMessage(Text collectionName, Text translationId) {
    if (const Shared<ServerMessage> message = ServerMessageDict.Get(collectionName))
        message->OnUpdate(translationId);
}

void ServerMessage::OnSetMessage(Text collectionName) {
    if (const Shared<ServerMessage> message = ServerMessageDict.Get(collectionName))
        message->OnSetSuccess();
}

void ServerMessage::Request() {
    is_SyncData = false;
    PlatformSdk::Instance().ReadFirestore(GetMessageName());
}

std::string ServerMessage::ToString() const {
    engine::Json json;
    WriteFields(json);
    return json.Set("is_SyncData", is_SyncData).Dump();
}

void ServerMessage::Replace(const Shared<ServerMessage>& successor, Text jsonStr) {
    successor->ReadFields(engine::Json::Parse(jsonStr));
    successor->is_SyncData = true;
    // Registered last, so a throw while parsing leaves the old message in place. Whoever holds the
    // old pointer keeps the old object.
    ServerMessageDict.Set(GetMessageName(), successor);
}
