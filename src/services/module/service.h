#pragma once

#include "engine/prelude.h"

namespace Harrowick::Module::Services {

// A long-lived service of the game, found through the ServiceLocator by its interface.
class IService {
public:
    virtual ~IService() = default;
    virtual void Awake() = 0;
    virtual void Start() = 0;
    virtual void Destroy() = 0;
};

enum class EnumServiceStatus { NOT_STARTED, AWAKING, AWAKE, STARTING, STARTED, DESTROYING, DESTROYED };

// Settings that a service wants in the Context before it wakes.
class ISubContextDef {
public:
    virtual ~ISubContextDef() = default;
    virtual void Init() = 0;
    virtual bool Validate(std::string& reason) = 0;
};

// Gives a service a status, which its ServiceDecorator moves along before and after each of the service's steps.
class AbstractService : public engine::SharedObject {
public:
    explicit AbstractService(Shared<ISubContextDef> contextDef = nullptr) : m_contextDef(std::move(contextDef)) {}

    EnumServiceStatus Status() const { return m_status; }

protected:
    // Services find one another through the locator, in the order in which they boot.
    void resolveDependencies() {}

private:
    friend class ServiceDecorator;

    void preAwake();
    void postAwake() { m_status = EnumServiceStatus::AWAKE; }
    void preStart() { m_status = EnumServiceStatus::STARTING; }
    void postStart() { m_status = EnumServiceStatus::STARTED; }
    void preDestroy() { m_status = EnumServiceStatus::DESTROYING; }
    void postDestroy() { m_status = EnumServiceStatus::DESTROYED; }
    void initSubContextDef();

    EnumServiceStatus m_status = EnumServiceStatus::NOT_STARTED;
    Shared<ISubContextDef> m_contextDef;
};

// Runs a service's steps and, for an AbstractService, moves its status along.
class ServiceDecorator : public IService {
public:
    explicit ServiceDecorator(Shared<IService> service)
        : serviceToDecorate(service), serviceAsAbstractService(service.As<AbstractService>()) {}

    void Awake() override;
    void Start() override;
    void Destroy() override;

    const Shared<IService>& getOriginalService() const { return serviceToDecorate; }

private:
    using StatusStep = void (AbstractService::*)();
    void Run(StatusStep before, void (IService::*step)(), StatusStep after);

    Shared<IService> serviceToDecorate;
    Shared<AbstractService> serviceAsAbstractService; // null for a service without a status
};

} // namespace Harrowick::Module::Services

using Harrowick::Module::Services::AbstractService;
using Harrowick::Module::Services::EnumServiceStatus;
using Harrowick::Module::Services::IService;
