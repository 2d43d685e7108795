#include "events/jigsaw/activity_system_jigsaw.h"

#include "data/definitions/category_id.h"
#include "game/activity_state.h"
#include "game/facts/garden_facts.h"
#include "game/facts/play_facts.h"
#include "progress/goals/game_action_type_id.h"

namespace {

// What the player owns may now meet a task that asks to have it.
void CountOwnedObjects(const facts::ObjectsChanged& change) {
    if (change.added)
        ActivitySystem_Jigsaw::Instance().TaskCheck_RefreshHaveObjectGoals();
}

// Match-3 levels won in a row.
void CountStreak(const facts::Match3Ended& ended) {
    ActivitySystem_Jigsaw& jigsaw = ActivitySystem_Jigsaw::Instance();
    if (!RunsForThePlayer(jigsaw))
        return;
    if (ended.won)
        jigsaw.RecordJigsawTaskContinueWin();
    else
        jigsaw.ResetJigsawTaskContinueWin();
}

// A healed cell is a step of the tasks that ask for healing, and may complete those that count the living land.
void CountHealedCell(const facts::CellHealed&) {
    ActivitySystem_Jigsaw& jigsaw = ActivitySystem_Jigsaw::Instance();
    jigsaw.AddJigsawTaskAction(GameActionTypeID::HealLandCell, nullptr, "", 1, CategoryID::NONE);
    jigsaw.TaskCheck_HaveHealedLandTotal();
}

[[maybe_unused]] const bool kListens = [] {
    facts::OnObjectsChanged.Subscribe(&CountOwnedObjects);
    facts::OnMatch3Ended.Subscribe(&CountStreak);
    facts::OnCellHealed.Subscribe(facts::CellHealedStep::PuzzleTasks, &CountHealedCell);
    return true;
}();

} // namespace
