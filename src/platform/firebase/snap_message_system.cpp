/*
 * Takes a snapshot of the "messages" document, offers its members to the registered listeners and
 * writes what nobody took back with a new time. The listeners must be registered before a snapshot
 * arrives, since a key is offered only as the snapshot is parsed.
 */
#include "platform/firebase/snap_message_system.h"

#include "engine/values/regex.h"
#include "engine/values/strings.h"
#include "platform/bridge/platform_sdk.h"

using engine::Json;

namespace Qelm::Firebase {
namespace {

constexpr const char* Collection = "messages";

} // namespace

Task<> SnapMessageSystem::OnSnapshot(std::string snapshot) {
    co_await WaitRealSeconds(0.003f);
    const auto parts = engine::SplitN(snapshot, '|', 2);
    if (parts.size() == 2 && parts[0] == Collection)
        OnSnapshotFirestoreSuccess(parts[1]);
}

void SnapMessageSystem::OnSnapshotFirestoreSuccess(const std::string& jsonStr) {
    Json document = Json::TryParse(jsonStr).value_or(Json());
    // Nothing but the time stamp is left: {"time"} counts 1 <= 1 and stops, {"time", "gift"}
    // counts 2 and goes on. Without this, an emptied document would be stamped and written again.
    if (document.Members().Count() <= (document.Has("time") ? 1 : 0))
        return;
    ParseMessage(document);
    document.Set("time", engine::DateTimeOffset::UtcNow().ToString());
    PlatformSdk::Instance().SetFirestore(Collection, document.Dump());
}

void SnapMessageSystem::ParseMessage(Json& dataDict) {
    dataDict.EditMembers().RemoveIf([this](const std::string& key, const Json& value) { return Offer(key, value); });
}

bool SnapMessageSystem::Offer(const std::string& key, const Json& value) const {
    bool isTaken = false;
    if (const auto listener = SnapMessageListenerDict.Get(key)) {
        isTaken = true;
        engine::RunContained(key, [&] { listener(value); });
    }
    // The loop runs over a copy, so a listener may add or remove patterns meanwhile. A key taken
    // by its exact name is still offered to each matching pattern.
    for (const auto& [pattern, listener] : engine::OrderedMap(SnapMessageListenerWithRegexKeyDict)) {
        if (!engine::Regex(pattern).IsMatch(key))
            continue;
        isTaken = true;
        engine::RunContained(key, [&] { listener(key, value); });
    }
    return isTaken;
}

} // namespace Qelm::Firebase
