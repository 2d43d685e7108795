/*
 * Turns events of play into progress on the current level's goals. An event picks the goals of its
 * action type that are not completed, and either steps them by one with SatisfyOnce or writes a
 * fresh total with SetSatisfactionCount. ProgressAllowed guards most of these paths, but not all:
 * the shared helpers GenericSatisfyOnce_GoalChecker and HaveHealedLandTotal leave that check to
 * their callers. Several events also raise a fact for other listeners, even when no goal was
 * allowed to count.
 */
#include "data/definitions/match_object_definition.h"
#include "game/facts/garden_facts.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "garden/board/board.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_manager.h"
#include "progress/tips/tome_tip.h"

namespace {

using Action = GameActionTypeID;

// Builds a separate list, so a goal that completes while a caller loops over the result does not
// disturb the loop.
GoalManager::Goals OpenGoals(const GoalManager::Goals& goals, Action type) {
    GoalManager::Goals open;
    std::ranges::copy_if(goals, std::back_inserter(open),
                         [type](const Shared<Goal>& goal) { return goal->GoalType == type && !goal->m_completed; });
    return open;
}

void StepIfAllowed(Action type) {
    if (GoalManager::ProgressAllowed())
        GoalManager::GenericSatisfyOnce_GoalChecker(GoalManager::StarGoals(), type);
}

bool AsksForPower(Action type) {
    static constexpr std::array kTypes{Action::DragonPower,  Action::PremiumLand,  Action::PremiumLand2,
                                       Action::PremiumLand3, Action::PremiumLand4, Action::PremiumLand5};
    return std::ranges::find(kTypes, type) != kTypes.end();
}

// Of five objects, one dead and one in fog, this gives 4 with countFogged and 3 without it. Null
// entries, icons and keyholes are left out either way.
int CountOwned(const DrawnObjects& objects, bool countFogged) {
    return static_cast<int>(std::ranges::count_if(objects, [countFogged](const Ref<DrawnObject>& object) {
        return object && !object->Dead() && !object->IsIcon && object->State() != MatchStateID::Keyhole &&
               (countFogged || !object->InFog());
    }));
}

// A failure in a side system must not stop the board code that reported the action.
void Survive(const char* what, const std::function<void()>& work) {
    // Only exceptions derived from std::exception are caught; others still reach the caller.
    try {
        work();
    } catch (const std::exception& error) {
        Log::Warning("Goals: {} failed: {}", what, error.what());
    }
}

} // namespace

bool GoalManager::ProgressAllowed() {
    const Shared<Level> level = Game::Instance() ? Game::Instance()->CurrentLevel : nullptr;
    // The level's own permission is asked only in the InLevel state; in other states the lock
    // alone decides.
    if (!level || (Game::GameState == GameStateID::InLevel && !level->AllowGoalProgress()))
        return false;
    // The lock is a counter, so pauses can nest: two disables bring it from 0 to -2, and counting
    // resumes only after two enables.
    return s_progressAllowedLock >= 0;
}

// The lock does not move in the loading scene, here or in EnableGoalProgression. Both calls of a
// pair must therefore fall on the same side of that scene, or the counter stays shifted.
void GoalManager::DisableGoalProgression() {
    if (!Game::Instance()->isInLoadingScene())
        --s_progressAllowedLock;
}

void GoalManager::EnableGoalProgression() {
    if (Game::Instance()->isInLoadingScene())
        return;
    ++s_progressAllowedLock;
    // Points may have changed during the pause, and the score is a total, so one refresh catches
    // up. If the lock is still negative, ScoreUpdated returns without effect.
    ScoreUpdated();
}

void GoalManager::PrefabBasedGoalAction(Action type, const Ref<DrawnObject>& target) {
    PrefabBasedGoalAction(StarGoals(), type, target);
}

void GoalManager::PrefabBasedGoalAction(const Goals& goals, Action type, const Ref<DrawnObject>& target) {
    if (!ProgressAllowed())
        return;
    for (const Shared<Goal>& goal : OpenGoals(goals, type)) {
        if (Goal::PassesNameTest(goal->PrefabName, target))
            goal->SatisfyOnce();
    }
}

void GoalManager::CategoryBasedGoalAction(Action type, const Ref<DrawnObject>& target) {
    CategoryBasedGoalAction(StarGoals(), type, target);
}

void GoalManager::CategoryBasedGoalAction(const Goals& goals, Action type, const Ref<DrawnObject>& target) {
    if (!ProgressAllowed())
        return;
    for (const Shared<Goal>& goal : OpenGoals(goals, type)) {
        if (Goal::PassesCategoryTest(goal->TargetCategory, target))
            goal->SatisfyOnce();
    }
}

void GoalManager::GenericSatisfyOnce_GoalChecker(const Goals& goals, Action type) {
    for (const Shared<Goal>& goal : OpenGoals(goals, type))
        goal->SatisfyOnce();
}

void GoalManager::HaveHealedLandTotal(const Goals& goals) {
    const Ref<Board> board = Board::Instance();
    if (!board)
        return;
    // Writes the number of living cells as a total, so repeated calls do not add up.
    for (const Shared<Goal>& goal : OpenGoals(goals, Action::HaveHealedLand))
        goal->SetSatisfactionCount(engine::CountOf(board->LivingCells));
    // With nothing left to heal, these could never be reached.
    for (const Action type : {Action::HealLandCell, Action::HealAllLand}) {
        for (const Shared<Goal>& goal : OpenGoals(goals, type)) {
            if (board->IsAllLandHealed_ExcludingFoggedPremium())
                goal->Skip();
        }
    }
}

void GoalManager::HealLandCell() {
    if (ProgressAllowed()) {
        GenericSatisfyOnce_GoalChecker(StarGoals(), Action::HealLandCell);
        // Runs after the step above, because it may skip the HealLandCell goals that are still
        // open once no land is left; the last cell has to count first.
        HaveHealedLandTotal(StarGoals());
    }
    // Those who hear it are one chain: the first to fail ends it, quietly.
    Survive("reporting a healed cell", [] { facts::OnCellHealed.RaiseUntilThrow({}); });
}

void GoalManager::AllLandHealed() {
    const Shared<Level> level = Game::Instance() ? Game::Instance()->CurrentLevel : nullptr;
    // Outside of play the listeners are not told either.
    if (!level || level->State() != LevelStateID::Playing)
        return;
    StepIfAllowed(Action::HealAllLand);
    facts::OnAllLandHealed.Raise({});
}

void GoalManager::MatchOnDeadLand(const Ref<DrawnObject>& obj) {
    StepIfAllowed(Action::HealDeadLandWithMatch);
    PrefabBasedGoalAction(Action::MatchOnDeadLand, obj);
    CategoryBasedGoalAction(Action::MatchOnDeadLand, obj);
    // Raised whether or not progress is allowed, since the checks above guard only the goals.
    facts::OnMatchedOnDeadLand.Raise({obj});
}

void GoalManager::RodevorKilled() {
    StepIfAllowed(Action::KillRodevors);
    facts::OnRodevorKilled.Raise({});
}

// Does not ask ProgressAllowed, so energy counts even while the lock is held.
// SideJobFogKeySpendOne does the same.
void GoalManager::SpendWeekendEnergyOne() {
    Survive("counting energy", [] { GenericSatisfyOnce_GoalChecker(StarGoals(), Action::Consumestamina); });
}

void GoalManager::SideJobFogKeySpendOne() {
    Survive("counting a fog key", [] { GenericSatisfyOnce_GoalChecker(StarGoals(), Action::SideJobFogKeySpend); });
}

void GoalManager::FinishMatch3LevelOnce() {
    StepIfAllowed(Action::Puzzle);
}

void GoalManager::ScoreUpdated() {
    if (!ProgressAllowed())
        return;
    // ProgressAllowed has already made sure that there is a current level to read the points from.
    for (const Shared<Goal>& goal : OpenGoals(StarGoals(), Action::Score))
        goal->SetSatisfactionCount(Game::Instance()->CurrentLevel->Points);
}

// Works on the fog goals without asking ProgressAllowed, and passes the total to completed ones
// too, as it does not go through OpenGoals.
void GoalManager::DragonPowerChanged() {
    for (const Shared<Goal>& goal : FogGoals()) {
        if (AsksForPower(goal->GoalType))
            goal->SetSatisfactionCount(DrawnObject::TotalDragonPower);
    }
}

// Recounts everything owned instead of adding one, so reporting the same object twice gives the
// same number. Objects in fog are included.
void GoalManager::HaveObjects(const Ref<DrawnObject>& obj) {
    if (!ProgressAllowed())
        return;
    Survive("counting objects", [&obj] {
        for (const Shared<Goal>& goal : OpenGoals(StarGoals(), Action::Have)) {
            if (Goal::PassesNameTest(goal->PrefabName, obj))
                goal->SetSatisfactionCount(CountOwned(DrawnObject::DrawnObjectLists[obj->Definition], true));
        }
        // The open goals are gathered again, so one that the name pass has just completed is not
        // counted a second time by category.
        for (const Shared<Goal>& goal : OpenGoals(StarGoals(), Action::Have)) {
            const DrawnObjects* objects = DrawnObject::CategoryObjects.Find(goal->TargetCategory);
            if (objects && goal->TargetCategory != CategoryID::NONE && obj->HasCategory(goal->TargetCategory))
                goal->SetSatisfactionCount(CountOwned(*objects, true));
        }
    });
}

// No single object is reported here, so each open goal is counted from its own list: by category
// if it has one, otherwise by prefab name. Unlike HaveObjects, it leaves out objects in fog.
void GoalManager::HomeLoaded_RefreshHaveObjectGoals() {
    for (const Shared<Goal>& goal : OpenGoals(StarGoals(), Action::Have)) {
        const DrawnObjects* objects = goal->TargetCategory != CategoryID::NONE
                                          ? DrawnObject::CategoryObjects.Find(goal->TargetCategory)
                                          : DrawnObject::GetDefObject(goal->PrefabName);
        if (objects)
            goal->SetSatisfactionCount(CountOwned(*objects, false));
    }
}

void GoalManager::CheckForLevelCompletion(const std::vector<Ref<DrawnObject>>& completionObjects) {
    if (!ProgressAllowed())
        return;
    const auto living = std::ranges::count_if(completionObjects,
                                              [](const Ref<DrawnObject>& object) { return object && !object->Dead(); });
    // With an amount of 3, two living objects and a dead one are not enough. An amount of 0 is met
    // even by an empty list.
    if (living < Game::CurrentLevelData()->LevelCompletion_PrefabAmount)
        return;
    Game::Instance()->LevelCompleted();
    TomeTip::HideShowingTmomTip();
}
