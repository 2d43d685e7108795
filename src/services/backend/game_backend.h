#pragma once

// A pluggable client for a remote game backend. It lies dormant until a GameBackendService is registered with the
// ServiceLocator, which the game does not do at present.

#include "services/backend/backend_modules.h"
#include "services/module/service.h"

#include <typeindex>

namespace Harrowick::Module::Services::GameBackend {

// A kind of module, with the means to make one. The context's "enabledModules" is a vector of these.
struct ModuleType {
    template <class T>
    static ModuleType Of() {
        return {typeid(T), []() -> Shared<IGameBackendServiceModule> { return MakeShared<T>(); }};
    }

    std::type_index id;
    Shared<IGameBackendServiceModule> (*create)();
};

class IGameBackendService : public IService {
public:
    virtual bool IsAuthenticated() const = 0;
    virtual bool IsAvailable() const = 0;

    // Makes, wakes and starts a module unless there is one of its kind.
    virtual void AddModule(const ModuleType& type) = 0;
    virtual Shared<IGameBackendServiceModule> GetModule(std::type_index id) const = 0;
    // Drops the module without destroying it.
    virtual void RemoveModule(std::type_index id) = 0;

    template <class T>
    void AddModule() {
        AddModule(ModuleType::Of<T>());
    }
    template <class T>
    Shared<T> GetModule() const {
        return GetModule(typeid(T)).template As<T>();
    }
    template <class T>
    void RemoveModule() {
        RemoveModule(typeid(T));
    }
};

class GameBackendService : public AbstractService, public IGameBackendService {
public:
    using IGameBackendService::AddModule, IGameBackendService::GetModule, IGameBackendService::RemoveModule;

    void Awake() override;
    void Start() override;
    void Destroy() override;

    bool IsAuthenticated() const override;
    bool IsAvailable() const override { return false; }

    void AddModule(const ModuleType& type) override;
    Shared<IGameBackendServiceModule> GetModule(std::type_index id) const override { return gbsModuleMap.Get(id); }
    void RemoveModule(std::type_index id) override { gbsModuleMap.Remove(id); }

private:
    void loadModules();

    engine::OrderedMap<std::type_index, Shared<IGameBackendServiceModule>> gbsModuleMap;
};

// The short way to the modules; each is null while there is no service.
class GameBackend {
public:
    // Only the first service counts.
    static void Init(const Shared<IGameBackendService>& service);

    static Shared<AuthenticationGBSModule> AuthenticationModule() {
        return Lookup(authenticationModule, authenticationModuleEnabled);
    }
    static Shared<CommonGBSModule> CommonModule() { return Lookup(commonModule, commonModuleEnabled); }
    static Shared<LiveEventGBSModule> LiveEventModule() { return Lookup(liveEventModule, liveEventModuleEnabled); }
    static Shared<PersistencyGBSModule> PersistencyModule() {
        return Lookup(persistencyModule, persistencyModuleEnabled);
    }

    // A module counts as enabled once the service has been asked for it, whether or not it has one.
    static bool AuthenticationModuleEnabled() { return authenticationModuleEnabled; }
    static bool CommonModuleEnabled() { return commonModuleEnabled; }
    static bool LiveEventModuleEnabled() { return liveEventModuleEnabled; }
    static bool PersistencyModuleEnabled() { return persistencyModuleEnabled; }
    static bool PushNotificationModuleEnabled() { return pushNotificationModuleEnabled; }

private:
    template <class T>
    static Shared<T> Lookup(Shared<T>& cached, bool& enabled) {
        if (!cached && gameBackendService) {
            cached = gameBackendService->GetModule<T>();
            enabled = true;
        }
        return cached;
    }

    static inline Shared<IGameBackendService> gameBackendService;
    static inline Shared<AuthenticationGBSModule> authenticationModule;
    static inline Shared<CommonGBSModule> commonModule;
    static inline Shared<LiveEventGBSModule> liveEventModule;
    static inline Shared<PersistencyGBSModule> persistencyModule;
    static inline bool authenticationModuleEnabled = false;
    static inline bool commonModuleEnabled = false;
    static inline bool liveEventModuleEnabled = false;
    static inline bool persistencyModuleEnabled = false;
    static inline bool pushNotificationModuleEnabled = false;
};

struct GameBackendServiceUtils {
    static bool IsAvailable() { return false; }
};

} // namespace Harrowick::Module::Services::GameBackend

using Harrowick::Module::Services::GameBackend::GameBackendServiceUtils;
