#pragma once

#include "engine/core/event.h"
#include "engine/values/ordered_map.h"

#include <string>

namespace Qelm::GameMessage {

// Acts on the "type|data" messages that the host forwards from the remote messaging service.
class GameMessageUtil {
public:
    static void Init() { AddListener(); }
    static void AddListener();
    static void OnGameMessageListener(const std::string& message);
    static void CommonAction(const std::string& type, const std::string& data);

    // Who hears the data of each type of message.
    static inline engine::OrderedMap<std::string, engine::Event<const std::string&>> EventDict;

private:
    static inline bool hasAddListener = false;
};

} // namespace Qelm::GameMessage

using Qelm::GameMessage::GameMessageUtil;
