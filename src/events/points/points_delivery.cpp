// The points events' rows of the purchase delivery: the gold pass of each.

#include "economy/billing/delivery_rows.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "events/points/activity_system_find_treasure.h"
#include "events/points/activity_system_grape_harvest.h"

namespace {

using delivery::Pack, delivery::Stage;

// The pack is not looked at, since the row's test has already matched it to this event. The
// callback runs to its end within this task, and co_return is what makes the function a coroutine
// that yields a Task.
Task<> BuyTreasurePass(Pack) {
    ActivitySystem_FindTreasure::Instance().BuyGoldPassCallBack();
    co_return;
}

Task<> BuyGrapePass(Pack) {
    ActivitySystem_GrapeHarvest::Instance().BuyGoldPassCallBack();
    co_return;
}

// Nothing reads this array: it exists so that its initialisers call AddRow during static
// initialisation, hence maybe_unused.
[[maybe_unused]] const bool kRows[] = {
    delivery::AddRow(
        {9, Stage::Route, "treasure pass", [](const Pack& def) { return def->IsMergeRush(); }, BuyTreasurePass}),
    delivery::AddRow(
        {11, Stage::Route, "grape pass", [](const Pack& def) { return def->IsGrapeHarvest(); }, BuyGrapePass}),
};

} // namespace
