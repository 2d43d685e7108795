// The level hub's part in goals: the info panel of a slot, the feedback for progress, rewards, and fog.

#include "data/definitions/match_object_definition.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/values/values.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/board/board.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/fog/fog_map.h"
#include "platform/bridge/platform_sdk.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_manager.h"
#include "progress/goals/goal_widgets.h"
#include "services/analytics/qz_analytics_helper.h"
#include "services/module/persistency_service.h"
#include "services/module/qz_services.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/app_resource_constant.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/info_window_requests.h"
#include "ui/hud/ui_panel_main_panel.h"

namespace {

using engine::Ease, engine::Tweens;

// Slots count from 0, so -1 can never be one of them.
constexpr int kNoSlot = -1;
// Slot 0 follows chain A, 1 follows B and 2 follows C; the lookup by at() throws for a slot beyond
// these three.
constexpr std::array kChainOfSlot{GoalChainID::A, GoalChainID::B, GoalChainID::C};
constexpr float kFeedbackDelay = 1.5f;
constexpr int kStarsForShowcase = 65;
// The key under which the showcase is remembered as shown. Under another key, players who have
// seen it would be shown it again.
constexpr auto kShowcaseShownKey = "has_legendary_showcase_shown";

// Gives a reference, so assigning to OpenSlot() changes the slot that CommonUISystem holds. The
// whole hub shares that one value.
int& OpenSlot() {
    return CommonUISystem::Instance()->m_activeGoalInfoPanel;
}

UI_GoalContainer& Slots() {
    return *hud::MainPanel()->GoalContainer;
}

Ref<SceneObject> InfoPanel() {
    return Slots().goalInfoPanel->Universal_Goals_InfoPanel;
}

// Null when no slot is open.
Shared<Goal> OpenGoal() {
    return GoalManager::VerifyGoalIndex(OpenSlot()) ? Game::CurrentLevelData()->ActiveStarGoals.at(OpenSlot())
                                                    : nullptr;
}

// Starts from nothing each time, whatever state the panel was left in. Tweens on it are killed
// first, since a shrink still under way would work against the growth and switch the panel off at
// its end. The panel swells to 1.1 in 0.3 seconds and settles to 1 in another 0.1.
void PopInfoPanelOpen() {
    const Ref<SceneObject> panel = InfoPanel();
    const auto group = panel->GetOrAddComponent<engine::CanvasGroup>();
    Tweens::KillOn(panel);
    panel->SetActive(true);
    panel->SetLocalScale(Vector3(0));
    group->alpha = 0;
    Tweens::Sequence(panel)
        .Append(Tweens::Scale(panel, 1.1f, 0.3f).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(group, 1, 0.3f))
        .Append(Tweens::Scale(panel, 1, 0.1f));
}

// The panel stays active for the 0.25 seconds of the shrink and is switched off only when that
// completes. Callers clear OpenSlot() beforehand, so a tap in that time opens the panel anew and
// does not count as a second close.
void ShrinkInfoPanelAway() {
    const Ref<SceneObject> panel = InfoPanel();
    Tweens::KillOn(panel);
    Tweens::Sequence(panel)
        .Append(Tweens::Scale(panel, 0, 0.25f).SetEase(Ease::InBack))
        .Join(Tweens::Fade(panel->GetOrAddComponent<engine::CanvasGroup>(), 0, 0.25f))
        .OnComplete([panel] { panel->SetActive(false); });
}

// The slot's popup, sound and sparkle, as soon as no panel is in the way.
void PlayFeedback(int slot, const Shared<Goal>& goal, const Shared<AudioClip>& sound) {
    // The action may run later than this call, so it looks at OpenSlot() when it runs, and its
    // copy of `goal` keeps the goal alive until then.
    UISystem::Instance().TryShowTipActionWithoutUI(false, [slot, goal, sound] {
        if (OpenSlot() == slot) {
            // Filling the panel closes it.
            const bool wasShown = InfoPanel()->IsActive();
            GoalManager::SetGoalInfoPanelTextAndState(slot);
            InfoPanel()->SetActive(wasShown);
        }
        Slots().GoalProgressPopups.at(slot)->Show(goal->m_countLabelText, goal->m_completed);
        AudioManager::Instance()->Play(sound);
        Slots().uiParticles.at(slot)->Play();
    });
}

// `find` is the FogMap getter that picks the area, which lets the five purchases share these
// checks. Outside a home area, or when the getter finds no area, nothing happens.
void UnfogPremiumLand(Ref<Component_FogArea> (FogMap::*find)() const) {
    if (!Game::InAHomeArea())
        return;
    if (const auto area = std::invoke(find, *Board::Instance()->m_fogMap))
        area->Unfog();
}

} // namespace

// --- The info panel ---

void InLevel_UIEventHandler::TapGoalSlot(int slot) {
    // A slot whose index is not valid skips all the goal checks and goes straight to the toggle.
    if (GoalManager::VerifyGoalIndex(slot)) {
        const Shared<LevelData> level = Game::CurrentLevelData();
        // Once the last goal of the slot's chain is completed nothing can follow it, so the tap
        // does nothing at all.
        if (const auto& chain = level->ChainGoals[kChainOfSlot.at(slot)]; !chain.empty() && chain.back()->m_completed)
            return;
        const Shared<Goal> goal = level->ActiveStarGoals.at(slot);
        if (goal->m_completed) {
            // OnNextQuestClick takes its goal from OpenSlot(), so the slot has to be set first.
            // That call clears it again when it hides the panel.
            OpenSlot() = slot;
            OnNextQuestClick();
            return;
        }
        if (Slots().GoalButtons_Full.at(slot)->IsActiveInHierarchy())
            GoalManager::SetGoalButtonState(slot, goal);
    }
    ToggleGoalInfoPanel(slot);
}

// Closes only when the same slot is open and its panel is really active; otherwise it opens. With
// slot 1 open, a tap on slot 2 refills the panel and pops it in again without closing it first,
// and a second tap on slot 2 shrinks it away.
void InLevel_UIEventHandler::ToggleGoalInfoPanel(int index) {
    if (index == OpenSlot() && InfoPanel()->IsActive()) {
        OpenSlot() = kNoSlot;
        ShrinkInfoPanelAway();
        return;
    }
    OpenSlot() = index;
    // Filling the panel also closes it, so the pop-in has to come after.
    GoalManager::SetGoalInfoPanelTextAndState(index);
    PopInfoPanelOpen();
    if (const auto& toWin = hud::MainPanel()->ToWinPanel) // one card at a time
        toWin->Hide();
}

// The check keeps a repeated call from closing the panel, as a bare toggle would.
void InLevel_UIEventHandler::ShowGoalInfoPanel(int index) {
    if (index != OpenSlot())
        ToggleGoalInfoPanel(index);
}

// Closes at once, without the shrink that the toggle plays.
void InLevel_UIEventHandler::HideGoalInfoPanel() {
    InfoPanel()->SetActive(false);
    OpenSlot() = kNoSlot;
}

void InLevel_UIEventHandler::GoalInfoPanelClicked() {
    if (OpenSlot() != kNoSlot)
        HideGoalInfoPanel();
}

// Makes room by toggling the slot that is already open, which shrinks its visible panel away. With
// no slot open it does nothing.
void InLevel_UIEventHandler::ShowToWinInfoPanel() {
    if (OpenSlot() != kNoSlot)
        ToggleGoalInfoPanel(OpenSlot());
}

// Moves on only from a completed goal; with an unfinished one or none it merely closes the panel.
// OpenSlot() must still hold the slot on entry, and it is cleared only at the end.
void InLevel_UIEventHandler::OnNextQuestClick() {
    if (const Shared<Goal> goal = OpenGoal(); goal && goal->m_completed) {
        AudioManager::Instance()->Play(AudioManager::SFX_ShortCelebration_1);
        const Shared<LevelData> level = Game::CurrentLevelData();
        // The chains put their next goals into the active set first, and only then are the active
        // goals refreshed and the buttons drawn from them. In another order the buttons would show
        // the goals just left behind.
        level->TryUpdateActiveGoalSetIfChainsExist();
        GoalManager::RefreshActiveGoals();
        // All slots are redrawn and not just the tapped one, for the update works on the whole
        // active set.
        for (int slot = 0; slot < engine::CountOf(level->ActiveStarGoals); ++slot)
            GoalManager::SetGoalButtonState(slot, level->ActiveStarGoals.at(slot));
        if (Game::InAnEventArea())
            GoalManager::HomeLoaded_RefreshHaveObjectGoals();
    }
    HideGoalInfoPanel();
}

// Needs an open slot with a goal in it, and does nothing in a home area.
void InLevel_UIEventHandler::AdSkipGoal() {
    if (const Shared<Goal> goal = OpenGoal(); goal && !Game::InAHomeArea())
        goal->Skip();
}

// --- Feedback and rewards ---

bool InLevel_UIEventHandler::SupportsGoal(int goalUIIndex) const {
    // The number of empty buttons sets the range: with three of them 0 to 2 pass, while -1 and 3
    // are refused. Both callers check this before starting a routine, since the feedback later
    // indexes the slot's widgets with at().
    return goalUIIndex >= 0 && goalUIIndex < engine::CountOf(Slots().GoalButtons_Empty);
}

void InLevel_UIEventHandler::GoalProgressedButNotComplete(int uiIndex, bool playProgressFeedback, Shared<Goal> goal) {
    if (goal && playProgressFeedback && SupportsGoal(uiIndex))
        StartRoutine(ReportProgress(uiIndex, std::move(goal)));
}

// The wait comes before PlayFeedback, which may hold the popup back further while a panel is in
// the way.
Routine InLevel_UIEventHandler::ReportProgress(int uiIndex, Shared<Goal> goal) {
    co_await WaitSeconds(kFeedbackDelay);
    PlayFeedback(uiIndex, goal, AudioManager::SFX_QuestProgressed);
}

// Starts two independent routines, so the celebration does not hold up the recount. With a delay
// of 1 the celebration begins after 1 second and the stars are recounted after 2.
void InLevel_UIEventHandler::CompleteGoal(int uiIndex, Shared<Goal> goal, float delay) {
    if (!goal || !SupportsGoal(uiIndex))
        return;
    StartRoutine(CelebrateAndReward(uiIndex, goal, delay));
    StartRoutine(RecountStars(2 * delay));
    PlatformSdk::Instance().LogUnlockedAchievementEvent(goal->LocalID);
}

// The reward is entered in m_owedRewards before the first wait, so StoreOwedRewards can still hand
// it out if the level is left meanwhile. Whichever of the two takes the goal off that list gives
// the reward: when the erase below finds nothing, it has been dealt with already and the routine
// ends without giving it twice.
Routine InLevel_UIEventHandler::CelebrateAndReward(int uiIndex, Shared<Goal> goal, float delay) {
    const Shared<Level> level = Game::Instance()->CurrentLevel;
    const bool atHome = Game::InAHomeArea();
    // At home a reward exists only if the level data names a prefab for it. Elsewhere only event
    // areas give one, so in an ordinary level the goal is celebrated and nothing is owed.
    const bool hasReward = atHome ? !level->Data->GoalRewardPrefab().empty() : Game::InAnEventArea();
    if (hasReward)
        m_owedRewards.push_back(goal);
    if (atHome && hasReward)
        goal->ReadRewardAhead();

    co_await WaitSeconds(delay);
    // A level that has been completed by now gets no slot feedback, but the reward below is still
    // handled.
    if (level->State() != LevelStateID::Complete) {
        // The player may have moved the slot on to its next goal already.
        if (engine::Contains(level->Data->ActiveStarGoals, goal)) {
            hud::Show(Slots().GoalButtons_Full.at(uiIndex), true);
            hud::WriteTerm(Slots().t_ItemNum.at(uiIndex), "Script/Daily_Quest_Complete");
            hud::Show(Slots().icons.at(uiIndex), false);
        }
        PlayFeedback(uiIndex, goal, AudioManager::SFX_QuestComplete);
    }

    if (atHome && hasReward)
        co_await WaitSeconds(kFeedbackDelay);
    // Nothing is kept of a board that is being left, so the reward then stays owed.
    if (!Game::IsLevelUp() || std::erase(m_owedRewards, goal) == 0)
        co_return;
    // At home the drop waits another 1.5 seconds after the feedback is requested: with a delay of
    // 1 it comes about 2.5 seconds after completion. In an event area the pack is given without
    // that second wait.
    if (atHome)
        goal->DropReward();
    else
        RewardPackSystem::Instance().GiveReward(goal->RewardPackItems(), true);
}

void InLevel_UIEventHandler::StoreOwedRewards() {
    // All goals' rewards are sorted at once, for the sorting starts its list of currencies afresh.
    RewardPackSystem::Rewards owed, currencies;
    // The exchange empties m_owedRewards before anything is given, so a CelebrateAndReward still
    // waiting finds its goal gone, and a second call has nothing left to store.
    for (const Shared<Goal>& goal : std::exchange(m_owedRewards, {}))
        std::ranges::copy(goal->RewardPackItems(), std::back_inserter(owed));
    RewardPackSystem::Instance().AddRewardPackItem(owed, currencies);
    if (!currencies.empty())
        RewardPackSystem::Instance().GiveReward(currencies, false);
}

// The area is checked after the wait, since the player may have left home in the meantime. The
// recount itself gives way to open panels as the feedback does.
Routine InLevel_UIEventHandler::RecountStars(float delay) {
    co_await WaitSeconds(delay);
    if (Game::InAHomeArea())
        UISystem::Instance().TryShowTipActionWithoutUI(false, LevelDataManager::ReTallyNumStarsEarned);
}

void InLevel_UIEventHandler::StarTallyTapped() {
    // A goal met a moment ago is counted already on the HUD, while the total waits for its recount; the dialog
    // would then say one star less than the counter beside it.
    if (Game::InAHomeArea())
        LevelDataManager::ReTallyNumStarsEarned();
    // The totals are read into the wording here, so the recount above has to come first.
    Wording body = Wording::Format("Script/Dialog_LevelStarsEarned_Body", LevelDataManager::TotalStarsEarned(),
                                   LevelDataManager::TotalStarsPossible());
    const auto dialog = ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        Wording::Term("Script/Dialog_LevelStarsEarned_Title"), std::move(body), Wording::Term("Script/Button_Okay"),
        true, MatchObjectDefinition::GetDefinition(AppResourceConstant::AssetTemplate_Tutorial_GoalStar), true, {});
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_ElvesBook1WithObject>(dialog));
}

// Shows the showcase once: at 64 stars nothing happens, at 65 or more it appears unless the stored
// flag is set. The flag is written right after showing, which also keeps the analytics event to
// that one time.
void InLevel_UIEventHandler::CheckToShowLegendaryShowcase() {
    const auto store = QzServices::GetDB();
    if (LevelDataManager::TotalStarsEarned() < kStarsForShowcase || store->GetBool(kShowcaseShownKey))
        return;
    hud::Show(CommonUISystem::Instance()->LegendaryItemsShowcase, true);
    store->SetItem(kShowcaseShownKey, true, true);
    QzAnalyticsHelper::SendZenShowcaseEvent();
}

// --- Fog ---

void InLevel_UIEventHandler::TryShowFogGoalInfoPanel(const Ref<Component_FogArea>& fogArea) {
    // An area without a goal opens nothing. The lambda holds its own reference to the goal, so the
    // wording can still ask it for its text after this call has returned.
    if (const Shared<Goal> goal = fogArea->m_fogGoal)
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_GoalFogInfo>(
            goal->m_countLabelText, Wording::Made([goal] { return goal->Text(); })));
}

void InLevel_UIEventHandler::ShowPremiumLand2TimedOffer(bool isGoalComplete) {
    TryShowPremiumLandFogGoalInfoPanel(isGoalComplete, "premium_land_2");
}

void InLevel_UIEventHandler::CompletePremiumLandPurchase() {
    UnfogPremiumLand(&FogMap::GetPremiumFogArea);
}

void InLevel_UIEventHandler::CompletePremiumLandPurchase2() {
    UnfogPremiumLand(&FogMap::GetPremiumFogArea2);
}

void InLevel_UIEventHandler::CompletePremiumLandPurchase3() {
    UnfogPremiumLand(&FogMap::GetPremiumFogArea3);
}

void InLevel_UIEventHandler::CompletePremiumLandPurchase4() {
    UnfogPremiumLand(&FogMap::GetPremiumFogArea4);
}

void InLevel_UIEventHandler::CompletePremiumLandPurchase5() {
    UnfogPremiumLand(&FogMap::GetPremiumFogArea5);
}
