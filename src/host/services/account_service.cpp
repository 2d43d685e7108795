#include "host/services/account_service.h"

#include "engine/log.h"

#include <fmt/format.h>

#include <random>

namespace host {
namespace {

constexpr const char* AccountKey = "account";

} // namespace

std::string NewUniqueId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

AccountService::AccountService(Bridge& bridge, CloudDatabase& cloud, KeyValueStore::Section& device,
                               std::string playerName)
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
    return m_device.Get<std::string>(AccountKey);
}

std::string AccountService::RequireAccount() {
    std::string account = AccountId();
    if (account.empty())
        throw std::runtime_error("not signed in");
    return account;
}

void AccountService::SignIn() {
    if (!m_chosenProvider.empty())
        SignInWith(std::exchange(m_chosenProvider, {}));
    else
        Connect(AccountId().empty() ? NewUniqueId() : AccountId());
}

void AccountService::SignInWith(const std::string& provider) {
    const std::string current = AccountId();
    // The link is made only if the player has none yet; either way its owner is read back.
    m_cloud.Run("INSERT OR IGNORE INTO links VALUES (?, ?, ?)",
                {provider, m_playerName, current.empty() ? NewUniqueId() : current});
    const std::string owner =
        m_cloud.FindText("SELECT account FROM links WHERE provider = ? AND player = ?", {provider, m_playerName})
            .value();

    if (current.empty() || current == owner)
        Connect(owner);
    else
        m_bridge.Send("onFirestoreConnectError", "ERROR_CREDENTIAL_ALREADY_IN_USE|Linked to another account");
}

void AccountService::ChooseProvider(const std::string& provider, const std::string&, const std::string&) {
    m_chosenProvider = provider;
}

void AccountService::Unlink(const std::string& provider) {
    if (LinkedName(provider).empty())
        throw std::runtime_error("not linked");
    m_cloud.Run("DELETE FROM links WHERE provider = ? AND account = ?", {provider, AccountId()});
    m_bridge.Send("onFirestoreUnlinked", provider);
}

void AccountService::SignOut() {
    m_device.Remove(AccountKey);
}

void AccountService::Connect(const std::string& account) {
    m_device.Set(AccountKey, account);
    m_bridge.Send("onFirestoreConnected", account);
}

std::string AccountService::LinkedName(const std::string& provider) {
    const std::string account = AccountId();
    if (account.empty())
        return {};
    try {
        return m_cloud
            .FindText("SELECT player FROM links WHERE account = ?1 AND ?2 IN (provider, '')", {account, provider})
            .value_or("");
    } catch (const std::exception& error) {
        engine::Log::Warning("The account's links cannot be read: {}", error.what());
        return {};
    }
}

} // namespace host
