#pragma once

#include "engine/values/json.h"
#include "platform/common/singleton.h"

namespace Qelm::Firebase {

// Server messages by way of the cloud document "messages": listeners take the keys they know, and the rest is written
// back. The game uses the push channel instead, so nothing subscribes OnSnapshot.
class SnapMessageSystem : public SingletonClass<SnapMessageSystem> {
public:
    // Handles the listener's "collection|JSON".
    Task<> OnSnapshot(std::string snapshot);
    void OnSnapshotFirestoreSuccess(const std::string& jsonStr);
    // Hands each member to its listeners and removes those that were taken.
    void ParseMessage(engine::Json& dataDict);

    // By exact key, and by a pattern that is searched for in the key.
    engine::OrderedMap<std::string, std::function<void(const engine::Json&)>> SnapMessageListenerDict;
    engine::OrderedMap<std::string, std::function<void(const std::string&, const engine::Json&)>>
        SnapMessageListenerWithRegexKeyDict;

private:
    bool Offer(const std::string& key, const engine::Json& value) const;
};

} // namespace Qelm::Firebase
