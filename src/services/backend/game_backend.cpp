/*
 * Brings the backend's modules up, logs in and takes them down again. Awake makes the service
 * reachable through GameBackend, which the modules' login checks go through.
 */
#include "services/backend/game_backend.h"

#include "services/module/context.h"

namespace Harrowick::Module::Services::GameBackend {

void GameBackendService::Awake() {
    GameBackend::Init(Share(this));
}

void GameBackendService::Start() {
    loadModules();
    // Needs loadModules first, which adds this module. No callbacks are given; the outcome shows
    // in IsAuthenticated and the dispatched events.
    GetModule<AuthenticationGBSModule>()->Authenticate({}, {});
}

void GameBackendService::Destroy() {
    for (const auto& module : gbsModuleMap.Values()) {
        // Clearing the map alone would not end a module to which GameBackend still holds a
        // reference.
        module->Destroy();
    }
    gbsModuleMap.Clear();
}

bool GameBackendService::IsAuthenticated() const {
    const auto authentication = GetModule<AuthenticationGBSModule>();
    return authentication && authentication->IsAuthenticated();
}

void GameBackendService::AddModule(const ModuleType& type) {
    if (gbsModuleMap.Contains(type.id)) {
        return;
    }
    const auto module = type.create();
    module->Awake();
    module->Start();
    // Stored last, so a module whose Awake or Start throws is not kept.
    gbsModuleMap.Set(type.id, module);
}

void GameBackendService::loadModules() {
    AddModule<AuthenticationGBSModule>();
    AddModule<CommonGBSModule>();
    for (const ModuleType& type :
         Context::GetInstance()->GetData<std::vector<ModuleType>>(kBackendContext, "enabledModules", {})) {
        AddModule(type);
    }
}

void GameBackend::Init(const Shared<IGameBackendService>& service) {
    if (!gameBackendService) {
        gameBackendService = service;
    }
}

} // namespace Harrowick::Module::Services::GameBackend
