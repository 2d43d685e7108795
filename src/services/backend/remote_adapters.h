/*
 * Declares the interfaces through which game code asks a backend for sign-in, server time and
 * settings, key-value data and live events, with one factory function for each interface. A caller
 * gets an adapter from a factory by backend name, then passes each request a success and an error
 * callback. Results come back through those callbacks, while IsAuthenticated and Namespace return
 * theirs directly. Failures travel as a GameBackendServiceException, and Notify lets an
 * implementation answer a caller that passed an empty callback.
 */
#pragma once

// How the backend's modules reach a remote service. The adapters that the factories give all work on the device alone.

#include "services/backend/live_event.h"

namespace Harrowick::Module::Services::GameBackend {

// Derives from std::runtime_error, so it can be thrown as well as handed to an error callback.
// rawAsJSON stays empty unless the creator passes a second argument.
class GameBackendServiceException : public std::runtime_error {
public:
    explicit GameBackendServiceException(const std::string& message, std::string raw = {})
        : std::runtime_error(message), rawAsJSON(std::move(raw)) {}

    std::string rawAsJSON;
};

using Text = const std::string&;
using OptionalText = const std::optional<std::string>&;
using TextMap = engine::OrderedMap<std::string, std::string>;

// These aliases are references. A lambda passed in becomes a temporary std::function that dies
// when the call expression ends, so an adapter that answers later has to copy the callback, and
// any Text argument it still needs, before it returns.
template <class... Results>
using OnSuccess = const std::function<void(Results...)>&;
using OnError = const std::function<void(const GameBackendServiceException&)>&;

// Calls a callback unless it is empty.
template <class Callback, class... Args>
void Notify(const Callback& callback, const Args&... args) {
    // Calling an empty std::function throws std::bad_function_call; with this test a caller may
    // pass nullptr for an outcome it does not care about.
    if (callback) {
        callback(args...);
    }
}

struct RemoteAppSettings {
    std::string CurrentVersion;
    bool ForceUpdate = false;
    TextMap DataMap;
};

class IAuthenticationRemoteAdapter {
public:
    virtual ~IAuthenticationRemoteAdapter() = default;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(OnSuccess<> success, OnError error) = 0;
    virtual void IsPlayerActive(OnSuccess<bool, Text> success, OnError error) = 0;
};

class ICommonRemoteAdapter {
public:
    virtual ~ICommonRemoteAdapter() = default;
    virtual void GetCurrentServerUTC(Text payload,
                                     OnSuccess<Text, std::optional<double>, std::optional<double>> success,
                                     OnError error) = 0;
    virtual void GetApplicationSettings(Text appId, OnSuccess<const RemoteAppSettings&> success, OnError error) = 0;
    virtual void GetClientIP(Text payload, OnSuccess<Text, Text> success, OnError error) = 0;
};

// Remote key-value data. The forms that take a namespace fall back to `Namespace()` when it is empty; the others use
// the key as it is.
class IPersistencyRemoteAdapter {
public:
    virtual ~IPersistencyRemoteAdapter() = default;

    virtual std::string Namespace() const = 0;
    virtual void SetNamespace(Text space) = 0;

    // The optional lets the callback tell an absent value from an empty text.
    virtual void GetData(Text key, OnSuccess<Text, OptionalText> success, OnError error) = 0;
    virtual void SetData(Text key, Text value, OnSuccess<> success, OnError error) = 0;
    virtual void SetDataPartially(Text key, Text value, OnSuccess<> success, OnError error) = 0;
    virtual void ClearData(Text key, OnSuccess<> success, OnError error) = 0;

    // The overloads differ by argument count: three read by key alone, four by namespace and key.
    // A subclass that overrides just one GetData hides the other from calls made through the
    // subclass's own type.
    virtual void GetData(Text space, Text key, OnSuccess<Text, Text, OptionalText> success, OnError error) = 0;
    virtual void SetData(Text space, Text key, Text value, OnSuccess<> success, OnError error) = 0;
    virtual void SetDataPartially(Text space, Text key, Text value, OnSuccess<> success, OnError error) = 0;
    virtual void ClearData(Text space, Text key, OnSuccess<> success, OnError error) = 0;

    virtual void SyncDataWithFacebookAuth(Text accessToken, OnSuccess<const TextMap&> success, OnError error) = 0;
};

class ILiveEventRemoteAdapter {
public:
    virtual ~ILiveEventRemoteAdapter() = default;
    virtual void GetLiveEvent(Text id, OnSuccess<const LiveEventRO&> success, OnError error) = 0;
    virtual void GetActiveLiveEvent(OnSuccess<const LiveEventRO&> success, OnError error) = 0;
    virtual void IsLiveEventActive(Text id, OnSuccess<bool> success, OnError error) = 0;
};

// Each factory takes the name of the wanted backend.

namespace AuthenticationRemoteAdapterFactory {
Shared<IAuthenticationRemoteAdapter> GetAuthenticationAdapter(Text type);
}
namespace CommonRemoteAdapterFactory {
Shared<ICommonRemoteAdapter> GetCommonServiceAdapter(Text type);
}
namespace PersistencyRemoteAdapterFactory {
Shared<IPersistencyRemoteAdapter> GetPersistencyAdapter(Text type);
}
namespace LiveEventRemoteAdapterFactory {
Shared<ILiveEventRemoteAdapter> GetLiveEventBakendServiceAdapter(Text type);
}

} // namespace Harrowick::Module::Services::GameBackend
