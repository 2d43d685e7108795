#pragma once

#include "services/module/service.h"

#include <typeindex>

namespace Harrowick::Module::Services {

using ConfigurationFunction = std::function<bool()>;

// The game's services by the type of their interface.
class ServiceLocator {
public:
    struct Registration {
        const std::type_info& key;
        Shared<IService> service;
    };

    static ServiceLocator& Instance();

    // Boots the services in order: `LoadServices({{typeid(ITimerService), MakeShared<TimerService>()}})`.
    // Returns what `postCallback` returns, or true without one.
    bool LoadServices(const std::vector<Registration>& services, const ConfigurationFunction& postCallback = {});
    // Wakes and starts the service, and only then registers it. False for no service, or a key that is taken.
    bool BootService(const std::type_info& key, const Shared<IService>& service);
    void awakeService(const std::type_info& key, IService& service);
    void startService(const std::type_info& key, IService& service);
    // Destroys the services in the order of their registration; they stay registered.
    void Destroy();

    // Null, with a logged error, for a type that is not registered.
    Shared<IService> GetService(const std::type_info& type) const;
    template <class T>
    Shared<T> GetService() const {
        const Shared<IService> service = GetService(typeid(T));
        if (service && !service.As<T>()) {
            throw std::bad_cast();
        }
        return service.As<T>();
    }

    bool HasService(const std::type_info& type) const { return serviceDict.Contains(type); }
    template <class T>
    bool HasService() const {
        return HasService(typeid(T));
    }
    // A service without a status counts as started once it is registered, though its status stays NOT_STARTED.
    bool IsServiceStarted(const std::type_info& type) const;
    EnumServiceStatus GetServiceStatus(const std::type_info& type) const;

    bool isBooted = false;

private:
    Shared<AbstractService> FindWithStatus(const std::type_info& type) const;

    engine::OrderedMap<std::type_index, Shared<ServiceDecorator>> serviceDict;
    bool firstRun = true;
};

} // namespace Harrowick::Module::Services

using Harrowick::Module::Services::ServiceLocator;
