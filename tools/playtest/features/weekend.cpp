// The weekend event: where its run, energy, points, claims, goals and task stand.

#include "engine/values/json.h"
#include "events/weekend/activity_system_weekend.h"
#include "match3/level/level_controller.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

Json Claims(const std::vector<bool>& claims) {
    Json list = Json::Array();
    for (std::size_t i = 0; i < claims.size(); ++i) {
        if (claims[i])
            list.Add(Json(static_cast<int>(i)));
    }
    return list;
}

const State kWeekend(
    "weekend", "The weekend's state, run, energy, points, tier, claims, gold pass, goals, task and its doubling", [] {
        const ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
        const ActivityData_Weekend& data = weekend.Data_Weekend;
        Json given = Json::Object();
        if (const auto& counts = weekend.Data_WeekendFogGoal.fogGoalGiveCountDict) {
            for (const auto& [area, items] : *counts) {
                int sum = 0;
                for (const auto& [item, count] : items)
                    sum += count;
                given.Set(area, Json(sum));
            }
        }
        return Json::Object(
            {{"state", Json(std::string(EnumName(weekend.ActivityState_)))},
             {"assets", Json(std::string(EnumName(weekend.remoteAssetState)))},
             {"event", Json(data.currentEventNameID)},
             {"level", Json(data.maplevelID)},
             {"energy", Json(data.CurrentEnergy)},
             {"points", Json(data.CurrentPoints)},
             {"tier", Json(weekend.CurrentLevel)},
             {"gold_pass", Json(data.BuyGoldPass)},
             {"free_claimed", Claims(data.FreeCollectedArray)},
             {"pass_claimed", Claims(data.GoldPassCollectedArray)},
             {"given", given},
             {"tomato", Json(weekend.Data_TomatoTask.points)},
             {"double_tomato", Json(weekend.InInfiniteDoubleTomato())},
             {"photo_credits", Json(weekend.GetPhotoDiscoveryCredits())},
             {"lands", Json(weekend.PremiumLandBuyed ? static_cast<int>(weekend.PremiumLandBuyed->Count()) : 0)}});
    });

// Energy as a player who has spent it would have; its countdown starts as a spend would start it.
const Arrangement kEnergy("weekend-energy N", "Sets the weekend's energy, and starts its refill below fifty",
                          [](Driver& driver, Words& words) {
                              ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
                              weekend.Data_Weekend.CurrentEnergy = words.Int();
                              weekend.Data_Weekend.energy_StartCountDown = engine::DateTimeOffset::MinValue();
                              weekend.RefreshEnergyResume();
                              weekend.Data_Weekend.Save_Energy();
                              driver.RunFrames(1);
                          });

// A player who has collected that many red pieces in this run's puzzle levels.
const Arrangement kTomato("weekend-tomato N", "Sets the points of the weekend's tomato task",
                          [](Driver& driver, Words& words) {
                              ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
                              weekend.Data_TomatoTask.points = words.Int();
                              weekend.Data_TomatoTask.SaveToLocal();
                              driver.RunFrames(1);
                          });

// A photo counted as found whose letter was never read, so that nothing claimed its credits' rewards.
const Arrangement kPhotoFound("weekend-photo-found NAME",
                              "Marks a photo found without its letter, and so without the claims that its letter makes",
                              [](Driver& driver, Words& words) {
                                  ActivitySystem_Weekend::Instance().DiscoveryNewPhoto(words.Text());
                                  driver.RunFrames(1);
                              });

// A merge on the map that happened to bring its offer: the game's own draw, made sure of its chance.
const Arrangement kMergePack("weekend-merge-pack TARGET",
                             "Offers the merge pack of a merge into TARGET, as a lucky merge on the map does",
                             [](Driver& driver, Words& words) {
                                 ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
                                 const std::string target = words.Text();
                                 std::vector<WeekendMergePack>* group =
                                     weekend.Config_Weekend.MergePackDic.Find(target);
                                 if (!group || group->empty())
                                     Fail("the weekend has no merge pack for {}", target);
                                 const float rate = group->front().rate;
                                 group->front().rate = 1;
                                 const bool offered = weekend.TriggerMergePack(target);
                                 group->front().rate = rate;
                                 if (!offered)
                                     Fail("no merge pack is offered now: off the map, or another runs");
                                 driver.RunFrames(1);
                             });

// A player who has seen the run's introduction, so that it plays.
const Arrangement kPreviewSeen("weekend-preview-seen", "Marks the weekend's introduction seen, as its showing does",
                               [](Driver& driver, Words&) {
                                   ActivitySystem_Weekend::Instance().ShowPreviewFinish();
                                   driver.RunFrames(1);
                               });

// The weekend opens from the fifth match-3 level on: a player who has come so far, without playing there now.
const Arrangement kMatch3Level("match3-level N", "Makes N the player's match-3 level, without entering it",
                               [](Driver& driver, Words& words) {
                                   match3::LevelController::kLevelKey.Set(words.Int());
                                   driver.RunFrames(1);
                               });

} // namespace
} // namespace playtest
