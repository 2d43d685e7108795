#pragma once

#include "host/bridge.h"
#include "host/storage/key_value_store.h"

namespace host {

// What the host knows and the game asks for: the remote configuration (from content/config/), facts about the
// application, and the time.
class ConfigService {
public:
    // The clock is a class of its own because the game asks for the time before it binds the bridge.
    static constexpr const char* ClockClassPath = "com.harrowick.client.HostClock";

    ConfigService(Bridge& bridge, KeyValueStore::Section& device);
    ~ConfigService();

    // Changes a remote value and tells the game that a fresh set is ready.
    void SetRemoteValue(const std::string& key, std::string value);

private:
    std::string RemoteValue(const std::string& key);
    std::string ApplicationValue(std::int32_t id);

    Bridge& m_bridge;
    KeyValueStore::Section& m_device;
    std::map<std::string, std::string> m_remoteValues;
};

} // namespace host
