/*
 * Answers what the game asks about configuration, the application and the time. Remote values are
 * read from content once, at construction, into a map that the text and whole-number lookups
 * share; a change to the map is followed by an event to the game. The clock is published as a host
 * class apart from the bridge and withdrawn on destruction.
 */
#include "host/services/config_service.h"

#include "engine/assets/content.h"
#include "engine/system/application.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "host/services/account_service.h"

using engine::Json;

namespace host {
namespace {

enum ApplicationValueId { AppVersion = 9, InstallationId = 11, AppName = 23 };

engine::HostValue TimeReply(const engine::HostArguments&) {
    return Json::Object({{"result", "ok"}, {"value", engine::DateTimeOffset::UtcNow().ToUnixTimeMilliseconds()}})
        .Dump();
}

} // namespace

ConfigService::ConfigService(Bridge& bridge, KeyValueStore::Section& device) : m_bridge(bridge), m_device(device) {
    // Without the file the map starts empty, and lookups give their defaults.
    const Json values = Json::Parse(engine::content::ReadText("remote_config.json").value_or("{}"));
    for (const auto& [key, value] : values.Members())
        m_remoteValues[key] = value.AsString();

    bridge.Define("getRemoteConfigString", this, &ConfigService::RemoteValue);
    // An unknown key reads as empty text, which is no number, so it gives 0 just as text that does
    // not parse does.
    bridge.Define("getRemoteConfigInt",
                  [this](const std::string& key) { return engine::TryParseInt(RemoteValue(key)).value_or(0); });
    bridge.Define("getConfig", this, &ConfigService::ApplicationValue);
    // The game offers cloud saves, achievements and leaderboards only for stores that it knows to have them.
    bridge.Define("getAppstore", [] { return std::string("google"); });

    engine::HostClass::Publish(ClockClassPath)
        ->Define("getServerTime", {engine::MakeHostSignature<std::string>(), TimeReply});
}

ConfigService::~ConfigService() {
    engine::HostClass::Withdraw(ClockClassPath);
}

void ConfigService::SetRemoteValue(const std::string& key, std::string value) {
    // Stored before the event goes out, so that a game that reads the value back on hearing it
    // gets the new one.
    m_remoteValues[key] = std::move(value);
    m_bridge.Send("onRemoteConfigPrepared");
}

std::string ConfigService::RemoteValue(const std::string& key) {
    const auto found = m_remoteValues.find(key);
    return found != m_remoteValues.end() ? found->second : std::string();
}

std::string ConfigService::ApplicationValue(std::int32_t id) {
    switch (id) {
    case AppVersion: return engine::Application::Version();
    case AppName: return "Fernhollow";
    case InstallationId:
        // Made on the first request and kept in the device's section, so later requests and later
        // runs get the same id.
        if (!m_device.Find("installation"))
            m_device.Set("installation", NewUniqueId());
        return m_device.Get<std::string>("installation");
    default: return {};
    }
}

} // namespace host
