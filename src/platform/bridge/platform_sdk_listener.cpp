#include "platform/bridge/platform_sdk_listener.h"

#include "engine/interop/host_messages.h"
#include "engine/scene/world.h"
#include "platform/bridge/listener_messages.h"
#include "platform/common/singleton.h"

namespace Qelm {
namespace {

constexpr const char* ObjectName = "PlatformSdkListener";

MessageHandlers MakeHandlers() {
    MessageHandlers handlers;
    AddGeneralMessages(handlers);
    AddPaymentMessages(handlers);
    AddAdvertMessages(handlers);
    AddGameServiceMessages(handlers);
    AddOfferMessages(handlers);
    return handlers;
}

// Other components save when they hear of the quit, in no fixed order, and need the bridge for that.
Task<> EndBridgeAfterQuitNotices() {
    co_await WaitEndOfFrame();
    PlatformSdk::Instance().OnDestroy();
}

} // namespace

REGISTER_COMPONENT(PlatformSdkListener);

Ref<PlatformSdkListener> PlatformSdkListener::Instance() {
    if (_instance)
        return _instance;
    _instance = engine::World::FindComponent<PlatformSdkListener>();
    if (!_instance)
        _instance = CreatePersistentObject(ObjectName)->AddComponent<PlatformSdkListener>();
    engine::HostMessages::SetReceiver(ObjectName, Receive);
    return _instance;
}

void PlatformSdkListener::Receive(std::string_view message, Text payload) {
    static const MessageHandlers handlers = MakeHandlers();
    const auto handler = handlers.find(message);
    if (handler == handlers.end()) {
        Log::Warning("The host sent the unknown message {}", message);
        return;
    }
    try {
        handler->second(payload);
    } catch (const std::exception& error) {
        Log::Warning("The host's message {} cannot be read: {}", message, error.what());
    }
}

void PlatformSdkListener::CompletedLoadPayData() {
    for (const std::string& payload : std::exchange(LastPaySuccessData, {}))
        Receive("onPaymentSuccess", payload);
    for (const std::string& payload : std::exchange(LastPayWithLoadSuccessData, {}))
        Receive("onPaymentSuccessWithPayload", payload);
}

void PlatformSdkListener::AddPaymentPurchaseData(Text data) {
    OnPaymentSuccessWithPurchaseDelayQueue.push_back(data);
}

void PlatformSdkListener::OnHandlePaymentPurchaseData() {
    // A purchase that its receiver puts back waits for the next call.
    for (const std::string& payload : std::exchange(OnPaymentSuccessWithPurchaseDelayQueue, {}))
        Receive("onPaymentSuccessWithPurchase", payload);
}

void PlatformSdkListener::OnApplicationQuit() {
    EndBridgeAfterQuitNotices();
}

} // namespace Qelm
