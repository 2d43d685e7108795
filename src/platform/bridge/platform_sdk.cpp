/*
 * Creates the bridge on first use and gives the base bridge its working parts: start-up and a
 * key-value store over the engine's preferences. Texts and ints go to Preferences as they are,
 * while 64-bit and bool values are kept as text and parsed on reading, so a value must be read by
 * the same kind of getter as wrote it. The HTTP routine stands apart and uses no bridge.
 */
#include "platform/bridge/platform_sdk.h"

#include "engine/net/http.h"
#include "engine/system/preferences.h"
#include "engine/values/format.h"
#include "engine/values/numbers.h"
#include "platform/bridge/game_message_util.h"
#include "platform/bridge/platform_sdk_android.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/common/game_util.h"

using engine::Preferences;
using engine::ToText;

namespace Qelm {
namespace {

std::unique_ptr<PlatformSdkBase> _instance;

} // namespace

PlatformSdkBase& PlatformSdk::Instance() {
    if (!_instance)
        _instance = std::make_unique<PlatformSdk_Android>();
    return *_instance;
}

// Destroys the bridge held before, so a reference kept from Instance() must not be used
// afterwards.
void PlatformSdk::SetInstance(std::unique_ptr<PlatformSdkBase> instance) {
    _instance = std::move(instance);
}

// The texts and callbacks are taken by value so that they live in the coroutine across the wait.
Routine PlatformSdk::CallHttpRoutine(std::string url, std::string json, TextCallback onSuccess, TextCallback onError) {
    engine::HttpCall call(
        {.url = url, .method = "POST", .headers = {{"Content-Type", "application/json"}}, .body = json});
    co_await WaitUntil([&] { return call.IsDone(); });

    const engine::HttpResponse& response = call.Response();
    if (response.Succeeded() && onSuccess)
        onSuccess(response.body);
    else if (!response.Succeeded() && onError)
        onError(response.error);
}

Task<> PlatformSdkBase::InitAsync(bool) {
    // The flag is set before the work, so a later call changes nothing.
    if (!std::exchange(hasInit, true)) {
        PlatformSdkListener::Instance()->SetEnabled(true);
        GameUtil::UnEnableDebug();
        GameMessageUtil::Init();
    }
    return {};
}

void PlatformSdkBase::MMRemoveKey(Text key) {
    Preferences::DeleteKey(std::string(key));
}

void PlatformSdkBase::MMDeleteAll() {
    Preferences::DeleteAll();
}

bool PlatformSdkBase::MMContainsKey(Text key) {
    // "save" counts as present under its plain name or as "__b_save".
    return Preferences::HasKey(std::string(key)) || Preferences::HasKey(BytesPrefsKey(key));
}

void PlatformSdkBase::MMSetStringValue(Text key, std::string value) {
    Preferences::SetString(std::string(key), value);
}

std::string PlatformSdkBase::MMGetStringValue(Text key, Text defaultValue) {
    return Preferences::GetString(std::string(key), std::string(defaultValue));
}

void PlatformSdkBase::MMSetIntValue(Text key, int value) {
    Preferences::SetInt(std::string(key), value);
}

int PlatformSdkBase::MMGetIntValue(Text key, int defaultValue) {
    return Preferences::GetInt(std::string(key), defaultValue);
}

void PlatformSdkBase::MMSetLongValue(Text key, std::int64_t value) {
    MMSetStringValue(key, ToText(value));
}

std::int64_t PlatformSdkBase::MMGetLongValue(Text key, std::int64_t defaultValue) {
    // The default travels as text too: with nothing stored, 7 becomes "7" and is parsed back to 7.
    return engine::ParseLong(MMGetStringValue(key, ToText(defaultValue)));
}

void PlatformSdkBase::MMSetBoolValue(Text key, bool value) {
    MMSetStringValue(key, ToText(value));
}

bool PlatformSdkBase::MMGetBoolValue(Text key, bool defaultValue) {
    return engine::ParseBool(MMGetStringValue(key, ToText(defaultValue)));
}

} // namespace Qelm
