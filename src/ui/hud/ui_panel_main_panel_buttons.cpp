// What the buttons of the main panel do. A tap whose condition fails does nothing.

#include "economy/billing/ui_panel_general_pack.h"
#include "economy/shops/premium_shop_system.h"
#include "events/battle_pass/battle_pass_system.h"
#include "events/cards/collect_card_system.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/model/config/game_config.h"
#include "platform/storage/save_utils.h"
#include "progress/daily/seven_day_task_system.h"
#include "progress/daily/sign_in_activity.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/events/hud_event_entry.h"
#include "ui/hud/events/hud_events.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/merge_help_panel_system.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/widgets/shared_spot_buttons.h"

using hud::OpenPopup;

namespace {

bool IsMatch3Ready() {
    const auto config = match3::GameConfig::Instance();
    return config && config->IsLoadConfigSuccess;
}

void ShowRememberedPack() {
    if (const auto offer = UIPanelData_GeneralPack::LastOneTimePack)
        UISystem::Instance().ShowUI(offer);
}

// While a timed level's clock still counts, the level asks before it lets the player go.
void ExitLevelToGarden() {
    if (!Game::InAwayLevel() || Game::InAnEventArea())
        return;
    const auto hub = InLevel_UIEventHandler::Instance();
    const auto challenge = Game::InAChallengeArea() ? ChallengeLevelController::Instance() : nullptr;
    if (hub && challenge && challenge->IsCounting()) {
        hub->LevelOptionsButtonClicked(false);
        return;
    }
    InLevel_UIEventHandler::LeaveLevelForHome();
}

void OpenPointsEvent(const PointsActivity& event) {
    if (hud::IsPlaying(event))
        OpenPopup(event.ActivityConfig.playUI);
}

// The first time, a panel that explains it comes before the main one.
void OpenEventShopPanel(std::string_view firstOpenFlag, const std::string& infoPanel, const std::string& mainPanel) {
    if (!hud::IsLive(ActivitySystem_EventShop::Instance()))
        return;
    const bool isFirst = !SaveUtils::GetBool(firstOpenFlag);
    if (isFirst)
        SaveUtils::SetBool(firstOpenFlag, true);
    if (!isFirst || infoPanel.empty()) {
        OpenPopup(mainPanel);
        return;
    }
    const auto request = MakeShared<UIPanelDataBase>(infoPanel);
    UISystem::Instance().ShowUI(request->SetHideCallBack({}, [mainPanel](Ref<UIBase>) { OpenPopup(mainPanel); }));
}

void OpenWeekend() {
    ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
    if (!hud::IsLive(weekend))
        return;
    if (Game::InAnEventArea())
        OpenPopup(weekend.Config_Weekend.playUI);
    else if (Game::InAHomeArea() && weekend.Config_Weekend.previewUI.empty())
        weekend.EnterEventLevel(true);
    else if (Game::InAHomeArea())
        OpenPopup(weekend.Config_Weekend.previewUI);
}

template <class System>
void OpenIfLive(const System& event, const std::string& panel) {
    if (hud::IsLive(event))
        OpenPopup(panel);
}

// An action of the weekend's map, which does nothing elsewhere.
std::function<void()> OnWeekendMap(std::function<void(ActivitySystem_Weekend&)> action) {
    return [action] {
        if (Game::InAnEventArea())
            action(ActivitySystem_Weekend::Instance());
    };
}

Ref<engine::Button> ButtonOf(const Ref<HudEventEntry>& entry) {
    return entry ? entry->GetComponent<engine::Button>() : nullptr;
}

} // namespace

void UIPanel_MainPanel::OnClick(const Button& button, std::function<void()> action) {
    if (button)
        button->Clicked.Subscribe(this, std::move(action));
}

void UIPanel_MainPanel::WireButtons() {
    using Self = UIPanel_MainPanel;
    OnClick(btn_Setting ? btn_Setting->GetComponent<engine::Button>() : nullptr, Bind(this, &Self::ClickSettingBtn));
    OnClick(btn_Discovery, [button = hud_Button_Discovery] { button->DiscoveryBtnClick(); });
    OnClick(sevenDayTaskBtn, Bind(this, &Self::ClickSevenDayTask));
    OnClick(btn_OpenBp, [] { BattlePassSystem::Instance().ClickBattlePassBtn(); });
    OnClick(btn_OpenDailySignIn, Bind(this, &Self::ClickLogInReward));
    OnClick(BtnMonthlyCard, Bind(this, &Self::ClickMonthlyCard));
    OnClick(EnterMatch3Btn, Bind(this, &Self::OpenMatch3Enter));
    OnClick(btn_Match3Energy, Bind(this, &Self::OpenMatch3Energy));
    OnClick(btn_LevelPicker, [] { OpenPopup("UIPanel_MergeLevelInfo"); });
    OnClick(btn_BuyPremium, Bind(this, &Self::ClickBuyPremium));
    OnClick(btn_StarTally, [] {
        if (const auto hub = InLevel_UIEventHandler::Instance())
            hub->StarTallyTapped();
    });
    OnClick(btn_pack, ShowRememberedPack);
    OnClick(btnExitLevelToGarden, ExitLevelToGarden);
    OnClick(btn_collection, [] { OpenPopup("UIPanel_CardGroup_" + CollectCardSystem::Instance().curSeason); });
    OnClick(btnDailyTask, Bind(this, &Self::OpenDailyTask));
}

void UIPanel_MainPanel::WireEventButtons() {
    OnClick(btn_MatchRush, [] { OpenPointsEvent(ActivitySystem_FindTreasure::Instance()); });
    OnClick(btn_GrapeHarvest, [] { OpenPointsEvent(ActivitySystem_GrapeHarvest::Instance()); });
    OnClick(btn_Mushroom, [] { OpenPointsEvent(ActivitySystem_Mushroom::Instance()); });

    OnClick(btn_EventShopProgress, [] {
        const auto& config = ActivitySystem_EventShop::Instance().Config_EventShop;
        OpenEventShopPanel("ES_EventShopProgress_HasFirstOpen", config.UIPanel_EventShopProgress_Info,
                           config.UIPanel_EventShopProgress);
    });
    OnClick(btn_EventShop, [] {
        const auto& config = ActivitySystem_EventShop::Instance().Config_EventShop;
        OpenEventShopPanel("ES_EventShop_HasFirstOpen", config.UIPanel_EventShop_Info, config.UIPanel_EventShop);
    });
    OnClick(btn_EventShopTask, [] {
        const auto& config = ActivitySystem_EventShop::Instance().Config_EventShop;
        OpenEventShopPanel("ES_EventShopTask_HasFirstOpen", config.UIPanel_EventShopTask_Info,
                           config.UIPanel_EventShopTask);
    });

    OnClick(btn_Jigsaw, [] {
        const auto& jigsaw = ActivitySystem_Jigsaw::Instance();
        OpenIfLive(jigsaw, jigsaw.Config_Jigsaw.UIPanel_Jigsaw);
    });
    OnClick(btn_JigsawTask, [] { OpenIfLive(ActivitySystem_Jigsaw::Instance(), "UIPanel_JigsawTask"); });

    using Weekend = ActivitySystem_Weekend;
    OnClick(btn_Weekend, OpenWeekend);
    OnClick(btn_TomatoTask, [] { OpenIfLive(Weekend::Instance(), "UIPanel_TomatoTask"); });
    OnClick(btn_Weekend1PhotoDesk, OnWeekendMap([](Weekend& weekend) {
                if (weekend.IsPlaying())
                    OpenPopup("UIPanel_Weekend1_Desk");
            }));
    OnClick(btn_Weekend_Energy,
            OnWeekendMap([](Weekend& weekend) { OpenIfLive(weekend, weekend.Config_Weekend.energyShopUI); }));
    OnClick(btn_Weekend_Exit, OnWeekendMap(&Weekend::ExitEventLevel));
    OnClick(btn_WeenEndExitToHome, OnWeekendMap(&Weekend::ExitEventLevel));
    OnClick(ButtonOf(btn_weekend_pack1), OnWeekendMap(&Weekend::ShowCurrentMergePack));
    OnClick(ButtonOf(btn_weekend_pack2), OnWeekendMap(&Weekend::ShowCurrentSpecialPack));

    for (const hud::EventPack& pack : hud::EventPacks()) {
        OnClick(ButtonOf(this->*pack.button), [tryGetPanel = pack.tryGetPanel] {
            if (Shared<UIPanelDataBase> offer; tryGetPanel(offer))
                UISystem::Instance().ShowUI(offer);
        });
    }
}

void UIPanel_MainPanel::ClickSettingBtn() {
    OpenPopup("UIPanel_Setting");
}

void UIPanel_MainPanel::ClickSevenDayTask() {
    if (SevenDayTaskSystem::Instance().IsOpen())
        OpenPopup("UIPanel_SevenDayTask");
}

void UIPanel_MainPanel::ClickLogInReward() {
    if (SignInActivity::Instance().InitState == ActivityModuleState::Success)
        OpenPopup("UIPanel_SignIn");
}

void UIPanel_MainPanel::ClickMonthlyCard() {
    OpenPopup("UIPanel_MonthlyCard");
}

void UIPanel_MainPanel::OpenMatch3Enter() {
    if (IsMatch3Ready())
        OpenPopup(Match3EnergyManager::Instance().IsCanEnterMatch3() ? "Match3Enter" : "UIPanel_Match3_Energy");
}

void UIPanel_MainPanel::OpenMatch3Energy() {
    if (IsMatch3Ready())
        OpenPopup("UIPanel_Match3_Energy");
}

void UIPanel_MainPanel::OpenDailyTask() {
    OpenPopup("UIPanel_DailyTask");
}

void UIPanel_MainPanel::ClickProfileBtn() {
    OpenPopup("UIPanel_EditProfile");
}

void UIPanel_MainPanel::ClickFriendsBtn() {
    hud::Show(friendBtnArrow, false);
    OpenPopup("UIPanel_Friends");
}

void UIPanel_MainPanel::ClickMergeHelp() {
    OpenPopup("UIPanel_MergeHelp");
}

// Only the automatic merge blocks the HUD.
void UIPanel_MainPanel::ClickWhileBlocked() {
    if (MergeHelpPanelSystem::Instance().IsAutoMerging)
        MergeHelpPanelSystem::Instance().TryClick_WhenAutoMerging();
}

void UIPanel_MainPanel::OnClickCloudNetworkIcon() {
    OpenPopup("UIPanel_AccountLogin");
}

void UIPanel_MainPanel::ClickBuyPremium() {
    SetWonderLandPanel(false, nullptr);
    PremiumShopSystem::Instance().ShowPanel("default");
}

void UIPanel_MainPanel::ClickDailyGoals() {
    OpenPopup("UIPanel_DailyGoals");
}

void UIPanel_MainPanel::ClickElfBook() {
    if (const auto hub = InLevel_UIEventHandler::Instance())
        hub->ShowDragonBook();
}
