#pragma once

#include "engine/values/json.h"

#include <string>
#include <vector>

// Rows of the month's pass of the given task and count. In every month a level's free reward is as many coins as its
// number, and its gold reward as much energy.
inline std::vector<engine::Json> BattlePassRows(int levels, int count, const std::string& task = "Match",
                                                const std::string& category = "ANY") {
    std::vector<engine::Json> rows;
    for (int level = 1; level <= levels; ++level) {
        engine::Json row = engine::Json::Object({{"Level", std::to_string(level)},
                                                 {"Objective Type", task},
                                                 {"Object Target Category", category},
                                                 {"Count", std::to_string(count)},
                                                 {"Key - Text", "BattlePass/Task/MergeAny"}});
        for (int month = 1; month <= 12; ++month) {
            row.Set("FreeItem" + std::to_string(month), "Coins");
            row.Set("FreeItemCount" + std::to_string(month), std::to_string(level));
            row.Set("BattlePassItem" + std::to_string(month), "Energy");
            row.Set("BattlePassItemCount" + std::to_string(month), std::to_string(level));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
