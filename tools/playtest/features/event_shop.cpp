// The event shop: where its run, coins and tracks stand.

#include "engine/values/json.h"
#include "events/event_open_system.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

// Reports where the event shop stands, and changes its tokens and the schedule of live events. The
// report is built afresh from the shop's singleton whenever it is asked for, so it holds nothing
// between calls. The arrangements change a singleton and then run one frame, so that the game has
// had an update before the script's next step.
const State kEventShop("event_shop", "The event shop's state, run, coins, shop points, task points and pass count", [] {
    const ActivitySystem_EventShop& shop = ActivitySystem_EventShop::Instance();
    Json state = Json::Object({{"state", Json(std::string(EnumName(shop.ActivityState_)))},
                               {"assets", Json(std::string(EnumName(shop.remoteAssetState)))},
                               {"coins", Json(shop.Data_EventShop.eventCoins)},
                               {"shop_points", Json(shop.Data_EventShop.shopPoints)},
                               {"task_points", Json(shop.GetCurrentEventShopTaskPoint())},
                               {"pass_count", Json(shop.Data_EventShopProgress.progress_Count)},
                               {"pass_bought", Json(shop.Data_EventShopProgress.buyProgressPass)},
                               {"cycle_index", Json(shop.Data_CyclePack.currentIndex)}});
    // With no run open, event, start and end are all left out, while the rest of the report is
    // still given.
    if (const auto& run = shop.openEvent.CurrentOpenEvent) {
        state.Set("event", Json(run->eventID));
        // Both times go out as ISO text, so a script needs nothing of the game's own time type.
        state.Set("start", Json(run->time_Start.ToIsoString()));
        state.Set("end", Json(run->time_End.ToIsoString()));
    }
    return state;
});

const Arrangement kEventCoins("event-coins N", "Credits the event shop's tokens, as a reward of them would",
                              [](Driver& driver, Words& words) {
                                  ActivitySystem_EventShop::Instance().AddEventCoin(words.Int());
                                  driver.RunFrames(1);
                              });

const Arrangement
    kSchedule("event-schedule JSON",
              "Replaces the schedule of live events, as a new one from the server would at the next start",
              [](Driver& driver, Words& words) {
                  // The whole schedule is one word of the script; it is parsed first, and the
                  // result is then loaded in one call.
                  EventOpenSystem::Instance().LoadSchedule(EventOpenSystem::ParseSchedule(words.Text()));
                  driver.RunFrames(1);
              });

} // namespace
} // namespace playtest
