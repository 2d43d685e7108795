#include "engine/async/waits.h"
#include "engine/locale/locale.h"
#include "engine/prelude.h"
#include "engine/render/picture.h"
#include "engine/scene/templates.h"
#include "engine/text/glyph_sheets.h"
#include "game/scenes/game_loader.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/common/game_util.h"
#include "platform/config/config_service.h"
#include "platform/config/localization_system.h"
#include "platform/time/timer_system.h"
#include "ui/framework/pictures_ahead.h"

namespace {

// The templates are read a slice a frame before the game loader opens, so that no frame of the start-up is long.
constexpr std::uintmax_t kTemplateBytesPerFrame = 48 * 1024;

// The first scene's component. It readies the process and opens the game loader.
class AppLoader : public Component {
    void OnStarted() override { StartUp(); }

    static Task<> StartUp() {
        engine::GlyphSheets::ReadyAhead();
        co_await WaitFrame();
        PlatformSdkListener::Init();
        GameUtil::AutoCheckGameQuality(20, 60);
        TimerSystem::InitSystem();
        LocalizationSystem::InitSystem("LanguageSource");
        Qelm::Config::ConfigService::ReadLocalAhead();
        // A frame each: the pictures' index, with the splash's backdrop, the largest of its pictures, begun at once;
        // and the splash. The splash is built from the few files that it needs, so that its large pictures, and the
        // language's texts for its tip, are read on other threads while the rest of the templates are read here. It
        // shows in a frame of its own, as soon as they are read, or else once the templates are, where frames wait for
        // other threads' late results: then this frame waits for the readers, so that the next need not read the
        // pictures itself. On a screen, where a frame does not wait for another thread's late result, it shows only
        // once they are read. Then the loader's scene is built a part a frame.
        const std::string_view backdrop[] = {GameLoader::kSplashPicture};
        engine::Picture::ReadAhead(backdrop);
        co_await WaitFrame();
        const Ref<SceneObject> splash = engine::Templates::Load(GameLoader::kSplashAddress);
        pictures_ahead::Read(*splash);
        co_await WaitFrame();
        for (bool shown = false, read = false; !shown || !read; co_await WaitFrame()) {
            const bool ready = pictures_ahead::AreRead(*splash) && engine::Locale::IsReady(engine::Locale::Selected());
            if (!shown && (ready || (read && engine::Waits::AreLateResultsWaited()))) {
                pictures_ahead::AwaitReadIfLateResultsWaited(*splash);
                GameLoader::ShowSplashAhead();
                shown = true;
            } else {
                read = engine::Templates::ReadAhead(kTemplateBytesPerFrame);
            }
        }
        engine::Templates::Load(GameLoader::kSceneAddress);
        co_await WaitFrame();
        if (!co_await AssetFetchSystem::Instance().LoadSceneAsync(GameLoader::kSceneAddress))
            Log::Error("The game loader's scene is missing");
    }
};

} // namespace

REGISTER_COMPONENT(AppLoader);
