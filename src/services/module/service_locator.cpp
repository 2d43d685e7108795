/*
 * Boots services and hands them out by the type of their interface. LoadServices passes each
 * registration to BootService, which wraps the service in a decorator, wakes and starts it through
 * that wrapper and stores the wrapper in serviceDict. GetService looks the wrapper up and answers
 * with its original service, and the status queries build on that with a cast to AbstractService.
 */
#include "services/module/service_locator.h"

namespace Harrowick::Module::Services {

ServiceLocator& ServiceLocator::Instance() {
    static auto* const instance = new ServiceLocator; // Outlives whatever uses it while the program ends.
    return *instance;
}

bool ServiceLocator::LoadServices(const std::vector<Registration>& services,
                                  const ConfigurationFunction& postCallback) {
    // A service that BootService refuses is passed over, and the rest still boot.
    for (const auto& [key, service] : services) {
        BootService(key, service);
    }
    // Only the first load sets isBooted, and it does so before the callback, which therefore
    // already sees it as true.
    if (std::exchange(firstRun, false)) {
        isBooted = true;
    }
    return !postCallback || postCallback();
}

bool ServiceLocator::BootService(const std::type_info& key, const Shared<IService>& service) {
    if (!service || HasService(key)) {
        return false;
    }
    const auto decorator = MakeShared<ServiceDecorator>(service);
    // While a service wakes and starts, its own key is still unknown to GetService, but services
    // earlier in the list can be found. A service must therefore come after those it asks for
    // here.
    awakeService(key, *decorator);
    startService(key, *decorator);
    serviceDict.Add(key, decorator);
    return true;
}

void ServiceLocator::awakeService(const std::type_info& /*key*/, IService& service) {
    service.Awake();
}

void ServiceLocator::startService(const std::type_info& /*key*/, IService& service) {
    service.Start();
}

void ServiceLocator::Destroy() {
    for (const auto& decorator : serviceDict.Values()) {
        decorator->Destroy();
    }
    isBooted = false;
}

Shared<IService> ServiceLocator::GetService(const std::type_info& type) const {
    if (!HasService(type)) {
        Log::Error("i_serviceType name:{}", engine::ReadableName(type));
        return nullptr;
    }
    return serviceDict.At(type)->getOriginalService();
}

bool ServiceLocator::IsServiceStarted(const std::type_info& type) const {
    // Null means either an unknown type or a service without a status; HasService tells the two
    // apart.
    const auto service = FindWithStatus(type);
    return service ? service->Status() == EnumServiceStatus::STARTED : HasService(type);
}

EnumServiceStatus ServiceLocator::GetServiceStatus(const std::type_info& type) const {
    const auto service = FindWithStatus(type);
    return service ? service->Status() : EnumServiceStatus::NOT_STARTED;
}

Shared<AbstractService> ServiceLocator::FindWithStatus(const std::type_info& type) const {
    // Asked first because GetService logs an error for an unknown type, and a status query should
    // stay quiet.
    return HasService(type) ? GetService(type).As<AbstractService>() : nullptr;
}

} // namespace Harrowick::Module::Services
