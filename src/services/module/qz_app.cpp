/*
 * Starts the persistency service over the preferences and then announces that the core is ready.
 * Both Init and the consent event lead through the same check to that announcement, so
 * kInitComplete can go out more than once. Services are loaded only while initialized is false.
 */
#include "services/module/qz_app.h"

#include "services/module/persistency_service.h"
#include "services/module/player_prefs_adapter.h"
#include "services/module/service_locator.h"

namespace Harrowick::Module::Core::App {

void QzApp::Init(QzAppConfig appConfig) {
    using namespace Services::Database;
    if (!initialized) {
        EventDispatcher::AddEventListener(kConsentComplete, &onGDPRServiceBootCompleteEventHandler, true);
        config = std::move(appConfig);
        const std::vector<Shared<IDataStoreAdapter>> adapters{MakeShared<PlayerPrefsAdapter>()};
        ServiceLocator::Instance().LoadServices(
            {{typeid(IPersistencyService), MakeShared<PersistencyService>(adapters)}});
    }
    // Set after the services are loaded, so a consent event that arrives during loading does not
    // continue the boot.
    flagQzAppCoreInitCompletedEventReceived = true;
    checkAndContinueInitIfFlasgAreOK();
}

void QzApp::checkAndContinueInitIfFlasgAreOK() {
    if (flagQzAppCoreInitCompletedEventReceived) {
        continueAfterCoreInit();
    }
}

void QzApp::continueAfterCoreInit() {
    // Set before the dispatch, so that listeners already find it true.
    initialized = true;
    EventDispatcher::DispatchEvent(kInitComplete);
}

void QzApp::onGDPRServiceBootCompleteEventHandler(const std::string&, const EventDispatcher::Payload&) {
    checkAndContinueInitIfFlasgAreOK();
}

} // namespace Harrowick::Module::Core::App
