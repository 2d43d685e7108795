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

// Gives a service a status, which its ServiceDecorator keeps up to date.
class AbstractService : public engine::SharedObject {
public:
    explicit AbstractService(Shared<ISubContextDef> contextDef = nullptr) : m_contextDef(std::move(contextDef)) {}

    EnumServiceStatus Status() const { return m_status; }

private:
    friend class ServiceDecorator;

    void initSubContextDef();

    EnumServiceStatus m_status = EnumServiceStatus::NOT_STARTED;
    Shared<ISubContextDef> m_contextDef;
};

// Runs a service's steps and, for an AbstractService, moves its status along.
class ServiceDecorator : public IService {
public:
    explicit ServiceDecorator(Shared<IService> service)
        : m_service(service), m_withStatus(service.As<AbstractService>()) {}

    void Awake() override;
    void Start() override;
    void Destroy() override;

    const Shared<IService>& getOriginalService() const { return m_service; }

private:
    void SetStatus(EnumServiceStatus status);

    Shared<IService> m_service;
    Shared<AbstractService> m_withStatus;
};

} // namespace Harrowick::Module::Services

using Harrowick::Module::Services::AbstractService;
using Harrowick::Module::Services::EnumServiceStatus;
using Harrowick::Module::Services::IService;
