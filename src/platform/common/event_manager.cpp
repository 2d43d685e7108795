#include "platform/common/event_manager.h"

#include "engine/values/ordered_map.h"

namespace Qelm::EventManager {
namespace {

engine::OrderedMap<std::string, std::any> s_GlobalEventTable;

} // namespace

void EventManager::UnregisterEvent(std::string_view name) {
    s_GlobalEventTable.Remove(name);
}

std::any* EventManager::Find(std::string_view name) {
    return s_GlobalEventTable.Find(name);
}

void EventManager::Create(std::string_view name, std::any listeners) {
    if (!s_GlobalEventTable.TryAdd(name, std::move(listeners)))
        throw std::invalid_argument("The listeners of the event " + std::string(name) + " take other arguments");
}

} // namespace Qelm::EventManager
