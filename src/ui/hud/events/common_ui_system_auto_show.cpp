// The start of the scheduled events, and the panels that open at home without being asked for.

#include "camp/victory_chests/victory_chest_manager.h"
#include "camp/victory_chests/victory_chests_entry_button.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "game/game.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_panel_data.h"
#include "match3/level/level_controller.h"
#include "platform/time/timer_system.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/auto_show_rows.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/events/hud_events.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

using namespace hud;

namespace {

constexpr auto kChestHintKey = "VictoryChestManager.LastClaimChestPrefabName";
constexpr float kChestHintDelay = 2;

void OfferPacks(PackOwner owner) {
    for (const EventPack& pack : PacksOf(owner)) {
        if (Shared<UIPanelDataBase> offer; pack.canAutoShow() && pack.tryGetPanel(offer)) {
            pack.saveAutoShow();
            UISystem::Instance().AddToWaitShowList(offer);
        }
    }
}

// Each of these two ends when the event has no download running, so that no two downloads overlap.
template <class System>
Task<> StartPointsEvent() {
    System::Instance().InitSystem();
    const auto isDownloading = [] { return System::Instance().ActivityState_ == ActivityState::Downloading; };
    if (!isDownloading())
        co_return;
    co_await WaitWhile(isDownloading);
    co_await WaitFrame();
}

template <class System>
Task<> StartRemoteEvent() {
    System::Instance().InitActivity();
    const auto isDownloading = [] { return System::Instance().remoteAssetState == RemoteAssetState::Downloading; };
    if (!isDownloading())
        co_return;
    co_await WaitWhile(isDownloading);
    co_await WaitFrame();
}

// The HUD's own steps. Their places leave room for the features' between them.
[[maybe_unused]] const bool kSteps[] = {
    hud::AddAutoShow({30, false, [](CommonUISystem& hud) { hud.QueueChestHint(); }}),
    hud::AddAutoShow({41, true, [](CommonUISystem& hud) { hud.QueueEventPanels(); }}),
    hud::AddAutoShow({60, false, [](CommonUISystem& hud) { hud.QueueBoosterHint(); }}),
};

} // namespace

Task<> CommonUISystem::StartEvents(bool reload) {
    if (std::exchange(hasInitOnce, true) && !reload)
        co_return;
    co_await WaitFrames(3);
    co_await StartPointsEvent<ActivitySystem_FindTreasure>();
    co_await StartPointsEvent<ActivitySystem_GrapeHarvest>();
    co_await StartPointsEvent<ActivitySystem_Mushroom>();
    co_await StartRemoteEvent<ActivitySystem_Weekend>();
    co_await StartRemoteEvent<ActivitySystem_Jigsaw>();
    co_await StartRemoteEvent<ActivitySystem_EventShop>();
}

void CommonUISystem::AutoShowActivityUI() {
    const auto tutor = UI_TutorManager::Instance();
    if ((tutor && tutor->IsTutoring()) || Game::IsChangingScenes || !Game::InAHomeArea())
        return;
    const bool enteredLevel = HasStarted(kTutorEnterLevel);
    for (const AutoShowRow& step : Registry<AutoShowRow>::All()) {
        if (enteredLevel || !step.afterEnteringLevel)
            step.queue(*this);
    }
}

void CommonUISystem::QueueOnce(const std::string& key, const Shared<UIPanelDataBase>& panel) {
    if (!hasAutoShowActivityDict.insert(key).second)
        return;
    panel->SetHideCallBack({}, Guard(this, [this, key](Ref<UIBase>) { hasAutoShowActivityDict.erase(key); }));
    UISystem::Instance().AddToWaitShowList(panel);
}

void CommonUISystem::QueueChestHint() {
    if (VictoryChestManager::LastClaimChestPrefabName.empty() || !hasAutoShowActivityDict.insert(kChestHintKey).second)
        return;
    TimerSystem::AddTimer(kChestHintDelay, Guard(this, [this] {
                              hasAutoShowActivityDict.erase(kChestHintKey);
                              std::string& chest = VictoryChestManager::LastClaimChestPrefabName;
                              if (Game::InAHomeArea() && !chest.empty() && mainPanel &&
                                  mainPanel->victoryChestsInventory)
                                  mainPanel->victoryChestsInventory->ShowNewChestTip(std::exchange(chest, {}));
                          }));
}

template <class Event, class Config>
void CommonUISystem::QueuePreviewOrLastReward(const std::string& keyPrefix, const Event& event, const Config& config) {
    if (event.ActivityState_ == ActivityState::ShowLastReward)
        QueueOnce(keyPrefix + ".ShowLastReward", MakeShared<UIPanelDataBase>(config.showLastUI));
    else if (event.ActivityState_ == ActivityState::Preview)
        QueueOnce(keyPrefix + ".Preview", MakeShared<UIPanelDataBase>(config.previewUI));
}

void CommonUISystem::QueueEventPanels() {
    const BattlePassState pass = BattlePassActivity::Instance().ActivityState_;
    if (pass == BattlePassState::LastEnd)
        QueueOnce("BattlePassState.LastEnd", MakeShared<UIPanelDataBase>("UIPanel_BattlePassEndBuy"));
    else if (pass == BattlePassState::Preview)
        QueueOnce("BattlePassState.Preview", MakeShared<UIPanelDataBase>("UIPanel_BattlePassPreview"));

    const auto queuePoints = [this](const std::string& keyPrefix, const PointsActivity& event, PackOwner owner) {
        if (!event.IsUnlock())
            return;
        QueuePreviewOrLastReward(keyPrefix, event, event.ActivityConfig);
        if (IsPlaying(event) && owner == PackOwner::GrapeHarvest)
            ActivitySystem_GrapeHarvest::Instance().AutoClaimReward();
        if (IsPlaying(event))
            OfferPacks(owner);
    };
    queuePoints("ActivitySystem_FindTreasure.PointActivityState", ActivitySystem_FindTreasure::Instance(),
                PackOwner::Treasure);
    queuePoints("ActivitySystem_GrapeHarvest.GrapeHarvestState", ActivitySystem_GrapeHarvest::Instance(),
                PackOwner::GrapeHarvest);
    queuePoints("ActivitySystem_Mushroom.MushroomState", ActivitySystem_Mushroom::Instance(), PackOwner::Mushroom);

    if (const auto& weekend = ActivitySystem_Weekend::Instance();
        weekend.IsUnlock() && weekend.remoteAssetState == RemoteAssetState::Ready)
        QueuePreviewOrLastReward("ActivitySystem_Weekend.PointActivityState", weekend, weekend.Config_Weekend);
    if (const auto& jigsaw = ActivitySystem_Jigsaw::Instance(); jigsaw.IsUnlock() && IsLive(jigsaw))
        OfferPacks(PackOwner::Jigsaw);
    if (const auto& shop = ActivitySystem_EventShop::Instance(); shop.IsUnlock() && IsLive(shop))
        OfferPacks(PackOwner::EventShop);
}

void CommonUISystem::QueueBoosterHint() {
    using match3::PropsType;
    const Match3ItemManager& items = Match3ItemManager::Instance();
    const std::tuple<PropsType, int, bool> boosters[] = {
        {PropsType::Spoon, Match3ItemManager::UnlockLevel_Spoon, items.hasShowUnlockTip_Spoon},
        {PropsType::Brush, Match3ItemManager::UnlockLevel_Brush, items.hasShowUnlockTip_Brush},
        {PropsType::Glove, Match3ItemManager::UnlockLevel_Glove, items.hasShowUnlockTip_Glove},
        {PropsType::Bell, Match3ItemManager::UnlockLevel_Bell, items.hasShowUnlockTip_Bell},
    };
    for (const auto& [type, level, wasShown] : boosters) {
        if (!wasShown && level == match3::LevelController::CurrentLevel())
            QueueOnce(fmt::format("Match3ItemManager.UnlockLevel_{}", EnumName(type)),
                      MakeShared<UIPanelData_Match3_UnlockProps>(type, UIShowLayer::Popup));
    }
}
