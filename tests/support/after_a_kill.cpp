/*
 * Builds the two ways of reading what a kill would leave: from the store's file on the device, or
 * through the running game's bridge.
 */
#include "support/after_a_kill.h"

#include "host/services/storage_service.h"
#include "host/storage/key_value_store.h"
#include "platform/bridge/platform_sdk.h"

#include <memory>

StoredAfterAKill InTheFile(const TestHost& device) {
    // Both readers share this one store, which lives as long as either of them does.
    const auto store = std::make_shared<host::KeyValueStore>(device.DataFolder() / host::StorageService::FileName);
    return {[store](const std::string& key) { return (*store)["game"].Get<std::string>(key); },
            [store](const std::string& key) { return static_cast<int>((*store)["game"].Get<std::int64_t>(key, -1)); }};
}

StoredAfterAKill OnceThisFrameCommits() {
    return {[](const std::string& key) { return PlatformSdk::Instance().MMGetStringValue(key, ""); },
            [](const std::string& key) { return PlatformSdk::Instance().MMGetIntValue(key, -1); }};
}
