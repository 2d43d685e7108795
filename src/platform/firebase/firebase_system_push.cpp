// The server's push channel.

#include "platform/firebase/firebase_system.h"

#include "engine/values/strings.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/common/data_extensions.h"
#include "platform/common/event_bus.h"
#include "platform/storage/save_utils.h"

using engine::Json;

namespace Qelm::Firebase {
namespace {

// A missing value stores zero; one that cannot be converted stores nothing.
template <typename T>
void StoreValue(const Json& push, void (*set)(std::string_view, T)) {
    T value{};
    if (push["value"].IsNull() || push["value"].Into(value))
        set(push.GetString("name"), value);
}

void PassChatOn(const char* message, const Json& push) {
    PlatformSdkListener::Receive(message, DataExtensions::TextOf(push["message"]));
}

// The value is saved under a prefixed key: a push named "vip" writes "_up_vip" and leaves a save
// key "vip" alone.
void UpdateUserProperty(const Json& push) {
    const std::string value = DataExtensions::GetString(push, "value");
    SaveUtils::SetString("_up_" + push.GetString("name"), value);
    PlatformSdk::Instance().SetUserProperty("user_layer", value);
}

// Looked up by the push's "type" before its kind is considered, so a type added here no longer
// reaches the GrpcEvent listeners.
const std::map<std::string, void (*)(const Json&)> ActionsByType = {
    {"chat_message", [](const Json& push) { PassChatOn("onChatMessage", push); }},
    {"chat_changed", [](const Json& push) { PassChatOn("onChatMessageChanged", push); }},
    {"chat_removed", [](const Json& push) { PassChatOn("onChatMessageRemoved", push); }},
    {"update_user_property", UpdateUserProperty},
    {"update_save_key",
     [](const Json& push) { SaveUtils::SetString(push.GetString("name"), DataExtensions::GetString(push, "value")); }},
    {"update_save_key_as_int", [](const Json& push) { StoreValue(push, SaveUtils::SetInt); }},
    {"update_save_key_as_bool", [](const Json& push) { StoreValue(push, SaveUtils::SetBool); }},
    {"update_save_key_as_long", [](const Json& push) { StoreValue(push, SaveUtils::SetLong); }},
    {"remove_save_key", [](const Json& push) { SaveUtils::DeleteKey(push.GetString("name")); }},
};

} // namespace

void FirebaseSystem::ParseGrpcMessage(Text dataJson) {
    auto parts = engine::SplitN(dataJson, '|', 2);
    // A message without '|' gives a single part. The resize adds an empty text, so that parts[1]
    // can be read and the message is dropped below.
    parts.resize(2);
    const std::string& kind = parts[0];
    const std::string& text = parts[1];
    const Json push = Json::TryParse(text).value_or(Json());
    // This holds for every kind: even "account_banned" is ignored unless its text is a JSON
    // object.
    if (!push.IsObject())
        return;

    const std::string type = push.GetString("type");
    // The type wins over the kind: "account_banned" with the type "chat_message" passes on a chat
    // message and deletes nothing.
    if (const auto action = ActionsByType.find(type); action != ActionsByType.end()) {
        action->second(push);
    } else if (kind == "account_banned") {
        // The listener is called while the saves still exist. DeleteAll then also drops the writes
        // that wait for the next save.
        PlatformSdkListener::Receive("onAccountBanned", text);
        SaveUtils::DeleteAll();
    } else if (kind == "remote_rewards" || kind == "reward_claimed") {
        PlatformSdkListener::Receive("onRemoteRewards", text);
    } else if (kind == "clean_data" && type == "clean_data") {
        // Kind and type must both match; this kind with a type unknown here is raised as an event
        // and deletes nothing.
        SaveUtils::DeleteAll();
    } else {
        EventBus<GrpcEvent>::Raise({{}, type, push});
    }
}

} // namespace Qelm::Firebase
