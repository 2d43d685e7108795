#pragma once

#include "core/containers/uber_dictionary.h"
#include "data/definitions/category_id.h"
#include "engine/prelude.h"
#include "progress/goals/game_action_type_id.h"

#include <array>
#include <string>

class RewardItem;
struct TableRow;

// A level of the monthly pass: a row of "BattlePass", with its task and, for each month of the year, a free and a
// gold reward.
class BattlePassConfig {
public:
    static constexpr int LEVEL_MAX = 30;
    static constexpr int kMonths = 12;

    // Throws for a second row of the same level.
    static void LoadExcelRowData(const TableRow& row);
    // Null when there is no such level.
    static Shared<BattlePassConfig> GetData(int level) { return dataConfig[level]; }
    static inline UberDictionary<int, Shared<BattlePassConfig>> dataConfig{"BattlePass"};

    GameActionTypeID TaskType() const { return levelTaskType; }
    CategoryID TargetCategory() const { return levelTargetCategory; }
    int TimesToComplete() const { return levelTimesToComplete; }
    const std::string& LocKeyText() const { return levelTasklocKeyText; }

    int level = 0;
    // Entry m - 1 is for month m; some gold rewards are buffs.
    std::array<Shared<RewardItem>, kMonths> normalRewardMonthly;
    std::array<Shared<RewardItem>, kMonths> payRewardMonthly;
    GameActionTypeID levelTaskType = GameActionTypeID::None;
    CategoryID levelTargetCategory = CategoryID::NONE;
    int levelTimesToComplete = 0;
    std::string levelTasklocKeyText;
};
