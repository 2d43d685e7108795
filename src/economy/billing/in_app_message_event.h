#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"

#include <functional>
#include <string>
#include <vector>

namespace Qelm::InAppMessage2 {

// A plainer form of a pushed message: its action's parameters as they stand, dispatched by their "type".
class InAppMessageData {
public:
    std::string action;
    std::string body;
    std::string catalog;
    std::string id;
    std::string image;
    engine::OrderedMap<std::string, std::string> msgContent;
    std::string msgTarget; // the word between "://" and "?"
    std::string msgType;
    std::string title;
};

// Hands each message to the listeners of its type, and keeps the first message of a type that nobody hears yet.
class InAppMessageEvent : public engine::Tracked {
public:
    using Listener = std::function<void(const engine::OrderedMap<std::string, std::string>&)>;

    static InAppMessageEvent& Instance();

    // None for a text that is no JSON object.
    static Shared<InAppMessageData> ParseJsonToPackData(const std::string& json);
    static void ParseActionStr(InAppMessageData& data, const std::string& action);
    void ParsePackData(const std::string& json);
    // Parses after a short wait, as messages from the host arrive.
    Task<> OnMessage(std::string json);

    engine::OrderedMap<std::string, Shared<InAppMessageData>> CacheMsgDict;
    // The last registered is called first.
    engine::OrderedMap<std::string, std::vector<Listener>> CacheEventDict;
};

} // namespace Qelm::InAppMessage2
