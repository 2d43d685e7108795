#pragma once

#include "data/definitions/category_id.h"
#include "engine/prelude.h"
#include "garden/board/fog_group_id.h"
#include "platform/common/reward_pack.h"
#include "progress/goals/game_action_type_id.h"
#include "progress/goals/goal_chain_id.h"

#include <optional>
#include <string>
#include <vector>

class Component_FogArea;
class DrawnObject;
class ExcelRow;
class RewardPackItem;
class SaveData_Goal;

// One row of a goal sheet and the player's progress on it. A star goal is shown in a slot of the HUD; a fog goal
// stands on the sign of its fog.
class Goal : public engine::SharedObject {
public:
    Goal() = default;
    explicit Goal(const ExcelRow& row);

    // --- What it asks for ---

    std::string Text() const { return Substituted(m_locKey_text); }
    std::string HelpText() const { return Substituted(m_locKey_helpText); }
    const std::string& CountLabelText() const { return m_countLabelText; }
    std::string ToString() const;
    bool HasIcon() const { return !IconPrefabName.empty(); }
    bool CanPayToSkip() const { return SkipCostGems > 0; }
    bool IsFogGoal() const { return FogGroup != FogGroupID::NONE; }
    Ref<Component_FogArea> FogArea() const;
    // Its slot in the HUD; 0 when it has none.
    int UIIndex() const;

    // The two tests by which an action's object counts for a goal or a task.
    static bool PassesNameTest(const std::string& prefabName, const Ref<DrawnObject>& target);
    static bool PassesCategoryTest(CategoryID category, const Ref<DrawnObject>& target);
    // A goal's or task's term with the object's name, plural and level and the count filled in.
    static std::string FillGoalText(const std::string& key, const std::string& prefabName, CategoryID category,
                                    int count);

    // --- Progress ---

    bool Complete() const { return m_completed; }
    void SatisfyOnce();
    // May lower the progress, but never takes a completion back.
    void SetSatisfactionCount(int count);
    // A star goal waits for the slots to be on screen.
    void TryComplete();
    // Completes an open goal as though it had been reached.
    void Skip();
    // Without any display or reward.
    void ForceComplete() { m_completed = true; }
    void Reset();
    void UpdateCountText();
    void CompleteGoalInUI(float delay);

    void Debug_ForceComplete() { ForceComplete(); }
    void Debug_TryCompleteGoalInUI();

    // --- Its reward ---

    bool HasOverrideStar() const;
    // The sheet's rewards, or else a fallen star.
    RewardPackContainer GetReward() const;
    std::string GetNormalRewardPrefab() const;
    // The same rewards, for the goal's own level.
    std::vector<RewardPackItem> RewardPackItems() const;
    void SetRewardV2(RewardPackContainer container) { rewards = std::move(container); }
    // Lets the first reward fall onto the board.
    Task<> DropReward();
    // Starts reading the pictures of that reward, which falls seconds after the goal is celebrated, where the frame
    // that dropped it read them.
    void ReadRewardAhead() const;

    Shared<SaveData_Goal> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_Goal>& data);

    std::string LevelID;
    std::string LocalID; // unique within its level
    GameActionTypeID GoalType = GameActionTypeID::None;
    GoalChainID ChainID = GoalChainID::NONE;
    int ChainQuestNumber = 0; // its place in the chain, from 1
    FogGroupID FogGroup = FogGroupID::NONE;
    std::string PrefabName;
    CategoryID TargetCategory = CategoryID::NONE;
    int TimesToComplete = 1;
    int SkipCostGems = -1;
    int OverrideStarRewardIndex = -1;
    std::optional<RewardPackContainer> rewards;
    std::string IconPrefabName;
    std::string m_locKey_text;
    std::string m_locKey_helpText;

    int TimesDoneSoFar = 0; // may run past the target
    bool m_completed = false;
    bool EverViewed = false;
    std::string m_countLabelText;

private:
    static constexpr float kCompletionDelay = 1.5f;

    std::string Substituted(const std::string& key) const;
    void TryComplete_StarGoal();
    void TryComplete_FogGoal();
    void TellHomeStar();
};
