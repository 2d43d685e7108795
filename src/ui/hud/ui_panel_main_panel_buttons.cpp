// What the buttons of the main panel do. A tap whose condition fails does nothing.

#include "economy/billing/ui_panel_general_pack.h"
#include "economy/premium_shop_system.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/level.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/level/level_controller.h"
#include "match3/model/config/game_config.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/merge_help_panel_system.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/widgets/shared_spot_buttons.h"

using hud::OpenPopup;

namespace {

// The config may not exist yet or may still be unloaded, so both are checked before anything of
// the match-3 game is opened.
bool IsMatch3Ready() {
    const auto config = match3::GameConfig::Instance();
    return config && config->IsLoadConfigSuccess;
}

// The offer is looked up at the tap, not when the button is wired. A tap therefore opens the
// latest pack, or nothing once ShowOrHidePackBtn has forgotten it.
void ShowRememberedPack() {
    if (const auto offer = UIPanelData_GeneralPack::LastOneTimePack)
        UISystem::Instance().ShowUI(offer);
}

// While a timed level's clock still counts, the level asks before it lets the player go. So does an isle that is not
// won yet, as a puzzle does: the life paid to come is spent, and coming back pays another.
void ExitLevelToGarden() {
    if (!Game::InAwayLevel() || Game::InAnEventArea())
        return;
    const auto hub = InLevel_UIEventHandler::Instance();
    // Looked up only inside a challenge area, so that elsewhere the clock's question below is
    // skipped.
    const auto challenge = Game::InAChallengeArea() ? ChallengeLevelController::Instance() : nullptr;
    // This comes before the check for an unfinished level, since a running timed level is
    // unfinished too and would otherwise get the plain question. Once its clock has stopped, it
    // falls through to that check.
    if (hub && challenge && challenge->IsCounting()) {
        hub->LevelOptionsButtonClicked(false);
        return;
    }
    const Ref<Level> level = DrawnObject::CurrentLevel();
    if (hub && level && !level->LevelComplete) {
        // The plain question to leave, not the timed level's offers of more time.
        hub->LevelOptionsButtonClicked(/*challengePurchaseRejected=*/true);
        return;
    }
    // Reached when the level is won, when there is no current level, or when there is no hub to
    // ask through: the player leaves without a question.
    InLevel_UIEventHandler::LeaveLevelForHome();
}

} // namespace

// A missing button is skipped, which lets WireButtons list its buttons without checking each one.
void UIPanel_MainPanel::OnClick(const Button& button, std::function<void()> action) {
    if (button)
        button->Clicked.Subscribe(this, std::move(action));
}

void UIPanel_MainPanel::WireButtons() {
    using Self = UIPanel_MainPanel;
    // This member is a scene object rather than a button, so the button component has to be
    // fetched from it first.
    OnClick(btn_Setting ? btn_Setting->GetComponent<engine::Button>() : nullptr, Bind(this, &Self::ClickSettingBtn));
    // The lambda keeps its own copy of the reference, taken now. The part must be bound before the
    // wiring runs, and a later change of the member would not reach this tap.
    OnClick(btn_Discovery, [button = hud_Button_Discovery] { button->DiscoveryBtnClick(); });
    OnClick(BtnMonthlyCard, Bind(this, &Self::ClickMonthlyCard));
    OnClick(EnterMatch3Btn, Bind(this, &Self::OpenMatch3Enter));
    OnClick(btn_Match3Energy, Bind(this, &Self::OpenMatch3Energy));
    OnClick(btn_LevelPicker, [] { OpenPopup("UIPanel_MergeLevelInfo"); });
    OnClick(btn_BuyPremium, Bind(this, &Self::ClickBuyPremium));
    OnClick(btn_StarTally, [] {
        // The hub is looked up at each tap, so none has to exist at wiring time.
        if (const auto hub = InLevel_UIEventHandler::Instance())
            hub->StarTallyTapped();
    });
    OnClick(btn_pack, ShowRememberedPack);
    OnClick(btnExitLevelToGarden, ExitLevelToGarden);
}

void UIPanel_MainPanel::ClickSettingBtn() {
    OpenPopup("UIPanel_Setting");
}

// The daily features' buttons are their own entries.
void UIPanel_MainPanel::ClickSevenDayTask() {
    hud::TapEntry("sevenDayTaskRoot");
}

void UIPanel_MainPanel::ClickPiggyBank() {
    hud::TapEntry("btnPiggyBank");
}

void UIPanel_MainPanel::ClickLogInReward() {
    hud::TapEntry("gO_SignIn");
}

void UIPanel_MainPanel::ClickMonthlyCard() {
    OpenPopup("UIPanel_MonthlyCard");
}

void UIPanel_MainPanel::OpenMatch3Enter() {
    if (!IsMatch3Ready())
        return;
    // The seeds are read ahead on either path, even when the player lacks the lives to enter and
    // gets the energy popup instead.
    match3::GameConfig::ReadSeedsAhead(match3::LevelController::CurrentLevel());
    OpenPopup(Match3EnergyManager::Instance().IsCanEnterMatch3() ? "Match3Enter" : "UIPanel_Match3_Energy");
}

void UIPanel_MainPanel::OpenMatch3Energy() {
    if (IsMatch3Ready())
        OpenPopup("UIPanel_Match3_Energy");
}

void UIPanel_MainPanel::OpenDailyTask() {
    hud::TapEntry("btnDailyTask");
}

void UIPanel_MainPanel::ClickProfileBtn() {
    OpenPopup("UIPanel_EditProfile");
}

// Opening the panel also dismisses the arrow, which stays away until ShowFriendBtnArrow is called
// again. The name is the shared constant under which ResetPosition_RightBottomContainer has the
// panel built ahead, so both must go on using it.
void UIPanel_MainPanel::ClickFriendsBtn() {
    hud::Show(friendBtnArrow, false);
    OpenPopup(kFriendsPanel);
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

// The remembered panel is hidden before the shop opens. The null is harmless because
// SetWonderLandPanel ignores that argument, and with no panel remembered the first call does
// nothing.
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
