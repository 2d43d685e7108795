// The daily features' buttons on the main panel: the daily orders with the daily goals, the seven days' tasks and the
// sign-in.

#include "game/game.h"
#include "progress/daily/daily_goals_manager.h"
#include "progress/daily/daily_task_order_system.h"
#include "progress/daily/seven_day_task_system.h"
#include "progress/daily/sign_in_activity.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"

namespace {

// The daily orders, once their system has started, and beside them the daily goals, marked while a goal of the day
// is done and its reward not yet taken.
class DailyTaskHudEntry : public HudEntry {
public:
    void Describe(Fields& fields) override {
        fields.Add("dailyGoals", m_dailyGoals);
        fields.Add("dailyGoalsPip", m_dailyGoalsPip);
    }

    void ShowOrHide(bool mayShow) override {
        const bool atHome = mayShow && Game::InAHomeArea();
        hud::Show(Object(), atHome && DailyTaskOrderSystem::Instance().IsSystemInitialized());
        hud::Show(m_dailyGoals, atHome && hud::HasStarted(hud::kTutorTapEggNests));
        Refresh();
    }

    void Refresh() override { hud::Show(m_dailyGoalsPip, AGoalWaits()); }
    // Goals are counted as the player plays: the mark follows within a second.
    void EverySecond() override { Refresh(); }

    void Tap() override { hud::OpenPopup("UIPanel_DailyTask"); }

private:
    static bool AGoalWaits() {
        return std::ranges::any_of(DailyGoalsManager::Instance().TodayGoals,
                                   [](const Shared<DailyGoals>& goal) { return goal->Complete() && !goal->Receive(); });
    }

    Ref<SceneObject> m_dailyGoals;
    Ref<SceneObject> m_dailyGoalsPip;
};

class SevenDayTaskHudEntry : public HudEntry {
public:
    void ShowOrHide(bool mayShow) override {
        hud::Show(Object(), mayShow && Game::InAHomeArea() && SevenDayTaskSystem::Instance().IsOpen());
    }

    void Tap() override {
        if (SevenDayTaskSystem::Instance().IsOpen())
            hud::OpenPopup("UIPanel_SevenDayTask");
    }
};

// Shows while today's sign-in, or a reward for the days signed in, waits.
class SignInHudEntry : public HudEntry {
public:
    void ShowOrHide(bool mayShow) override {
        const SignInActivity& signIn = SignInActivity::Instance();
        hud::Show(Object(), mayShow && Game::InAHomeArea() && signIn.IsUnlock() &&
                                (!signIn.HasSignedInToday() || signIn.CanCollectCumulativeReward()));
    }

    void Tap() override {
        if (SignInActivity::Instance().InitState == ActivityModuleState::Success)
            hud::OpenPopup("UIPanel_SignIn");
    }
};

} // namespace

REGISTER_HUD_ENTRY(DailyTaskHudEntry,
                   {.button = "btnDailyTask", .place = 70, .tick = hud::Tick::WithIcons, .tickPlace = 40});
REGISTER_HUD_ENTRY(SevenDayTaskHudEntry, {.button = "sevenDayTaskRoot", .place = 80});
REGISTER_HUD_ENTRY(SignInHudEntry, {.button = "gO_SignIn"});
