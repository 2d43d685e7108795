// The points events: where each stands.

#include "engine/values/json.h"
#include "events/points/activity_system_find_treasure.h"
#include "events/points/activity_system_grape_harvest.h"
#include "events/points/activity_system_mushroom.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using engine::Json;

// Reports where three points events stand, as one JSON object that a script can read. Describe
// turns a single event into its record, and the state registered below calls it for each of the
// three singletons on every read, so nothing is cached here and the answer is that of the moment.
Json Describe(PointsActivity& event) {
    int tier = 0, inside = 0, span = 0;
    // The call fills all three numbers, but only the tier goes into the record.
    event.GetCurrentProgress(tier, inside, span);
    Json free = Json::Array(), gold = Json::Array();
    // Index i is the same level on both tracks, so free_taken[2] and gold_taken[2] belong
    // together. Both arrays must hold at least TotalLevel entries.
    for (int i = 0; i < PointsActivity::TotalLevel; ++i) {
        free.Add(Json(static_cast<bool>(event.FreeCollectedArray.at(i))));
        gold.Add(Json(static_cast<bool>(event.GoldPassCollectedArray.at(i))));
    }
    return Json::Object({{"state", EnumName(event.ActivityState_)},
                         {"run", event.currentEventNameID},
                         {"points", event.CurrentPoints},
                         {"tier", tier},
                         {"pass", event.BuyGoldPass},
                         {"free_taken", free},
                         {"gold_taken", gold}});
}

const State kPoints("points",
                    "The harvest (grape), treasure (merge5) and mushroom events: state, run, points, tier, "
                    "pass and the rewards taken",
                    [] {
                        return Json::Object({{"grape", Describe(ActivitySystem_GrapeHarvest::Instance())},
                                             {"merge5", Describe(ActivitySystem_FindTreasure::Instance())},
                                             {"mushroom", Describe(ActivitySystem_Mushroom::Instance())}});
                    });

} // namespace
} // namespace playtest
