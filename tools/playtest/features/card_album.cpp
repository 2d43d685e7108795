// The card album.

#include "events/cards/collect_card_system.h"
#include "events/cards/collect_card_system_forest.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "playtest/driver.h"
#include "progress/goals/goal.h"

namespace playtest {
namespace {

// Pairs one read-only snapshot of the card album with three commands that move a playtest towards
// it. The snapshot reads the album singleton afresh on each call and changes nothing itself. The
// commands take their arguments from the script's words in order, change the game directly, then
// run one frame before they return, so a snapshot taken next sees the game after that frame.
const State kCardAlbum("card_album", "The card album: state, season, credits, cards owned, groups complete and claimed",
                       [] {
                           const CollectCardSystem& album = CollectCardSystem::Instance();
                           Json claimed = Json::Array();
                           // The map can hold a group whose flag is false, so having an entry is
                           // not enough. With 1 true, 2 false and 3 true, the list is 1 and 3.
                           for (const auto& [group, done] : album.hasClaimGroupRewards) {
                               if (done)
                                   claimed.Add(group);
                           }
                           return Json::Object({{"state", EnumName(album.collectActivityState)},
                                                {"season", album.curSeason},
                                                {"credits", album.GetCreditCoins()},
                                                {"owned", album.CollectedCardCount()},
                                                {"cards", album.DefinedCardCount()},
                                                {"complete_groups", album.GetCompletedGroup()},
                                                {"claimed", claimed},
                                                {"final_claimed", album.hasClaimFinalReward},
                                                {"new", Json(album.newGetCardList)}});
                       });

// The album opens after fifteen goals of the level; a script that is about the album gets there at once.
const Arrangement kGoalsDone("goals-done N", "Completes that many goals of the current level, chain by chain",
                             [](Driver& driver, Words& words) {
                                 // This is a budget of goals still to complete, not a target
                                 // total. Zero or less completes nothing, but the frame still
                                 // runs.
                                 int left = words.Int();
                                 const Shared<LevelData> level = Game::CurrentLevelData();
                                 for (const auto* chain :
                                      {&level->GoalChainA(), &level->GoalChainB(), &level->GoalChainC()}) {
                                     for (const Shared<Goal>& goal : *chain) {
                                         // Goals already complete are passed over without using up
                                         // the budget. With N at 3 and a first chain of four goals
                                         // whose first is done, the other three are completed and
                                         // later chains stay untouched. If fewer than N are open,
                                         // the remainder is dropped silently.
                                         if (left > 0 && !goal->Complete()) {
                                             goal->ForceComplete();
                                             --left;
                                         }
                                     }
                                 }
                                 driver.RunFrames(1);
                             });

// A pack that arrives as a reward or a drop would bring it.
const Arrangement kCardPack("card-pack NAME",
                            "Hands the player a card pack, as a drop or a reward does; its panel then opens",
                            [](Driver& driver, Words& words) {
                                CollectCardSystem_Forest::GivePack(words.Text());
                                driver.RunFrames(1);
                            });

const Arrangement kCards("cards NAME...", "Adds cards to the album as if they came from packs, without announcing",
                         [](Driver& driver, Words& words) {
                             std::vector<std::string> cards;
                             // Takes every word that is left, so no other argument can follow the
                             // names. Order and repeats are kept, and no names gives an empty
                             // list.
                             while (!words.AtEnd())
                                 cards.push_back(words.Text());
                             CollectCardSystem::Instance().AddCardByList(cards);
                             driver.RunFrames(1);
                         });

} // namespace
} // namespace playtest
