/*
 * Fills the HUD's goal slots from the current level's star goals and hides the rest, or hides them
 * all while the slots are not open yet. A slot and its goal share one index, which VerifyGoalIndex
 * checks against both lists before a single slot is filled or its panel written. At home, a refill
 * also completes the goals whose count has reached its target.
 */
#include "game/game.h"
#include "game/levels/level_data.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_manager.h"
#include "progress/goals/goal_widgets.h"
#include "ui/widgets/bouncing_arrow.h"

namespace {

// A new player sees no goals at home until the third fog can be lifted.
bool SlotsAreOpen() {
    if (!Game::InAHomeArea())
        return true;
    const Shared<Goal> gate = Game::CurrentLevelData()->FogGoals[FogGroupID::C];
    // A home without this goal counts as open.
    return !gate || gate->m_completed;
}

void CompleteReachedGoals() {
    const GoalManager::Goals goals = GoalManager::StarGoals();
    for (int slot = 0; GoalManager::VerifyGoalIndex(slot) && slot < engine::CountOf(goals); ++slot) {
        // A goal at 5 of 5 is completed here, and one at 4 of 5 is left alone.
        if (goals[slot]->TimesDoneSoFar >= goals[slot]->TimesToComplete)
            goals[slot]->TryComplete();
    }
}

} // namespace

bool GoalManager::VerifyGoalIndex(int index) {
    const Ref<UI_GoalContainer> slots = UI_GoalContainer::Current();
    return slots && index >= 0 && index < slots->SlotCount() && index < engine::CountOf(StarGoals());
}

void GoalManager::SetLevelGoalsTextAndState(const Goals& goals, const std::string& /*levelIDRequestedBy*/) {
    const Ref<UI_GoalContainer> slots = UI_GoalContainer::Current();
    if (!slots)
        return;
    const bool open = SlotsAreOpen();
    slots->goalBg->SetEnabled(open);
    for (int slot = 0; slot < slots->SlotCount(); ++slot) {
        if (open && slot < engine::CountOf(goals))
            SetGoalButtonState(slot, goals[slot]);
        else
            slots->HideSlot(slot);
    }
    if (open && Game::InAHomeArea())
        CompleteReachedGoals();
}

void GoalManager::SetGoalButtonState(int index, const Shared<Goal>& goal) {
    if (VerifyGoalIndex(index))
        UI_GoalContainer::Current()->FillSlot(index, *goal);
}

void GoalManager::SetGoalInfoPanelTextAndState(int index) {
    // Comes before the index check, so the arrow goes away even for an empty slot.
    BouncingArrow::Disable(HelpArrowTypeID::QuestStar);
    if (!VerifyGoalIndex(index))
        return;
    const Shared<Goal> goal = StarGoals()[index];
    const Ref<UI_GoalContainer> slots = UI_GoalContainer::Current();
    goal->EverViewed = true;
    // EverViewed only affects the next FillSlot, so the label on screen is taken down here.
    slots->GoalStarNewLabels.at(index)->SetActive(false);
    slots->goalInfoPanel->Fill(index, *goal);
}
