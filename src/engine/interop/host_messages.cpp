/*
 * Keeps one receiver per object name and hands each delivered message to whichever is registered
 * under that name at that moment.
 */
#include "engine/interop/host_messages.h"

#include "engine/log.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, HostMessages::Receiver> receivers;

} // namespace

void HostMessages::SetReceiver(const std::string& objectName, Receiver receiver) {
    if (receiver)
        receivers[objectName] = std::move(receiver);
    else
        receivers.erase(objectName);
}

bool HostMessages::Receives(const std::string& objectName) {
    return receivers.contains(objectName);
}

void HostMessages::Deliver(const std::string& objectName, const std::string& message, const std::string& payload) {
    const auto found = receivers.find(objectName);
    if (found == receivers.end()) {
        Log::Info("The host's message {} is lost: there is no {}", message, objectName);
        return;
    }
    try {
        // Runs a copy, since the receiver may replace or remove itself through SetReceiver, which
        // would otherwise destroy the function while it is still running.
        Receiver(found->second)(message, payload);
    } catch (const std::exception& error) {
        Log::Error("The host's message {} failed: {}", message, error.what());
    }
}

} // namespace engine
