#pragma once

#include "host/bridge.h"
#include "host/services/cloud_link.h"
#include "host/storage/key_value_store.h"

namespace host {

// An identifier that no other device will make, whatever the game's random seed.
std::string NewUniqueId();

// Signing in to the cloud. An account starts anonymous and is known only to this device; linking a provider ties it to
// the player's name, by which another device can find it.
class AccountService {
public:
    AccountService(Bridge& bridge, CloudLink& cloud, KeyValueStore::Section& device, std::string playerName);

    // Empty while signed out.
    std::string AccountId();

private:
    void SignIn();
    void SignInWith(const std::string& provider);
    void ChooseProvider(const std::string& provider, const std::string& email, const std::string& password);
    void Unlink(const std::string& provider);
    void SignOut();
    void Connected(const cloud::Reply& reply);

    // The name under which the account is linked to the provider, or to any when that is empty. The links are those
    // that the cloud gave at the last sign-in or change, kept on the device for the next start.
    std::string LinkedName(const std::string& provider);
    void KeepLinks(const engine::Json& links);

    Bridge& m_bridge;
    CloudLink& m_cloud;
    KeyValueStore::Section& m_device;
    std::string m_playerName;
    std::string m_chosenProvider; // for the next plain sign-in
};

} // namespace host
