#include "platform/bridge/game_message_util.h"

#include "engine/net/links.h"
#include "engine/values/strings.h"
#include "platform/bridge/platform_sdk_listener.h"

namespace Qelm::GameMessage {

void GameMessageUtil::AddListener() {
    if (!std::exchange(hasAddListener, true))
        PlatformSdkListener::OnGameMessage.Subscribe(OnGameMessageListener);
}

void GameMessageUtil::OnGameMessageListener(const std::string& message) {
    const auto parts = engine::SplitN(message, '|', 2);
    if (parts.size() < 2 || parts[0].empty() || parts[1].empty())
        return;
    const std::string& type = parts[0];
    const std::string& data = parts[1];

    engine::RunContained("a game message", [&] { CommonAction(type, data); });
    if (const auto* listeners = EventDict.Find(type))
        listeners->Raise(data);
}

void GameMessageUtil::CommonAction(const std::string& type, const std::string& data) {
    if (type != "promote")
        return;
    if (engine::IsSafeToOpen(data))
        PlatformSdk::Instance().OpenUrl(data);
    else
        Log::Warning("A promotion is not a web or store link: {}", data);
}

} // namespace Qelm::GameMessage
