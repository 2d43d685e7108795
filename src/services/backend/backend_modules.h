/*
 * Gives the backend's modules one life cycle and their typed calls. Awake makes the adapter, Start
 * only records the status, and Destroy lets the adapter go. A concrete module names its adapter
 * interface and factory function in its base clause, and adds just the calls of its area. The
 * service holds all of them through the common interface and finds each by its type.
 */
#pragma once

#include "services/backend/remote_adapters.h"

namespace Harrowick::Module::Services::GameBackend {

// The sub-context in which the backend looks for its settings.
inline constexpr const char* kBackendContext = "ctx/gamebackend";

// Tells which life cycle method ran last. Nothing enforces the order, so a Start without an Awake
// gives STARTED with no adapter.
enum class EnumModuleStatus { NOT_STARTED, AWAKE, STARTED, DESTROYED };

class IGameBackendServiceModule {
public:
    virtual ~IGameBackendServiceModule() = default;
    virtual void Awake() = 0;
    virtual void Start() = 0;
    virtual void Destroy() = 0;
};

// The name of the backend that the context asks for; empty when it names none.
std::string ConfiguredAdapterType();

// One area of the backend, which it reaches through an adapter from `Factory`.
template <class Adapter, Shared<Adapter> (*Factory)(Text)>
class AbstractGameBackendServiceModule : public IGameBackendServiceModule {
public:
    void Awake() override {
        // The name is read from the context here, so it must be set before; a later change counts
        // only at the next Awake.
        m_adapter = Factory(ConfiguredAdapterType());
        m_status = EnumModuleStatus::AWAKE;
    }
    void Start() override { m_status = EnumModuleStatus::STARTED; }
    void Destroy() override {
        // The modules' checks read a null adapter as not set, so gated calls made after this end
        // in `error`.
        m_adapter = nullptr;
        m_status = EnumModuleStatus::DESTROYED;
    }

    EnumModuleStatus Status() const { return m_status; }

protected:
    // Null before Awake and after Destroy.
    Shared<Adapter> m_adapter;

private:
    EnumModuleStatus m_status = EnumModuleStatus::NOT_STARTED;
};

// Holds the login that the gates of the other modules ask about. It keeps no flag of its own: the
// adapter knows the state, so dropping or replacing the adapter also drops the login.
class AuthenticationGBSModule
    : public AbstractGameBackendServiceModule<IAuthenticationRemoteAdapter,
                                              AuthenticationRemoteAdapterFactory::GetAuthenticationAdapter> {
public:
    // Dispatched after the matching callback.
    static constexpr const char* kAuthSuccess = "qzevent-gbs-auth-success";
    static constexpr const char* kAuthError = "qzevent-gbs-auth-error";

    // A missing adapter gives false and is not an error.
    bool IsAuthenticated() const { return m_adapter && m_adapter->IsAuthenticated(); }
    void Authenticate(OnSuccess<> success, OnError error);
};

// Adds no calls of its own; it only ties the common adapter to the life cycle.
class CommonGBSModule : public AbstractGameBackendServiceModule<ICommonRemoteAdapter,
                                                                CommonRemoteAdapterFactory::GetCommonServiceAdapter> {};

// The two modules below hand each call to their adapter once the player is authenticated, and report an error before.

class PersistencyGBSModule
    : public AbstractGameBackendServiceModule<IPersistencyRemoteAdapter,
                                              PersistencyRemoteAdapterFactory::GetPersistencyAdapter> {
public:
    // These two use the adapter directly, without the gate: they need no login, but may be called
    // only between Awake and Destroy.
    std::string Namespace() const { return m_adapter->Namespace(); }
    void SetNamespace(Text space) { m_adapter->SetNamespace(space); }

    void GetData(Text key, OnSuccess<Text, OptionalText> success, OnError error);
    void SetData(Text key, Text value, OnSuccess<> success, OnError error);
    void SetDataPartially(Text key, Text value, OnSuccess<> success, OnError error);
    void ClearData(Text key, OnSuccess<> success, OnError error);

    // The space comes first and shifts the other texts: SetData("a", "b", ...) writes "b" under
    // key "a", while SetData("a", "b", "c", ...) writes "c" under key "b" in space "a".
    void GetData(Text space, Text key, OnSuccess<Text, Text, OptionalText> success, OnError error);
    void SetData(Text space, Text key, Text value, OnSuccess<> success, OnError error);
    void SetDataPartially(Text space, Text key, Text value, OnSuccess<> success, OnError error);
    void ClearData(Text space, Text key, OnSuccess<> success, OnError error);

    void SyncDataWithFacebookAuth(Text accessToken, OnSuccess<const TextMap&> success, OnError error);

private:
    // When this gives false it has already called `error`, so the caller just returns.
    bool IsReady(OnError error) const;
};

class LiveEventGBSModule
    : public AbstractGameBackendServiceModule<ILiveEventRemoteAdapter,
                                              LiveEventRemoteAdapterFactory::GetLiveEventBakendServiceAdapter> {
public:
    void GetLiveEvent(Text id, OnSuccess<const LiveEventRO&> success, OnError error);
    void GetActiveLiveEvent(OnSuccess<const LiveEventRO&> success, OnError error);
    void IsLiveEventActive(Text id, OnSuccess<bool> success, OnError error);

private:
    bool IsReady(OnError error) const;
};

} // namespace Harrowick::Module::Services::GameBackend
