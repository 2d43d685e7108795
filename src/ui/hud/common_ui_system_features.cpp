// The HUD's entries of lasting features, and the tick that keeps its countdowns going.

#include "economy/shops/elf_infinity_energy.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/competition_season.h"
#include "events/cards/collect_card_system.h"
#include "game/game.h"
#include "match3/bridge/match3_energy_manager.h"
#include "platform/time/timer_system.h"
#include "progress/daily/daily_task_order_system.h"
#include "progress/daily/seven_day_task_system.h"
#include "progress/daily/sign_in_activity.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/events/hud_event_entry.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/dragon_book_pip.h"

using namespace hud;

void CommonUISystem::Update() {
    if (!mainPanel || !(Game::InAHomeArea() || Game::InAnEventArea() || Game::InAwayLevel()))
        return;
    oneSecondCountDownTimer += Time::Delta();
    if (oneSecondCountDownTimer < 1)
        return;
    oneSecondCountDownTimer -= 1;
    UpdatePerSecond_MainPanelIcon();
    mainPanel->ShowOrHidePackBtn();
    UpdatePerSecond_Activity();
    if (Game::InAHomeArea())
        RefreshMatch3EnergyCountDown();
}

void CommonUISystem::UpdatePerSecond_MainPanelIcon() {
    if (!mainPanel || !Game::InAHomeArea())
        return;
    if (BattlePassActivity::Instance().IsOpen())
        Write(mainPanel->txt_bpEnd, UIGlobal::GetFormatTime(CompetitionSeason::Instance().SeasonEndTime));
    RefreshElfInfinityEnergy(true);
    TickEntries(Tick::WithIcons);
}

void CommonUISystem::ShowOrHideCardIcon(bool shown) {
    if (!mainPanel || !mainPanel->collectionRoot)
        return;
    const CollectCardSystem& album = CollectCardSystem::Instance();
    shown = shown && album.collectActivityState == ActivityModuleState::Success;
    Show(mainPanel->collectionRoot, shown);
    if (shown && !album.curSeason.empty())
        mainPanel->collectionRoot->ShowIcon("Icon_CollectCard_" + album.curSeason);
}

void CommonUISystem::ShowOrHideDailyTaskOrder() {
    if (!mainPanel)
        return;
    Show(mainPanel->btnDailyTask, Game::InAHomeArea() && DailyTaskOrderSystem::Instance().IsSystemInitialized());
    Show(mainPanel->btnDailyGoals, Game::InAHomeArea() && HasStarted(kTutorTapEggNests));
}

void CommonUISystem::ShowOrHideSevenDayTask() {
    if (mainPanel)
        Show(mainPanel->sevenDayTaskRoot, Game::InAHomeArea() && SevenDayTaskSystem::Instance().IsOpen());
}

void CommonUISystem::ShowOrHideSignIn(bool forceHide) {
    if (!mainPanel)
        return;
    const SignInActivity& signIn = SignInActivity::Instance();
    Show(mainPanel->gO_SignIn, !forceHide && Game::InAHomeArea() && signIn.IsUnlock() &&
                                   (!signIn.HasSignedInToday() || signIn.CanCollectCumulativeReward()));
}

void CommonUISystem::RefreshElfInfinityEnergy(bool canShow) {
    if (!mainPanel)
        return;
    const ElfInfinityEnergy& period = ElfInfinityEnergy::Instance();
    if (!canShow || !period.IsInInfinity()) {
        mainPanel->SetElfInfinityEnergy(false, 0, "");
        return;
    }
    const engine::TimeSpan left = period.GetInfinityTimeLeft();
    const double share = left.TotalSeconds() / std::max(period.GetInfinityTotalSecond(), 1);
    mainPanel->SetElfInfinityEnergy(true, static_cast<float>(share), UIGlobal::GetFormatTime(left));
}

void CommonUISystem::RefreshElvesBookPIP() {
    if (!mainPanel || !Game::InAHomeArea() || !HasStarted(kTutorEnterLevel))
        return;
    Show(mainPanel->Obj_DragonBookButton, true);
    DragonBookPip::ForceUpdatePIPCount();
}

void CommonUISystem::RefreshMatch3EnergyCountDown() {
    if (!mainPanel)
        return;
    const Match3EnergyManager& lives = Match3EnergyManager::Instance();
    const bool infinite = lives.InInfiniteEnergy();
    const bool counting = infinite || lives.InCountDown();
    Show(mainPanel->match3EnergyCountDownRoot, counting);
    if (!counting)
        return;

    const double waited = (TimerSystem::ServerUtcNow() - lives.StartCountDownTime).TotalSeconds();
    const double whole = (lives.NextFillTime - lives.StartCountDownTime).TotalSeconds();
    if (mainPanel->slider_Match3EnergyCountDown)
        mainPanel->slider_Match3EnergyCountDown->SetValue(infinite || whole <= 0 ? 0
                                                                                 : static_cast<float>(waited / whole));
    Write(mainPanel->tmp_Match3EnergyCountDown,
          TimeUntil(infinite ? lives.InfiniteEnergy_EndTime() : lives.NextFillTime));
}
