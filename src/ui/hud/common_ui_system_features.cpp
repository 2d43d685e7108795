// The HUD's entries of lasting features, and the tick that keeps its countdowns going.

#include "economy/elf_infinity_energy.h"
#include "game/game.h"
#include "match3/bridge/match3_energy_manager.h"
#include "platform/time/timer_system.h"
#include "services/module/friend_service.h"
#include "services/module/qz_services.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/dragon_book_pip.h"

using namespace hud;

// The place checks come before the timer, so oneSecondCountDownTimer is not looked at outside
// these three places or without a main panel. What follows the timer runs once for each second it
// reports, not in each frame.
void CommonUISystem::Update() {
    if (!mainPanel || !(Game::InAHomeArea() || Game::InAnEventArea() || Game::InAwayLevel()))
        return;
    if (!countdown::SecondPassed(oneSecondCountDownTimer))
        return;
    UpdatePerSecond_MainPanelIcon();
    mainPanel->ShowOrHidePackBtn();
    UpdatePerSecond_Activity();
    // Lives and friends are looked after only at home. The friend service may be missing, and then
    // its step is left out.
    if (Game::InAHomeArea()) {
        RefreshMatch3EnergyCountDown();
        if (const auto friends = QzServices::GetFriendService())
            friends->LookForNews();
    }
}

// RevealEventButtons also calls this directly, outside the second's tick, so it checks the panel
// and the area for itself.
void CommonUISystem::UpdatePerSecond_MainPanelIcon() {
    if (!mainPanel || !Game::InAHomeArea())
        return;
    TickEntries(Tick::WithIcons);
    RefreshElfInfinityEnergy(true);
}

// clang-format off
void CommonUISystem::ShowOrHideCardIcon(bool shown) { ShowOrHideEntry("collectionRoot", shown); }
void CommonUISystem::ShowOrHideDailyTaskOrder() { ShowOrHideEntry("btnDailyTask"); }
void CommonUISystem::ShowOrHideSevenDayTask() { ShowOrHideEntry("sevenDayTaskRoot"); }
// The flag is turned round on its way: forceHide true hands ShowOrHideEntry false.
void CommonUISystem::ShowOrHideSignIn(bool forceHide) { ShowOrHideEntry("gO_SignIn", !forceHide); }
// clang-format on

void CommonUISystem::RefreshElfInfinityEnergy(bool canShow) {
    if (!mainPanel)
        return;
    const ElfInfinityEnergy& period = ElfInfinityEnergy::Instance();
    // Both ways of having nothing to show end in the same hidden state, with a zero share and no
    // time.
    if (!canShow || !period.IsInInfinity()) {
        mainPanel->SetElfInfinityEnergy(false, 0, {});
        return;
    }
    const engine::TimeSpan left = period.GetInfinityTimeLeft();
    // The divisor is at least 1, so a total of 0 cannot divide by zero. With 900 seconds left of
    // 3600 the share is 0.25, and it shrinks as time runs out.
    const double share = left.TotalSeconds() / std::max(period.GetInfinityTotalSecond(), 1);
    mainPanel->SetElfInfinityEnergy(true, static_cast<float>(share), left);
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
    // Endless lives count as counting too, since their end is also shown as a countdown.
    const bool counting = infinite || lives.InCountDown();
    Show(mainPanel->match3EnergyCountDownRoot, counting);
    if (!counting)
        return;

    // Time is measured on the server's clock. If the wait began 600 seconds ago and the next life
    // comes 1200 seconds after that start, the slider stands at 0.5. Endless lives, or a fill time
    // no later than the start, put it at 0.
    const double waited = (TimerSystem::ServerUtcNow() - lives.StartCountDownTime).TotalSeconds();
    const double whole = (lives.NextFillTime - lives.StartCountDownTime).TotalSeconds();
    if (mainPanel->slider_Match3EnergyCountDown)
        mainPanel->slider_Match3EnergyCountDown->SetValue(infinite || whole <= 0 ? 0
                                                                                 : static_cast<float>(waited / whole));
    countdown::Write(mainPanel->tmp_Match3EnergyCountDown,
                     infinite ? lives.InfiniteEnergy_EndTime() : lives.NextFillTime, countdown::Form::Short);
}
