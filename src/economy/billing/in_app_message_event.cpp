/*
 * Turns the JSON text of a pushed message into plain fields and hands its action parameters to the
 * listeners registered for its "type". OnMessage waits briefly and then calls ParsePackData, which
 * parses the text and looks the type up in CacheEventDict. A type without an entry there has its
 * first message kept in CacheMsgDict instead. A message without a type goes no further.
 */
#include "economy/billing/in_app_message_event.h"

#include "engine/values/json.h"

namespace Qelm::InAppMessage2 {

namespace {

constexpr float k_messageDelaySeconds = 0.01f;

std::string TextOf(const engine::Json* token) {
    // A missing key reads as empty text, and a value that is no string as its JSON text, so the
    // number 5 becomes "5".
    if (!token)
        return {};
    return token->IsString() ? token->AsString() : token->Dump();
}

} // namespace

InAppMessageEvent& InAppMessageEvent::Instance() {
    // Created on first use and not deleted, so it outlives other static objects at exit.
    static InAppMessageEvent* const instance = new InAppMessageEvent;
    return *instance;
}

Shared<InAppMessageData> InAppMessageEvent::ParseJsonToPackData(const std::string& json) {
    const std::optional<engine::Json> message = engine::Json::TryParse(json);
    if (!message || !message->IsObject())
        return nullptr;
    auto data = MakeShared<InAppMessageData>();
    data->id = TextOf(message->Find("id"));
    data->catalog = TextOf(message->Find("catalog"));
    data->title = TextOf(message->Find("title"));
    data->body = TextOf(message->Find("body"));
    if (std::string image = TextOf(message->Find("image")); image.starts_with("https://"))
        data->image = std::move(image);
    ParseActionStr(*data, TextOf(message->Find("action")));
    return data;
}

void InAppMessageEvent::ParseActionStr(InAppMessageData& data, const std::string& action) {
    data.action = action;
    const size_t question = action.find('?');
    if (question == std::string::npos)
        return;
    const size_t scheme = action.find("://");
    const size_t targetStart = scheme == std::string::npos ? 0 : scheme + 3;
    // A "://" that stands after the "?" belongs to a parameter, so the target is then empty.
    data.msgTarget = targetStart < question ? action.substr(targetStart, question - targetStart) : "";
    data.msgContent = {};
    size_t start = question + 1;
    while (start <= action.size()) {
        const size_t end = std::min(action.find('&', start), action.size());
        const std::string piece = action.substr(start, end - start);
        start = end + 1;
        const size_t equals = piece.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 >= piece.size())
            continue;
        const std::string key = piece.substr(0, equals);
        const std::string value = piece.substr(equals + 1);
        if (data.msgContent.Contains(key))
            break; // a repeated key ends the reading, keeping what came before
        data.msgContent.Add(key, value);
        if (key == "type")
            data.msgType = value;
    }
}

void InAppMessageEvent::ParsePackData(const std::string& json) {
    if (json.empty())
        return;
    const Shared<InAppMessageData> data = ParseJsonToPackData(json);
    if (!data || data->msgType.empty())
        return;
    const std::vector<Listener>* found = CacheEventDict.Find(data->msgType);
    if (!found) {
        if (!CacheMsgDict.Contains(data->msgType))
            CacheMsgDict.Add(data->msgType, data);
        return;
    }
    // The calls run over a copy, since a listener may change CacheEventDict while it runs.
    const std::vector<Listener> listeners = *found;
    for (size_t i = listeners.size(); i-- > 0;) {
        try {
            listeners[i](data->msgContent);
        } catch (const std::exception& error) {
            Log::Warning("in-app message listener of {} failed: {}", data->msgType, error.what());
        }
    }
}

// The text is taken by value because the coroutine needs it after the wait.
Task<> InAppMessageEvent::OnMessage(std::string json) {
    co_await WaitRealSeconds(k_messageDelaySeconds);
    ParsePackData(json);
}

} // namespace Qelm::InAppMessage2
