#pragma once

#include "services/module/event_dispatcher.h"
#include "services/module/persistency_service.h"
#include "services/module/timer_service.h"

class IBundleService;

class ISocialModuleFriendService;

namespace Harrowick::Garden {

// Starts the game's services, and is the short way to reach them afterwards.
class QzServices {
public:
    static void Init();

    // Null, with a logged error, before Init.
    static Shared<IPersistencyService> GetDB();
    static Shared<ITimerService> GetTimerService();
    // Null, and no error, while the social module has not started.
    static Shared<ISocialModuleFriendService> GetFriendService();

    static inline bool isReady = false;

    // Null while there is none.
    static Shared<IBundleService> GetBundleService();

private:
    static void InitQzAppCallback(const std::string& eventType, const EventDispatcher::Payload& payload);
    static void OnDeleteDataFromDeviceCallback();
};

} // namespace Harrowick::Garden

using Harrowick::Garden::QzServices;
