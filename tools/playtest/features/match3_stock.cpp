// The match-3 lives and boosters that the player keeps in the garden.

#include "game/consts.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_item_manager.h"
#include "platform/common/event_manager.h"
#include "platform/time/timer_system.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using match3::PropsType;

// Reports and sets the lives and boosters that the player holds outside a level. Two states read
// the energy and item managers into JSON, and two arrangements write to the same managers and then
// run a frame, so that what a script reads next has been through one. This list decides which
// boosters the state shows and in what order they are added: a type left out of it can still be
// set, but is not reported as stock.
constexpr PropsType kStocked[] = {PropsType::Spoon,       PropsType::Brush,   PropsType::Glove,    PropsType::Bell,
                                  PropsType::HoriAndVert, PropsType::BigBomb, PropsType::ColorBomb};

Json DescribeLives() {
    const Match3EnergyManager& lives = Match3EnergyManager::Instance();
    Json state = Json::Object({{"count", lives.EnergyCount()},
                               {"max", Match3EnergyManager::MaxEnergyCount()},
                               {"infinite", lives.InInfiniteEnergy()},
                               {"refilling", lives.InCountDown()}});
    // Without a countdown there is no next life to wait for, so the key is left out. With one, it
    // is the time still to go by the server's clock: a fill due in a minute and a half gives 90.
    if (lives.InCountDown())
        state.Set("next_in", (lives.NextFillTime - TimerSystem::ServerUtcNow()).TotalSeconds());
    return state;
}

Json DescribeBoosters() {
    const Match3ItemManager& items = Match3ItemManager::Instance();
    Json state = Json::Object();
    for (const PropsType type : kStocked)
        state.Set(EnumName(type), items.GetItemNum(type));
    // An array even when nothing is chosen, so scripts can always count it.
    Json chosen = Json::Array();
    for (const PropsType type : items.replaceItems)
        chosen.Add(std::string(EnumName(type)));
    state.Set("chosen", std::move(chosen));
    return state;
}

const State kLives("lives", "The match-3 lives: count, max, infinite, refilling and next_in (seconds)", DescribeLives);
const State kBoosters("boosters", "The stock of each match-3 booster, and those chosen for the next level",
                      DescribeBoosters);

const Arrangement kSetLives("lives N", "Sets the match-3 lives, and starts or stops their refill to match",
                            [](Driver& driver, Words& words) {
                                Match3EnergyManager& lives = Match3EnergyManager::Instance();
                                // The count goes in before the refresh, which has to judge the
                                // refill by the new number.
                                lives.SetEnergyCount(words.Int());
                                bool changed = false;
                                lives.RefreshData(changed, true);
                                // Setting the count tells nobody, so the HUD is told of it as of any other change.
                                if (!changed)
                                    EventManager::ExecuteEvent(Consts::Match3EnergyChange);
                                driver.RunFrames(1);
                            });

const Arrangement kSetBoosters("boosters BOOSTER N", "Sets the stock of one match-3 booster, such as HoriAndVert",
                               [](Driver& driver, Words& words) {
                                   const PropsType type = words.Choice<PropsType>();
                                   Match3ItemManager& items = Match3ItemManager::Instance();
                                   const int count = words.Int();
                                   // Checked before the manager is touched, so a refused count
                                   // leaves the stock as it was.
                                   if (count < 0)
                                       Fail("A stock of {} boosters cannot be", count);
                                   // AddItem takes a difference, not a total: with 5 in stock,
                                   // asking for 2 adds -3, and asking for 5 adds 0.
                                   items.AddItem(type, count - items.GetItemNum(type));
                                   driver.RunFrames(1);
                               });

} // namespace
} // namespace playtest
