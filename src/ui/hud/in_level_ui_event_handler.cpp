#include "ui/hud/in_level_ui_event_handler.h"

#include "data/definitions/prefab_db.h"
#include "economy/rewards/reward_pack_system.h"
#include "game/consts.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "garden/board/camera/scene_info_service.h"
#include "services/utils/object_pool.h"

REGISTER_COMPONENT(InLevel_UIEventHandler);

Task<> InLevel_UIEventHandler::CurrentLevelReady() {
    Pending("ui: sign-in, banners, backgrounds and tutorials as a level becomes ready");
    const Shared<Level> level = Game::Instance()->CurrentLevel;
    const Ref<ChallengeLevelController> challenge = ChallengeLevelController::Instance();
    if (level->Data->IsChallenge) {
        challenge->Init(level->Data->GetChallengeToPlay()->TimeLimit());
    } else {
        challenge->SetAsDisabled();
        level->ShowLevelStartTipAndStartMusic();
    }

    const Ref<SceneObject> slider = co_await PrefabDB::GetPrefabAsync(Consts::UI_InWorld_ProgressMeter_HealLand);
    progressBarPool = MakeShared<Harrowick::Garden::ObjectPool>(SceneInfoService::Get<SceneUIController>()->Object(),
                                                                slider, level->Data->IsAHomeArea ? 7 : 3);
    RewardPackSystem::Instance().TryGiveRewardInCurrentScene();
}
