/*
 * Boots the game's services in two stages and looks them up in the ServiceLocator. Init first has
 * QzApp bring up the persistency service; the event that QzApp then sends loads the remaining
 * services, with the timers in the middle. Since that event is sent from within QzApp::Init, both
 * stages are run before Init returns.
 */
#include "services/module/qz_services.h"

#include "platform/config/platform_settings.h"
#include "platform/storage/save_utils.h"
#include "services/module/bundle_service.h"
#include "services/module/friend_service.h"
#include "services/module/qz_app.h"
#include "services/module/service_locator.h"
#include "services/module/service_rows.h"

namespace Harrowick::Garden {

void QzServices::Init() {
    engine::RunContained("QzServices::Init", [] {
        // Must come before QzApp::Init, which dispatches the event before it returns; events are
        // not kept for listeners that are added later.
        EventDispatcher::AddEventListener(QzApp::kInitComplete, &InitQzAppCallback, false);
        QzApp::Init({Qelm::PlatformSettings::Current().applicationId, &OnDeleteDataFromDeviceCallback, std::nullopt});
    });
}

Shared<IBundleService> QzServices::GetBundleService() {
    const ServiceLocator& services = ServiceLocator::Instance();
    // Asking HasService first makes absence an ordinary answer, without the error that a failed
    // lookup logs.
    return services.HasService<IBundleService>() ? services.GetService<IBundleService>() : nullptr;
}

void QzServices::InitQzAppCallback(const std::string&, const EventDispatcher::Payload&) {
    engine::RunContained("QzServices::InitQzAppCallback", [] {
        ServiceLocator::Instance().LoadServices(service_rows::Made(service_rows::Place::BeforeTimers));
        // The timer service has its own step so that the rows after it can find it already loaded,
        // while those before it cannot count on it.
        ServiceLocator::Instance().LoadServices({{typeid(ITimerService), MakeShared<TimerService>()}});
        ServiceLocator::Instance().LoadServices(service_rows::Made(service_rows::Place::AfterTimers));
        // Comes last: an exception from one of the loads skips this line, so the flag does not
        // report a boot that broke off.
        isReady = true;
    });
}

Shared<IPersistencyService> QzServices::GetDB() {
    return ServiceLocator::Instance().GetService<IPersistencyService>();
}

Shared<ITimerService> QzServices::GetTimerService() {
    return ServiceLocator::Instance().GetService<ITimerService>();
}

Shared<ISocialModuleFriendService> QzServices::GetFriendService() {
    const ServiceLocator& services = ServiceLocator::Instance();
    return services.HasService<ISocialModuleFriendService>() ? services.GetService<ISocialModuleFriendService>()
                                                             : nullptr;
}

void QzServices::OnDeleteDataFromDeviceCallback() {
    SaveUtils::DeleteAll();
}

} // namespace Harrowick::Garden
