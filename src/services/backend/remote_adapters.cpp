/*
 * Supplies local adapters for the backend's interfaces, and the factories that choose among them.
 * Login succeeds at once and data is kept in a map, while the common and live event adapters throw
 * or stay silent. Where a callback is called, that happens before the method returns, so a caller
 * must be ready for its answer during the call. Only the live event factory looks at the name it
 * is given.
 */
#include "services/backend/remote_adapters.h"

namespace Harrowick::Module::Services::GameBackend {
namespace {

// Leaves by exception and not through the `error` callback, so the throw passes through the module
// to the game's call.
[[noreturn]] void NotImplemented() {
    throw std::logic_error("The local game backend does not implement this operation.");
}

// Everyone is let in.
class MockAuthenticationRemoteAdapter : public IAuthenticationRemoteAdapter {
public:
    bool IsAuthenticated() const override { return m_authenticated; }
    void Authenticate(OnSuccess<> success, OnError) override {
        // Set before the callback, so that a success handler can call the gated modules straight
        // away.
        m_authenticated = true;
        Notify(success);
    }
    // Says yes even before a login, with an empty text.
    void IsPlayerActive(OnSuccess<bool, Text> success, OnError) override { Notify(success, true, std::string()); }

private:
    bool m_authenticated = false;
};

class MockCommonRemoteAdapter : public ICommonRemoteAdapter {
public:
    void GetCurrentServerUTC(Text, OnSuccess<Text, std::optional<double>, std::optional<double>>, OnError) override {
        NotImplemented();
    }
    void GetApplicationSettings(Text, OnSuccess<const RemoteAppSettings&>, OnError) override { NotImplemented(); }
    void GetClientIP(Text, OnSuccess<Text, Text>, OnError) override { NotImplemented(); }
};

// Keeps the data in memory.
class MockPersistencyRemoteAdapter : public IPersistencyRemoteAdapter {
public:
    std::string Namespace() const override { return m_namespace; }
    void SetNamespace(Text space) override { m_namespace = space; }

    // A missing key is a success with no value, not an error.
    void GetData(Text key, OnSuccess<Text, OptionalText> success, OnError) override { Notify(success, key, Find(key)); }
    void SetData(Text key, Text value, OnSuccess<> success, OnError) override {
        // The bare key is used as it stands. With namespace "p", SetData("gold", ...) stores
        // "gold", while the form with an empty space stores "p_gold".
        m_db.Set(key, value);
        Notify(success);
    }
    void SetDataPartially(Text key, Text value, OnSuccess<> success, OnError error) override {
        // Here a partial write replaces the whole value.
        SetData(key, value, success, error);
    }
    void ClearData(Text key, OnSuccess<> success, OnError) override {
        m_db.Remove(key);
        // Success is reported without looking whether the key was there.
        Notify(success);
    }

    void GetData(Text space, Text key, OnSuccess<Text, Text, OptionalText> success, OnError) override {
        // Hands back the space and key as the caller gave them, not the joined key under which the
        // value is stored.
        Notify(success, space, key, Find(KeyIn(space, key)));
    }
    void SetData(Text space, Text key, Text value, OnSuccess<> success, OnError error) override {
        SetData(KeyIn(space, key), value, success, error);
    }
    void SetDataPartially(Text space, Text key, Text value, OnSuccess<> success, OnError error) override {
        SetData(space, key, value, success, error);
    }
    void ClearData(Text space, Text key, OnSuccess<> success, OnError error) override {
        ClearData(KeyIn(space, key), success, error);
    }

    // Gives the whole map, with the keys of all spaces in their joined form, and changes nothing.
    void SyncDataWithFacebookAuth(Text, OnSuccess<const TextMap&> success, OnError) override { Notify(success, m_db); }

private:
    std::string KeyIn(Text space, Text key) const {
        // A given space wins over the namespace: "s" and "k" give "s_k", an empty space falls back
        // on the namespace, and if that is empty too the key stays "k".
        const std::string& prefix = space.empty() ? m_namespace : space;
        return prefix.empty() ? key : prefix + "_" + key;
    }
    std::optional<std::string> Find(Text key) const {
        // Asking Contains first tells a stored empty text from a missing key.
        return m_db.Contains(key) ? std::optional(m_db.At(key)) : std::nullopt;
    }

    TextMap m_db;
    std::string m_namespace;
};

class LiveEventRemoteAdapterMockImpl : public ILiveEventRemoteAdapter {
public:
    void GetLiveEvent(Text, OnSuccess<const LiveEventRO&>, OnError) override { NotImplemented(); }
    void GetActiveLiveEvent(OnSuccess<const LiveEventRO&>, OnError) override { NotImplemented(); }
    void IsLiveEventActive(Text, OnSuccess<bool>, OnError) override { NotImplemented(); }
};

// Never answers.
class GameSparksLiveEventRemoteAdapter : public ILiveEventRemoteAdapter {
public:
    // Neither callback is called, so nothing in the game may wait on one.
    void GetLiveEvent(Text, OnSuccess<const LiveEventRO&>, OnError) override {}
    void GetActiveLiveEvent(OnSuccess<const LiveEventRO&>, OnError) override {}
    void IsLiveEventActive(Text, OnSuccess<bool>, OnError) override {}
};

} // namespace

Shared<IAuthenticationRemoteAdapter> AuthenticationRemoteAdapterFactory::GetAuthenticationAdapter(Text) {
    return MakeShared<MockAuthenticationRemoteAdapter>();
}

Shared<ICommonRemoteAdapter> CommonRemoteAdapterFactory::GetCommonServiceAdapter(Text) {
    return MakeShared<MockCommonRemoteAdapter>();
}

Shared<IPersistencyRemoteAdapter> PersistencyRemoteAdapterFactory::GetPersistencyAdapter(Text) {
    // A new adapter starts with no data and no namespace, so what was stored does not outlive the
    // module's Destroy and next Awake.
    return MakeShared<MockPersistencyRemoteAdapter>();
}

Shared<ILiveEventRemoteAdapter> LiveEventRemoteAdapterFactory::GetLiveEventBakendServiceAdapter(Text type) {
    // The match is exact, capitals included; any other name, the empty one too, gets the adapter
    // that throws.
    if (type == "Gamesparks") {
        return MakeShared<GameSparksLiveEventRemoteAdapter>();
    }
    return MakeShared<LiveEventRemoteAdapterMockImpl>();
}

} // namespace Harrowick::Module::Services::GameBackend
