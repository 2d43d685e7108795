/*
 * Counts lives up on a fixed time grid, takes them when a level is entered, and keeps a separate
 * window during which they are unlimited. Every path that changes the count ends in RefreshData,
 * which turns elapsed server time into lives, saves, and arms a timer for the next one. That timer
 * comes back through OnCountDown into RefreshData, so a running game and a restarted one follow
 * the same arithmetic. Listeners learn of changes by event. The stored count must be loaded before
 * the first refresh, because a refresh may save.
 */
#include "match3/bridge/match3_energy_manager.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/values/numbers.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "game/consts.h"
#include "game/game.h"
#include "platform/common/event_manager.h"
#include "platform/common/scene_hooks.h"
#include "platform/time/timer_system.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

const StoredInt Match3EnergyManager::SaveString_EnergyCount{"Match3_EnergyCount", BackedUp{3}};
// The ticks are kept as decimal text; text that does not parse is read as an unset start.
const StoredText Match3EnergyManager::SaveString_StartCountDown{"Match3_StartCountDown", BackedUp{4}};
const StoredLong Match3EnergyManager::SaveString_InfiniteEndTime{"Match3_InfiniteEnergy_EndTime", BackedUp{5}};
const StoredLong Match3EnergyManager::SaveString_InfiniteCheckTime{"Match3_InfiniteEnergy_CheckTime", BackedUp{6}};

using engine::DateTimeOffset;
using engine::TimeSpan;

namespace {

const TimeSpan kRefillPeriod = TimeSpan::FromMinutes(Match3EnergyManager::RecoverMinutesPerEnergy);
// A grant stamped further ahead of the server's clock than this was made under a clock set forward.
const TimeSpan kCheckTimeTolerance = TimeSpan::FromMinutes(1);

DateTimeOffset Now() {
    return TimerSystem::ServerUtcNow();
}

bool IsSet(DateTimeOffset time) {
    return time.UtcTicks() != 0;
}

// Zero and negative ticks both become the unset instant, so a key without a usable time starts no
// countdown and opens no window.
DateTimeOffset FromTicks(std::int64_t ticks) {
    return ticks > 0 ? DateTimeOffset(engine::DateTime(ticks, engine::DateTimeKind::Utc)) : DateTimeOffset();
}

void RaiseChange() {
    EventManager::ExecuteEvent(Consts::Match3EnergyChange);
}

} // namespace

// --- Start-up and reload ---

void Match3EnergyManager::Init() {
    LoadData();
    bool changed = false;
    RefreshData(changed, true);
    LoadInfiniteEnergyData();
    // ReloadAction runs Init again, and the flag keeps that from adding a second pause listener.
    if (!std::exchange(m_listensForResume, true))
        SceneAttachment::AddPauseListener({this, &Match3EnergyManager::OnResume});
}

void Match3EnergyManager::ReloadAction() {
    ForgetRefillTimer();
    m_energyCount = 0;
    StartCountDownTime = {};
    NextFillTime = {};
    Init();
}

void Match3EnergyManager::LoadData() {
    // With no stored count the player starts at the maximum.
    m_energyCount = SaveString_EnergyCount.Get(MaxEnergyCount());
    const auto start = engine::TryParseLong(SaveString_StartCountDown.Get("0"));
    StartCountDownTime = FromTicks(start.value_or(0));
    m_hasLoaded = true;
}

void Match3EnergyManager::SaveData() const {
    SaveString_EnergyCount.Set(m_energyCount);
    SaveString_StartCountDown.Set(std::to_string(StartCountDownTime.UtcTicks()));
}

// Coming back to the game catches up at once, so that the HUD never shows lives that are already due as missing.
void Match3EnergyManager::OnResume(bool paused) {
    if (paused)
        return;
    bool changed = false;
    RefreshData(changed, true);
}

// --- The count ---

int Match3EnergyManager::MaxEnergyCount() {
    return BattlePassActivity::Instance().m_isPayGoldPass ? 8 : 5;
}

bool Match3EnergyManager::InCountDown() const {
    return m_energyCount < MaxEnergyCount() && IsSet(StartCountDownTime);
}

// Adds one life for each full period since StartCountDownTime. With 2 lives of 5, a start at 10:00
// and a clock at 11:10, the loop passes 10:30 and 11:00, leaving 4 lives, a start of 11:00 and a
// timer for 11:30. The ten minutes already run are kept.
void Match3EnergyManager::RefreshData(bool& hasEnergyChange, bool refreshUI) {
    hasEnergyChange = false;
    ForgetRefillTimer();
    // At or above the maximum no period may run. Storage is written only if one was running, so
    // callers that changed the count must have saved it themselves.
    if (m_energyCount >= MaxEnergyCount()) {
        if (!IsSet(StartCountDownTime))
            return;
        StartCountDownTime = {};
        NextFillTime = {};
        SaveData();
        return;
    }

    // The first life lost from a full count starts the grid here.
    if (!IsSet(StartCountDownTime))
        StartCountDownTime = Now();
    // The unfinished part of a period carries over, so the grid of the first start is kept.
    for (;;) {
        NextFillTime = StartCountDownTime + kRefillPeriod;
        if (m_energyCount >= MaxEnergyCount() || NextFillTime > Now())
            break;
        hasEnergyChange = true;
        ++m_energyCount;
        StartCountDownTime = NextFillTime;
    }
    if (m_energyCount < MaxEnergyCount()) {
        ArmRefillTimer();
    } else {
        StartCountDownTime = {};
        NextFillTime = {};
    }
    SaveData();
    if (refreshUI && hasEnergyChange)
        RaiseChange();
}

// The timer is due at NextFillTime, so the refresh adds its life, and any others that fell due while the game was
// away, on the same grid as a restart would.
void Match3EnergyManager::OnCountDown(int generation) {
    if (generation != m_refillGeneration)
        return;
    countDownTimer = nullptr;
    bool changed = false;
    RefreshData(changed, true);
    // RefreshData raises the event only when it added a life; this covers the other case, so
    // listeners hear exactly once for each timer that is not stale.
    if (!changed)
        RaiseChange();
}

void Match3EnergyManager::ArmRefillTimer() {
    const int generation = ++m_refillGeneration;
    countDownTimer = TimerSystem::AddTimer(NextFillTime, Guard(this, [this, generation] { OnCountDown(generation); }));
}

void Match3EnergyManager::ForgetRefillTimer() {
    // The number moves on even when no timer is held, which turns away a callback that can no
    // longer be removed.
    ++m_refillGeneration;
    if (countDownTimer)
        TimerSystem::RemoveTimer(countDownTimer->TimerID);
    countDownTimer = nullptr;
}

void Match3EnergyManager::LoseEnergy() {
    m_energyCount = std::max(m_energyCount - 1, 0);
    // Saved before the refresh, which returns without saving when the count is still at the
    // maximum or above and no countdown runs, as when 7 lives of 5 become 6.
    SaveData();
    bool changed = false;
    RefreshData(changed, true);
    if (!changed)
        RaiseChange();
}

void Match3EnergyManager::AddEnergy(int count, bool refreshUI) {
    if (count < 1)
        return;
    m_energyCount += count;
    SaveData();
    bool changed = false;
    RefreshData(changed, refreshUI);
    if (refreshUI && !changed)
        RaiseChange();
}

// The lives are stored before they fly, so that a kill or a flight that fails loses none; the counter steps up with
// each one that arrives.
void Match3EnergyManager::RewardMatch3Energy(int count) {
    if (!Game::InAHomeArea()) {
        AddEnergy(count, true);
        return;
    }
    if (count < 1)
        return;
    // Holds the count from before the reward, shared by the arrivals. With 3 lives and a reward of
    // 2 the events carry 4 and then 5, while the stored count is 5 from the start. AddEnergy is
    // told to stay silent so that the HUD does not jump ahead.
    const auto shown = MakeShared<int>(m_energyCount);
    AddEnergy(count, false);
    try {
        const Ref<UIPanel_MainPanel> hud = CommonUISystem::Instance()->mainPanel;
        const Ref<SceneObject> target = hud && hud->btn_Match3Energy ? hud->btn_Match3Energy->Object() : nullptr;
        UISystem& ui = UISystem::Instance();
        const Vector3 start = ui.UICamera()->ScreenToWorldPoint(engine::Screen::Size() / 2.0f);
        ui.PlayFlyTweenAsync(
            {{"MatchEnergy_1", count}}, start, target,
            Guard(this, [shown] { EventManager::ExecuteEvent(Consts::Match3EnergyChange_UIAddOne, ++*shown); }),
            Guard(this, [] { RaiseChange(); }));
    } catch (const std::exception& error) {
        Log::Warning("the lives could not fly to the HUD: {}", error.what());
        RaiseChange();
    }
}

// --- Infinite lives ---

bool Match3EnergyManager::InInfiniteEnergy() const {
    return m_infiniteEnergyEndTime > Now();
}

void Match3EnergyManager::AddInfiniteTime(int seconds) {
    if (seconds < 1)
        return;
    // The stored window has to be in memory first, or the grant would start from an unset end and
    // overwrite time still left.
    if (!hasLoadInfiniteData)
        LoadInfiniteEnergyData();
    if (m_energyCount < MaxEnergyCount())
        AddEnergy(MaxEnergyCount() - m_energyCount, false);

    // With 10 minutes left, a grant of 1800 seconds ends 40 minutes from now; with an expired or
    // unset window it ends in 30.
    const DateTimeOffset base = std::max(Now(), m_infiniteEnergyEndTime);
    m_infiniteEnergyEndTime = base + TimeSpan::FromSeconds(seconds);
    infiniteEnergy_CheckTime = Now();
    SaveInfiniteEnergyData();
    RaiseChange();
    ArmInfiniteEndTimer();
}

void Match3EnergyManager::LoadInfiniteEnergyData() {
    hasLoadInfiniteData = true;
    m_infiniteEnergyEndTime = FromTicks(SaveString_InfiniteEndTime.Get());
    infiniteEnergy_CheckTime = FromTicks(SaveString_InfiniteCheckTime.Get());
    if (infiniteEnergy_CheckTime > Now() + kCheckTimeTolerance) {
        // Cleared in memory only; the stored instants stay until the next save.
        m_infiniteEnergyEndTime = {};
        infiniteEnergy_CheckTime = {};
    }
    if (InInfiniteEnergy())
        ArmInfiniteEndTimer();
}

void Match3EnergyManager::SaveInfiniteEnergyData() const {
    // Before a load the members are unset, and writing them would erase a stored window.
    if (!hasLoadInfiniteData)
        return;
    SaveString_InfiniteEndTime.Set(m_infiniteEnergyEndTime.UtcTicks());
    SaveString_InfiniteCheckTime.Set(infiniteEnergy_CheckTime.UtcTicks());
}

void Match3EnergyManager::ArmInfiniteEndTimer() {
    // An extended window has a later end, so the timer for the earlier one is taken away first.
    // The callback only raises the event: InInfiniteEnergy compares with the clock and needs no
    // state reset.
    if (timer_InfiniteEnd)
        TimerSystem::RemoveTimer(timer_InfiniteEnd->TimerID);
    timer_InfiniteEnd = TimerSystem::AddTimer(m_infiniteEnergyEndTime, &RaiseChange);
}
