/*
 * Declares the boot entry point, its settings and the two event names that tie it to the rest. All
 * state is static, so there is one boot state for the whole process.
 */
#pragma once

#include "services/module/event_dispatcher.h"

namespace Harrowick::Module::Core::App {

enum class QzMode { DEBUG, PRODUCTION, PRODUCTION_DEBUG };

struct QzAppConfig {
    std::string QzAppID;
    std::function<void()> OnDeleteDataFromDeviceCallback;
    // May be left empty, as QzServices does.
    std::optional<QzMode> Mode;

    bool Validate() const { return !QzAppID.empty(); }
};

// Boots the module layer.
class QzApp {
public:
    static constexpr const char* kInitComplete = "qzapp-init-complete";
    // Init listens for this one, for a single call.
    static constexpr const char* kConsentComplete = "gdpr-boot-complete";

    // Brings up the persistency service, the first time only, and dispatches kInitComplete before it returns.
    static void Init(QzAppConfig appConfig);

    // True from just before the first kInitComplete; a later Init then keeps the first config and
    // services.
    static inline bool initialized = false;
    static inline QzAppConfig config;

private:
    static void checkAndContinueInitIfFlasgAreOK();
    static void continueAfterCoreInit();
    static void onGDPRServiceBootCompleteEventHandler(const std::string& eventType,
                                                      const EventDispatcher::Payload& payload);

    // Holds back the continuation until Init has loaded the persistency service.
    static inline bool flagQzAppCoreInitCompletedEventReceived = false;
};

} // namespace Harrowick::Module::Core::App

using Harrowick::Module::Core::App::QzApp;
using Harrowick::Module::Core::App::QzAppConfig;
