#include "host/services/account_service.h"

#include "cloud/ids.h"
#include "engine/values/json.h"

using engine::Json;

namespace host {
namespace {

constexpr const char* LinksKey = "account_links";

// A refusal that the cloud gave no name of its own is named by its kind: only a cloud that could not be reached is a
// failed request, which is what a player would otherwise be told of a sign-in that the cloud refused.
std::string ConnectError(const cloud::Reply& reply) {
    std::string code = reply.Code();
    if (code.empty())
        code = reply.status == cloud::Status::Unavailable ? "ERROR_NETWORK_REQUEST_FAILED" : FailureCode(reply.status);
    return code + "|" + reply.Error();
}

} // namespace

std::string NewUniqueId() {
    return cloud::NewId();
}

AccountService::AccountService(Bridge& bridge, CloudLink& cloud, KeyValueStore::Section& device, std::string playerName)
    : m_bridge(bridge), m_cloud(cloud), m_device(device), m_playerName(std::move(playerName)) {
    const Failure cannotConnect{"onFirestoreConnectError", "ERROR_NETWORK_REQUEST_FAILED|{1}"};
    bridge.Define("signIn", this, &AccountService::SignIn, cannotConnect);
    bridge.Define("signInWithPlayGames", [this] { SignInWith("playgames.google.com"); }, cannotConnect);
    bridge.Define("signInWithFacebook", [this] { SignInWith("facebook.com"); }, cannotConnect);
    bridge.Define("setSignInProvider", this, &AccountService::ChooseProvider);
    bridge.Define("unlinkProvider", this, &AccountService::Unlink, {"onFirestoreUnlinkedError", "{0}"});
    bridge.Define("signOutFirestore", this, &AccountService::SignOut);

    const auto isLinked = [this](const std::string& provider) { return !LinkedName(provider).empty(); };
    bridge.Define("isProviderLinked", isLinked);
    bridge.Define("canUnlink", isLinked);
    bridge.Define("getProviderLinkedDisplayName", this, &AccountService::LinkedName);
    bridge.Define("getFirebaseUserId", this, &AccountService::AccountId);
    bridge.Define("getFirebaseUserName", [this] { return LinkedName({}); });
    bridge.Define("isAnonymous", [this] { return LinkedName({}).empty(); });
}

std::string AccountService::AccountId() {
    return m_device.Get<std::string>(CloudLink::AccountKey);
}

void AccountService::SignIn() {
    if (!m_chosenProvider.empty())
        return SignInWith(std::exchange(m_chosenProvider, {}));
    const Json credentials =
        Json::Object({{"account", AccountId()}, {"secret", m_device.Get<std::string>(CloudLink::SecretKey)}});
    m_cloud.SignIn("sign_in", credentials, [this](const cloud::Reply& reply) { Connected(reply); });
}

// The link is made only if the player has none yet; either way its owner is signed in, unless this device holds
// another account, which the game then offers to change.
void AccountService::SignInWith(const std::string& provider) {
    const Json request = Json::Object({{"provider", provider}, {"player", m_playerName}, {"token", m_cloud.Token()}});
    const auto link = [this, request] {
        m_cloud.SignIn("sign_in_with", request, [this](const cloud::Reply& reply) { Connected(reply); });
    };
    if (m_cloud.HasSession() || AccountId().empty())
        return link();
    // The session of this run has yet to be had before the account can be linked.
    m_cloud.Call("links", Json::Object(), [this, provider](const cloud::Reply& reply) {
        if (!reply.Succeeded())
            return m_bridge.Send("onFirestoreConnectError", ConnectError(reply));
        SignInWith(provider);
    });
}

void AccountService::Connected(const cloud::Reply& reply) {
    if (!reply.Succeeded())
        return m_bridge.Send("onFirestoreConnectError", ConnectError(reply));
    KeepLinks(reply.body["links"]);
    m_bridge.Send("onFirestoreConnected", AccountId());
}

void AccountService::ChooseProvider(const std::string& provider, const std::string&, const std::string&) {
    m_chosenProvider = provider;
}

void AccountService::Unlink(const std::string& provider) {
    if (LinkedName(provider).empty())
        throw std::runtime_error("not linked");
    m_cloud.Call("unlink", Json::Object({{"provider", provider}}), [this, provider](const cloud::Reply& reply) {
        if (!reply.Succeeded())
            return m_bridge.Send("onFirestoreUnlinkedError", provider);
        KeepLinks(reply.body["links"]);
        m_bridge.Send("onFirestoreUnlinked", provider);
    });
}

void AccountService::SignOut() {
    m_cloud.SignOut();
    m_device.Remove(LinksKey);
}

std::string AccountService::LinkedName(const std::string& provider) {
    if (AccountId().empty())
        return {};
    const Json links = Json::TryParse(m_device.Get<std::string>(LinksKey, "{}")).value_or(Json::Object());
    for (const auto& [linked, player] : links.Members()) {
        if (provider.empty() || linked == provider)
            return player.AsString();
    }
    return {};
}

void AccountService::KeepLinks(const Json& links) {
    m_device.Set(LinksKey, links.IsObject() ? links.Dump() : "{}");
}

} // namespace host
