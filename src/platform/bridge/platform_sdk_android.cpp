/*
 * Starts the bridge over the host, guards a few operations and carries the host calls through
 * Call. InitAsync subscribes to the listener, waits a frame, binds the host's class and only then
 * sets the module switches, which need a bound host to learn the store. BindHost fills m_handles
 * with the methods known in advance, and Call adds others as they are used. If binding fails, or
 * once OnDestroy has run, Call gives the unavailable result without touching the host.
 */
#include "platform/bridge/platform_sdk_android.h"

#include "engine/values/json.h"
#include "platform/bridge/game_message_util.h"
#include "platform/bridge/module_config.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/config/platform_settings.h"
#include "platform/config/remote_config_system.h"

using engine::DateTime;
using engine::HostValue;
using engine::MakeHostSignature;

namespace Qelm {
namespace {

// Counted from the start of InitAsync, so the first frame and the binding use up part of it.
constexpr double HostTimeoutSeconds = 8;

// The methods that are called often enough to be looked up once, at start-up.
std::vector<std::pair<std::string_view, engine::HostSignature>> PreboundMethods() {
    using String = std::string;
    using Long = std::int64_t;
    return {
        {"updateLeaderboard", MakeHostSignature<void, String, Long>()},
        {"updateArchievement", MakeHostSignature<void, String, int>()},
        {"setUserProperty", MakeHostSignature<void, String, String>()},
        {"mmGetStringValue", MakeHostSignature<String, String, String>()},
        {"mmSetStringValue", MakeHostSignature<void, String, String>()},
        {"mmSetIntValue", MakeHostSignature<void, String, int>()},
        {"mmGetIntValue", MakeHostSignature<int, String, int>()},
        {"mmSetLongValue", MakeHostSignature<void, String, Long>()},
        {"mmGetLongValue", MakeHostSignature<Long, String, Long>()},
        {"mmSetBoolValue", MakeHostSignature<void, String, bool>()},
        {"mmGetBoolValue", MakeHostSignature<bool, String, bool>()},
        {"hasRewardAd", MakeHostSignature<bool>()},
        {"getRemoteConfigInt", MakeHostSignature<int, String>()},
        {"getRemoteConfigString", MakeHostSignature<String, String>()},
        {"trackEventWithJson", MakeHostSignature<void, String, String>()},
    };
}

// The result's type comes first, then each argument's in order: a question with the unavailable
// result false and one text key gives bool, string.
engine::HostSignature SignatureOf(const HostValue& result, const engine::HostArguments& arguments) {
    engine::HostSignature signature{result.index()};
    for (const HostValue& argument : arguments)
        signature.push_back(argument.index());
    return signature;
}

} // namespace

Task<> PlatformSdk_Android::InitAsync(bool waitForInitialization) {
    // Set before the first wait, so a second call ends at once, even while the first still waits
    // for the host.
    if (std::exchange(hasInit, true))
        co_return;

    const DateTime start = DateTime::UtcNow();
    // Subscribed before BindHost sends onCreate, so that an answer raised during binding is not
    // missed.
    PlatformSdkListener::OnInitialized.Subscribe(this, [this] { m_isHostInitialized = true; });
    RemoteConfigSystem::Instance().Initialize();
    PlatformSdkListener::Instance()->SetEnabled(true);
    co_await WaitFrame();

    BindHost();
    engine::RunContained("the module switches", ModuleConfig::Config::Init);
    GameMessageUtil::Init();

    if (!waitForInitialization) {
        co_await WaitFrame();
        co_return;
    }
    co_await WaitUntil(
        [&] { return m_isHostInitialized || (DateTime::UtcNow() - start).TotalSeconds() >= HostTimeoutSeconds; });
}

void PlatformSdk_Android::OnDestroy() {
    engineDestroyed = true;
    m_handles.clear();
    _class = nullptr;
}

void PlatformSdk_Android::ShowProgressBar() {
    if (!CanCall())
        return;
    showBarDisplay = true;
    Send(ByName("showProgressBar"));
}

void PlatformSdk_Android::HideProgressBar() {
    // Sends only if a shown bar was recorded. CanCall is tested first, so the flag stays as it is
    // while the host cannot be called.
    if (CanCall() && std::exchange(showBarDisplay, false))
        Send(ByName("hideProgressBar"));
}

void PlatformSdk_Android::ShowAd(Text tag, PlatformSdk::FullAdType) {
    ShowAd(tag);
}

void PlatformSdk_Android::SetFirestore(Text collectionName, std::string jsonData) {
    if (!jsonData.empty())
        Send(ByName("setFirestore"), collectionName, std::move(jsonData));
}

void PlatformSdk_Android::ClubSendChat(Text leagueID, Text json, Text url) {
    // The url takes the place of the database, and league "42" becomes the path "chats/42".
    SendChat(url, "chats/" + std::string(leagueID), json);
}

void PlatformSdk_Android::TrackEventWithJson(Text eventId, const engine::Json& dict) {
    TrackEventWithJsonString(eventId, dict.Count() > 0 ? dict.Dump() : "");
}

HostValue PlatformSdk_Android::Call(Route route, HostValue unavailable, engine::HostArguments arguments) {
    if (!CanCall())
        return unavailable;

    // A name met for the first time gets a null entry. A Cached method that was not found is
    // therefore sought again at the next call, whereas a Prebound one stays unavailable.
    auto& method = m_handles[route.method];
    if (route.way == Route::Way::ByName || (route.way == Route::Way::Cached && !method))
        method = _class->FindMethod(route.method, SignatureOf(unavailable, arguments));
    try {
        // The copied pointer keeps the method alive should the entry be replaced or cleared while
        // the host is running it.
        if (method)
            return std::shared_ptr(method)->Call(std::move(arguments));
        if (route.way == Route::Way::ByName)
            throw engine::HostError(fmt::format("The host has no method {}", route.method));
    } catch (const engine::HostError& error) {
        if (!route.catches)
            throw;
        Log::Info("{}", error.what());
    }
    return unavailable;
}

void PlatformSdk_Android::BindHost() {
    const std::string& path = PlatformSettings::Current().hostClassPath;
    try {
        _class = engine::HostClass::Find(path);
        if (!_class)
            throw engine::HostError("The host has no such class");
        for (const auto& [name, signature] : PreboundMethods())
            m_handles[name] = _class->FindMethod(name, signature);
        Send(ByName("onCreate"));
    } catch (const std::exception& error) {
        Log::Error("PlatformSdk Init Error:::\nwhile binding {}\n{}", path, error.what());
        // A null class makes CanCall false, so handles found before the failure are not used.
        _class = nullptr;
    }
}

} // namespace Qelm
