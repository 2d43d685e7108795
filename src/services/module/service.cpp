#include "services/module/service.h"

namespace Harrowick::Module::Services {

void AbstractService::initSubContextDef() {
    if (m_contextDef) {
        std::string reason;
        m_contextDef->Init();
        m_contextDef->Validate(reason);
    }
}

void ServiceDecorator::Awake() {
    SetStatus(EnumServiceStatus::AWAKING);
    if (m_withStatus) {
        m_withStatus->initSubContextDef();
    }
    m_service->Awake();
    SetStatus(EnumServiceStatus::AWAKE);
}

void ServiceDecorator::Start() {
    SetStatus(EnumServiceStatus::STARTING);
    m_service->Start();
    SetStatus(EnumServiceStatus::STARTED);
}

void ServiceDecorator::Destroy() {
    SetStatus(EnumServiceStatus::DESTROYING);
    m_service->Destroy();
    SetStatus(EnumServiceStatus::DESTROYED);
}

void ServiceDecorator::SetStatus(EnumServiceStatus status) {
    if (m_withStatus) {
        m_withStatus->m_status = status;
    }
}

} // namespace Harrowick::Module::Services
