/*
 * Builds a goal from its sheet row, counts its progress and carries out its completion. Progress
 * comes in through SatisfyOnce or SetSatisfactionCount, which update the label and pass on to
 * TryComplete; from there a fog goal reports to its fog area and a star goal to its HUD slot.
 * m_completed is the latch that keeps a goal from completing twice, and it is set before anyone is
 * told. The slot is not stored but looked up each time among the current level's star goals.
 * Saving covers only the progress, while everything else is read from the sheet.
 */
#include "progress/goals/goal.h"

#include "camp/alarm_clocks/qz_alarm_clock_manager.h"
#include "core/formats/excel_cell.h"
#include "data/definitions/match_object_definition.h"
#include "game/facts/play_facts.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/fog/fog_map.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/goal_manager.h"
#include "progress/goals/goal_widgets.h"
#include "services/save/level_records.h"
#include "settings/text/script_localization.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/ui_panel_main_panel.h"

namespace {

// Reads up to two rewards from the numbered columns. A number without a name is skipped, and a
// count that does not parse becomes 1. With no name at all the result is nullopt and not an empty
// container, so the caller can tell that the sheet gives no reward.
std::optional<RewardPackContainer> ReadRewards(const ExcelRow& row) {
    std::optional<RewardPackContainer> rewards;
    for (const std::string number : {"1", "2"}) {
        const ExcelCell& name = row["Rewards" + number];
        if (!name.HasValue())
            continue;
        if (!rewards)
            rewards.emplace();
        const int count = engine::TryParseInt(row["Num" + number].String()).value_or(1);
        rewards->AddReward({name.String(), count, "", row["Target" + number].String()});
    }
    return rewards;
}

} // namespace

// A count below 1 is raised to 1, as a target of 0 would be met before anything was done. The star
// index is counted from 1 in the sheet and from 0 here, so a 0 becomes -1, the value for no
// override. The label reads TimesToComplete, which must therefore stay declared ahead of it in the
// class.
Goal::Goal(const ExcelRow& row)
    : LevelID(row["Level ID"].String()),
      LocalID(row["Goal ID"].String()),
      GoalType(row["Objective Type"].Enum<GameActionTypeID>()),
      ChainID(row.HasColumn("Chain") ? row["Chain"].Enum<GoalChainID>() : GoalChainID::NONE),
      FogGroup(row["Fog Group"].Enum<FogGroupID>()),
      PrefabName(row["Object Target Prefab Name"].String()),
      TargetCategory(row["Object Target Category"].Enum<CategoryID>()),
      TimesToComplete(std::max(1, row["Count"].Int32())),
      SkipCostGems(row["Skip Cost"].Int32()),
      OverrideStarRewardIndex(row["Override Star Index"].Int32() - 1),
      rewards(ReadRewards(row)),
      IconPrefabName(row["Icon Prefab"].String()),
      m_locKey_text(row["Key - Text"].String()),
      m_locKey_helpText(row["Key - Help"].String()),
      m_countLabelText(fmt::format("0 / {}", TimesToComplete)) {}

std::string Goal::Substituted(const std::string& key) const {
    return FillGoalText(key, PrefabName, TargetCategory, TimesToComplete);
}

// A known prefab name takes precedence over the category. A category has no single object to name,
// so the chain name of its first object serves for both singular and plural. If neither is found,
// the name marks stay in the text, while the count is still filled in.
std::string Goal::FillGoalText(const std::string& key, const std::string& prefabName, CategoryID category, int count) {
    using Script = ScriptLocalization::Script;
    if (key.empty())
        return {};
    std::string text = ScriptLocalization::Get(key);
    const auto fill = [&text](std::string_view mark, const std::string& value) {
        text = engine::Replace(text, mark, value);
    };
    const auto& group = MatchObjectDefinition::CategoryObjects[EnumName(category)];
    if (const auto definition = MatchObjectDefinition::GetDefinition(prefabName)) {
        fill("{NAME}", definition->Name());
        fill("{PLURAL}", definition->NamePlural());
        // An object that does not show its level gets "?" in place of the number.
        const std::string level = definition->HasVisibleLevel() ? std::to_string(definition->VisibleLevel) : "?";
        fill("{Lvl}", Script::ObjectLevelLabel() + " " + level);
    } else if (category != CategoryID::NONE && !group.empty()) {
        fill("{NAME}", group.front()->ChainName());
        fill("{PLURAL}", group.front()->ChainName());
    }
    fill("{#}", std::to_string(count));
    fill("{DNW}", Script::Goal_DoesNotWork());
    return text;
}

std::string Goal::ToString() const {
    return fmt::format("Quest: Type={0} > {1} on level {2}", EnumName(GoalType), Text(), LevelID);
}

// Null for a star goal, and also for a fog goal while there is no board or no fog map, so callers
// must test it.
Ref<Component_FogArea> Goal::FogArea() const {
    const Ref<Board> board = IsFogGoal() ? Board::Instance() : nullptr;
    return board && board->m_fogMap ? board->m_fogMap->FogAreas[FogGroup] : nullptr;
}

int Goal::UIIndex() const {
    const GoalManager::Goals goals = GoalManager::StarGoals();
    const auto slot = std::ranges::find_if(goals, [this](const Shared<Goal>& goal) { return &*goal == this; });
    return slot == goals.end() ? 0 : static_cast<int>(slot - goals.begin());
}

bool Goal::PassesNameTest(const std::string& prefabName, const Ref<DrawnObject>& target) {
    return target && target->Definition && target->Definition->PrefabName == prefabName;
}

// ANY accepts an action even without an object. NONE matches nothing, so a goal without a category
// cannot be met this way.
bool Goal::PassesCategoryTest(CategoryID category, const Ref<DrawnObject>& target) {
    if (category == CategoryID::ANY)
        return true;
    return category != CategoryID::NONE && target && target->HasCategory(category);
}

// The count goes on past the target, but the label stops there: with a target of 3, the fourth
// call leaves "3 / 3" while TimesDoneSoFar is 4. TryComplete is called each time, so a star goal
// that was full while the slots were hidden gets another chance.
void Goal::SatisfyOnce() {
    if (++TimesDoneSoFar <= TimesToComplete)
        UpdateCountText();
    TryComplete();
}

void Goal::SetSatisfactionCount(int count) {
    if (count == TimesDoneSoFar)
        return;
    const bool rose = count > TimesDoneSoFar;
    // A rise is capped at the target and a fall is taken as it is: with a target of 5, going from
    // 3 to 8 gives 5, and from 5 to 2 gives 2.
    TimesDoneSoFar = rose ? std::min(count, TimesToComplete) : count;
    UpdateCountText();
    if (rose)
        TryComplete();
}

// When the slots are not showing goals, a star goal keeps its count and stays open. Nothing is
// queued, so it takes a later call to complete it.
void Goal::TryComplete() {
    if (m_completed)
        return;
    if (IsFogGoal())
        TryComplete_FogGoal();
    else if (const auto slots = UI_GoalContainer::Current(); slots && slots->ShowsGoals())
        TryComplete_StarGoal();
}

void Goal::TryComplete_FogGoal() {
    if (TimesDoneSoFar < TimesToComplete)
        return;
    m_completed = true;
    if (const auto area = FogArea())
        area->GoalComplete();
}

// Also runs for mere progress: the slot's count is redrawn first, and only a full count goes on to
// the completion.
void Goal::TryComplete_StarGoal() {
    const int slot = UIIndex();
    if (!GoalManager::VerifyGoalIndex(slot))
        return;
    const Ref<UI_GoalContainer> slots = UI_GoalContainer::Current();
    slots->GoalStarNewLabels.at(slot)->SetActive(false);
    slots->ShowCount(slot, *this);
    if (TimesDoneSoFar < TimesToComplete) {
        if (const auto hub = InLevel_UIEventHandler::Instance())
            hub->GoalProgressedButNotComplete(slot, GoalType != GameActionTypeID::Score, Share(this));
        return;
    }
    // Set ahead of the calls below, so that whatever they read already finds the goal complete.
    m_completed = true;
    CompleteGoalInUI(kCompletionDelay);
    QzAlarmClockManager::OnStarCountUpdated();
    TellHomeStar();
}

// Does not wait for the slots as TryComplete does, and celebrates without the delay. The count is
// filled up too, so the label and the save agree with the completion.
void Goal::Skip() {
    if (m_completed)
        return;
    m_completed = true;
    TimesDoneSoFar = TimesToComplete;
    UpdateCountText();
    CompleteGoalInUI(0);
    if (Game::InAHomeArea())
        QzAlarmClockManager::OnStarCountUpdated();
    TellHomeStar();
}

void Goal::TellHomeStar() {
    const Shared<LevelData> home = Game::InAHomeArea() ? Game::CurrentLevelData() : nullptr;
    if (home)
        facts::OnHomeStarEarned.Raise({home->GoalsCompleteInAllChains()});
}

void Goal::Reset() {
    m_completed = false;
    EverViewed = false;
    TimesDoneSoFar = 0;
    UpdateCountText();
}

// The fog area is looked up only in a level or at home; elsewhere, as while saves are loaded, just
// the label changes.
void Goal::UpdateCountText() {
    m_countLabelText = fmt::format("{} / {}", TimesDoneSoFar, TimesToComplete);
    if (const auto area = Game::InLevelOrHome() ? FogArea() : nullptr)
        area->UpdateCountText();
}

// Display only: it neither sets m_completed nor touches the count, which is the caller's part.
void Goal::CompleteGoalInUI(float delay) {
    const int slot = UIIndex();
    if (!GoalManager::VerifyGoalIndex(slot))
        return;
    const auto score = CommonUISystem::Instance()->mainPanel->t_ScorePoints;
    if (score && Game::InAHomeArea())
        score->SetText(std::to_string(Game::CurrentLevelData()->GoalsCompleteInAllChains()));
    if (const auto hub = InLevel_UIEventHandler::Instance())
        hub->CompleteGoal(slot, Share(this), delay);
}

void Goal::Debug_TryCompleteGoalInUI() {
    if (!engine::Contains(GoalManager::StarGoals(), Share(this)))
        return;
    CompleteGoalInUI(kCompletionDelay);
    QzAlarmClockManager::OnStarCountUpdated();
}

// LocalID is the key by which GoalManager finds the goal again on loading. The target is not
// stored, so a changed count in the sheet also applies to saved progress.
Shared<SaveData_Goal> Goal::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_Goal>();
    record->m_localID = LocalID;
    record->m_timesDoneSoFar = TimesDoneSoFar;
    record->m_completed = m_completed;
    record->m_everViewed = EverViewed;
    return record;
}

// Takes the completion over without TryComplete, so loading does not celebrate a goal again.
void Goal::InitFromSaveData(const Shared<SaveData_Goal>& data) {
    TimesDoneSoFar = data->m_timesDoneSoFar;
    m_completed = data->m_completed;
    EverViewed = data->m_everViewed;
    UpdateCountText();
}
