#pragma once

#include <functional>
#include <string>

namespace engine {

// The way from the host application into the game: a named message with one text, addressed to a named object.
class HostMessages {
public:
    using Receiver = std::function<void(const std::string& message, const std::string& payload)>;

    // An empty receiver takes the object's away.
    static void SetReceiver(const std::string& objectName, Receiver receiver);
    // Whether a message to that object would be received now.
    static bool Receives(const std::string& objectName);

    // Called by the host at the start of a frame. A message that nobody receives, or whose receiver fails, is logged.
    static void Deliver(const std::string& objectName, const std::string& message, const std::string& payload);
};

} // namespace engine
