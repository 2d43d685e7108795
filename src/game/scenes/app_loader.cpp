#include "engine/prelude.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/common/game_util.h"
#include "platform/config/localization_system.h"
#include "platform/time/timer_system.h"

namespace {

// The first scene's component. It readies the process and opens the game loader.
class AppLoader : public Component {
    void OnStarted() override { StartUp(); }

    static Task<> StartUp() {
        co_await WaitFrame();
        PlatformSdkListener::Init();
        GameUtil::AutoCheckGameQuality(20, 60);
        TimerSystem::InitSystem();
        LocalizationSystem::InitSystem("LanguageSource");
        if (!co_await AssetFetchSystem::Instance().LoadSceneAsync("Scene__GameLoader"))
            Log::Error("The game loader's scene is missing");
    }
};

} // namespace

REGISTER_COMPONENT(AppLoader);
