// The month's pass: where it stands, and the buffs that it gives.

#include "engine/values/json.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/competition_season.h"
#include "garden/buffs/buff_ids.h"
#include "garden/buffs/buff_improve_manager.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using engine::Json;

// Walks the levels from 1 to the current one, both included, and asks the pass about the gold or
// the free reward of each. The result is in rising order: at level 3, with the rewards of 1 and 3
// taken, it is [1,3]. Below level 1 it is an empty array, not null, and a reward marked as taken
// above the current level is not listed.
Json Claims(const BattlePassActivity& pass, bool gold) {
    Json claimed = Json::Array();
    for (int level = 1; level <= pass.GetCurrentLevel(); ++level) {
        if (gold ? pass.GetReceivePayState(level) : pass.GetReceiveNormalState(level))
            claimed.Add(Json(level));
    }
    return claimed;
}

const State
    kPass("pass",
          "The month's pass: state, month, level reached, steps on the next, gold and premium passes, the "
          "levels whose free and gold rewards are taken, the last cards bought and the season's first day",
          [] {
              const BattlePassActivity& pass = BattlePassActivity::Instance();
              // Both lists of claims cover the same levels, 1 to "level", so they can be compared
              // directly. The season's start is given as a date alone, without its time of day.
              return Json::Object({
                  {"state", EnumName(pass.ActivityState_)},
                  {"month", pass.MonthlyIndex()},
                  {"level", pass.GetCurrentLevel()},
                  {"steps", pass.GetNextLevelDoneTimes()},
                  {"gold", pass.m_isPayGoldPass},
                  {"premium", pass.IsPayPremiumGoldPass()},
                  {"free_taken", Claims(pass, false)},
                  {"gold_taken", Claims(pass, true)},
                  {"last_free", pass.LastPayCardHasPaid_Normal},
                  {"last_gold", pass.LastPayCardHasPaid_Pay},
                  {"season", CompetitionSeason::Instance().SeasonStartTime.ConvertUtcTime().ToString("yyyy-MM-dd")},
              });
          });

const State kBuffs("buffs", "The summed value of the buffs in force, by id", [] {
    Json sums = Json::Object();
    const BuffImproveManager& buffs = BuffImproveManager::Instance();
    // The ids are walked as numbers, from 1 to Dragon_Storage_Capacity inclusive, so an id
    // numbered above that one stays out until this bound is moved. Each id gets an entry, even
    // where its sum is zero.
    for (int id = 1; id <= static_cast<int>(BuffImproveID::Dragon_Storage_Capacity); ++id)
        sums.Set(EnumName(static_cast<BuffImproveID>(id)), Json(buffs.GetBuffValue(static_cast<BuffImproveID>(id))));
    return sums;
});

} // namespace
} // namespace playtest
