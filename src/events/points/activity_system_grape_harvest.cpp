/*
 * Keeps a streak of match-3 wins and pays points that grow with it. A finished level reaches
 * CountStreak, which extends or clears the streak; a win then adds to CurrentPoints and also to
 * LastAddCount, the amount still to be shown. After a delay that amount flies to the HUD, and the
 * end of the flight claims rewards and redraws the entry. ContinueWinCount mirrors the stored
 * streak, so the two are written together.
 */
#include "events/points/activity_system_grape_harvest.h"

#include "events/points/points_event_packs.h"
#include "game/activity_state.h"
#include "game/facts/play_facts.h"
#include "game/game.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/ui_panel_main_panel.h"

namespace {

// Match-3 levels won in a row.
const StoredInt kStreak{"GH_ContinueWinTimes", BackedUp{84}};
constexpr auto kFlyPicture = "EventIcon_Grape";
// Caps the pictures in one flight, not the points earned.
constexpr int kMostPictures = 10;
constexpr float kFlyDelaySeconds = 1;

} // namespace

ActivitySystem_GrapeHarvest& ActivitySystem_GrapeHarvest::Instance() {
    static auto* const instance = new ActivitySystem_GrapeHarvest; // outlives everything that might use it
    return *instance;
}

ActivitySystem_GrapeHarvest::ActivitySystem_GrapeHarvest()
    : PointsActivity({"grape", "grapeharvest", &PointsEventRecord::Harvest, "total", "gh_free", "gh_pay"},
                     ThreePointsEventPacks({"Grape_Pack1", "Grape_Pack2", "Grape_Pack3"})) {}

void ActivitySystem_GrapeHarvest::LoadData() {
    PointsActivity::LoadData();
    LoadMatch3ContinueWinData();
}

void ActivitySystem_GrapeHarvest::ResetData() {
    // Clears the streak with the rest of the run, so the next run starts again from the first step
    // of the table.
    ResetMatch3ContinueWin();
    PointsActivity::ResetData();
}

void ActivitySystem_GrapeHarvest::RefreshHud() {
    if (const Ref<CommonUISystem> hud = CommonUISystem::Instance()) {
        hud->ShowOrHideGrapeHarvest();
        hud->RefreshGrapeHarvestProgress();
    }
}

// --- The win streak ---

void ActivitySystem_GrapeHarvest::LoadMatch3ContinueWinData() {
    ContinueWinCount = kStreak.Get();
}

void ActivitySystem_GrapeHarvest::RecordMatch3ContinueWin() {
    // Raised before the lookup, so the first win counts as 1. The streak is stored even when
    // AddContinueWinTaskPoints then refuses to pay.
    ++ContinueWinCount;
    kStreak.Set(ContinueWinCount);
    AddContinueWinTaskPoints(ContinueWinCount);
    HasAddContinueWinCount_UsedForEnterUI = true;
}

void ActivitySystem_GrapeHarvest::ResetMatch3ContinueWin() {
    ContinueWinCount = 0;
    kStreak.Set(0);
}

int ActivitySystem_GrapeHarvest::PointsForStreak(int continueWinCount) const {
    if (continueWinCount <= 0)
        return 0;
    // The table's size doubles as its highest key: a streak of 11 is cut to 8 and earns 50. Its
    // keys must therefore run from 1 without gaps, or at() throws.
    return addPointsDic.at(std::min(continueWinCount, static_cast<int>(addPointsDic.size())));
}

void ActivitySystem_GrapeHarvest::AddContinueWinTaskPoints(int continueWinCount) {
    if (continueWinCount <= 0 || !IsUnlock() || ActivityState_ != ActivityState::Playing || !HasActivityConfig ||
        !ActivityConfig.Active)
        return;
    const int points = PointsForStreak(continueWinCount);
    CurrentPoints += points;
    Save_CurrentPoints();
    int tier = 0, inside = 0, span = 0;
    GetCurrentProgress(tier, inside, span);
    // Adds rather than assigns, so wins not yet flown are shown together: a first and a second win
    // give 10 + 20 = 30.
    LastAddCount += points;
    MakeRewardsPanelBeforeTheClaim();
    AutoClaimReward();
}

// --- Flying the points to the HUD ---

void ActivitySystem_GrapeHarvest::AutoClaimReward() {
    if (Game::InAHomeArea() && ActivityState_ == ActivityState::Playing)
        AutoClaimAfterDelay();
}

Task<> ActivitySystem_GrapeHarvest::AutoClaimAfterDelay() {
    // The place and the event's state can change during this wait, which is why FlyToEventIcon
    // tests both again.
    co_await WaitSeconds(kFlyDelaySeconds);
    FlyToEventIcon();
}

void ActivitySystem_GrapeHarvest::FlyToEventIcon() {
    const Ref<CommonUISystem> hud = CommonUISystem::Instance();
    if (!Game::InAHomeArea() || ActivityState_ != ActivityState::Playing || LastAddCount < 1 || !hud || !hud->mainPanel)
        return;
    // Taken and zeroed in one step, so a second delayed call finds nothing to fly and doesn't show
    // the same points twice.
    const int points = std::exchange(LastAddCount, 0);
    const Ref<UIPanel_MainPanel> panel = hud->mainPanel;
    const Ref<HudEntry> btn_GrapeHarvest = hud::FindEntry("grapeHarvestRoot");
    if (!btn_GrapeHarvest)
        return;
    UISystem::Instance().PlayFlyTweenAsync({{kFlyPicture, std::min(points, kMostPictures)}},
                                           panel->Match3BtnGO->Position(), btn_GrapeHarvest->Object(), {},
                                           Guard(this, [this] {
                                               if (HasRewardCollected())
                                                   TryAutoGiveReward();
                                               RefreshHud();
                                           }));
}

namespace {

// Match-3 levels won in a row earn points.
void CountStreak(const facts::Match3Ended& ended) {
    ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
    // When this is false the streak is left as it is, by a loss as well as by a win.
    if (!RunsForThePlayer(harvest))
        return;
    if (ended.won)
        harvest.RecordMatch3ContinueWin();
    else
        harvest.ResetMatch3ContinueWin();
}

// The comma expression subscribes while static objects are initialised and then yields true for
// the constant. The event itself is built only when first asked for.
[[maybe_unused]] const bool kListens = (facts::OnMatch3Ended.Subscribe(&CountStreak), true);

} // namespace
