// The trading ship's pass and the quest that it pays: the window, the slots, the request and what has been handed over.

#include "engine/values/json.h"
#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"
#include "game/game.h"
#include "game/quests/daily_quest_manager.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

// Reports the trading ship's pass and the quest beside it as one Json object, gathered anew at
// each reading. The pass's own fields are there every time, while `ended` and `quest` are added
// only if there is something behind them, so a script must take a missing key as "none" and not as
// zero.
const State
    kTradePass("trade_pass", "The ship's pass: running, window, slots unlocked, bought, allowed, the ended pass", [] {
        const VuziShipBattlePassManager& pass = VuziShipBattlePassManager::Instance();
        // Both flags must be set: a pass that was initialised without success shows as not
        // running.
        Json state = Json::Object({{"running", Json(pass.isInit && pass.isInitSuccess)},
                                   {"window", Json(pass.battlePassData.startId)},
                                   {"unlocked", Json(pass.battlePassData.unLockCount)},
                                   {"bought", Json(pass.battlePassData.isPay)},
                                   {"allowed", Json(pass.isAllowed())},
                                   {"new_quest", Json(pass.battlePassData.isnewQuestIndicator)},
                                   {"end_panel", Json(pass.isShowEndPanel)},
                                   {"end_index", Json(pass.end_Index)}});
        if (pass.battlePassEndata)
            state.Set("ended", Json::Object({{"unlocked", Json(pass.battlePassEndata->unLockCount)},
                                             {"bought", Json(pass.battlePassEndata->isPay)}}));
        const Ref<Game> game = Game::Instance();
        // Without a Game the manager is null and the test stops there; HasQuest must also come
        // before activeQuestInfo is followed. The counts are given separately, so 5 requested with
        // 2 collected shows 5 and 2, not the 3 remaining.
        if (const auto quests = game ? game->DailyQuestManager_ : nullptr; quests && quests->HasQuest())
            state.Set("quest", Json::Object({{"item", Json(quests->State().activeQuestInfo->requestedItemId)},
                                             {"requested", Json(quests->GetRequestItemCount())},
                                             {"collected", Json(quests->GetCollectedItemCount())},
                                             {"enabled", Json(quests->IsEnabled())}}));
        return state;
    });

} // namespace
} // namespace playtest
