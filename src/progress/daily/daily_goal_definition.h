#pragma once

#include "data/definitions/category_id.h"
#include "engine/prelude.h"
#include "engine/values/ordered_map.h"
#include "progress/goals/game_action_type_id.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class DailyGoals;
class RewardItem;

enum class DailyGoalGroupID { None, Easy, Normal, Permanent, Hard };

// One kind of daily goal: what counts, how often, and what it pays. The kinds come from the table "Goals_Daily", or
// from remote configuration when both of its texts are set and usable.
class DailyGoalDefinition {
public:
    static constexpr auto k_DataResourceFileNames = "Goals_Daily";

    // --- The table ---

    static void LoadDailyGoalsConfig();
    static bool TryGetDefinition(const std::string& id, Shared<DailyGoalDefinition>& definition);

    // --- Drawing a day's goals ---

    static std::vector<Shared<DailyGoals>> SelectTodayGoals();
    // Up to `num` different kinds, drawn at random from `ids`.
    static std::vector<Shared<DailyGoalDefinition>> SelectList(std::vector<std::string> ids, int num);

    // The remote texts "daily_goals" (the kinds) and "daily_goals_override" (how many of each group to draw, and
    // changed counts and rewards).
    static bool ParseRemoteConfig_DailyGoals(std::string_view json);
    static bool ParseRemoteConfig_DailyGoals_Override(std::string_view json);
    // Succeeds only when every group gave as many goals as it was asked for.
    static bool SelectRemoteConfigList(std::vector<Shared<DailyGoals>>& goals);

    std::string GoalID;
    GameActionTypeID ObjectiveType = GameActionTypeID::None;
    std::string ObjectTargetPrefabName;
    CategoryID ObjectTargetCategory = CategoryID::NONE;
    int Count = 0;
    Shared<RewardItem> Reward1; // may be null
    std::string KeyDec;         // the term that describes it
    std::string IconPrefab;
    DailyGoalGroupID Group = DailyGoalGroupID::None;

    static inline engine::OrderedMap<std::string, Shared<DailyGoalDefinition>> DailyGoals;
    static inline engine::OrderedMap<DailyGoalGroupID, std::vector<std::string>> DailyGroups;
    // How many remote goals to draw from the groups Easy, Normal and Permanent.
    static inline std::array<int, 3> DifficultCount{};
    static inline engine::OrderedMap<DailyGoalGroupID, std::vector<Shared<DailyGoalDefinition>>> remoteConfigDailyGoals;
};
