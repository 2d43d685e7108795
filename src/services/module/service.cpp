/*
 * Wraps each step of a service between two status changes, all through one shared routine that
 * takes the three calls as member pointers. A service without a status just has its step run.
 */
#include "services/module/service.h"

namespace Harrowick::Module::Services {

void AbstractService::preAwake() {
    m_status = EnumServiceStatus::AWAKING;
    // Runs before the service's own Awake, so the settings are set up by the time it wakes.
    initSubContextDef();
}

void AbstractService::initSubContextDef() {
    if (m_contextDef) {
        std::string reason;
        m_contextDef->Init();
        m_contextDef->Validate(reason);
    }
}

void ServiceDecorator::Awake() {
    Run(&AbstractService::preAwake, &IService::Awake, &AbstractService::postAwake);
}

void ServiceDecorator::Start() {
    Run(&AbstractService::preStart, &IService::Start, &AbstractService::postStart);
}

void ServiceDecorator::Destroy() {
    Run(&AbstractService::preDestroy, &IService::Destroy, &AbstractService::postDestroy);
}

void ServiceDecorator::Run(StatusStep before, void (IService::*step)(), StatusStep after) {
    if (serviceAsAbstractService) {
        (*serviceAsAbstractService.*before)();
    }
    (*serviceToDecorate.*step)();
    // An exception from the step skips this, leaving the status at the stage in progress, such as
    // STARTING.
    if (serviceAsAbstractService) {
        (*serviceAsAbstractService.*after)();
    }
}

} // namespace Harrowick::Module::Services
