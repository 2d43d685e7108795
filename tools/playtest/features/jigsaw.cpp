// The jigsaw event: where its run, picture, tasks and packs stand.

#include "engine/values/json.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "playtest/driver.h"
#include "progress/goals/game_action_handler.h"

namespace playtest {
namespace {

// Reads the live jigsaw singleton into one JSON object for play scripts, and lets a script report
// game actions to the action handler. The state is built afresh each time it is asked for and
// holds on to nothing between calls. The arrangement runs a frame after its reports, so a state
// read next comes from a game that has had one frame to act on them.
const State kJigsaw("jigsaw", "The jigsaw's state, run, pieces, uncovered positions, claims, task points and cycle",
                    [] {
                        const ActivitySystem_Jigsaw& jigsaw = ActivitySystem_Jigsaw::Instance();
                        // Claimed thresholds are copied one by one, and with nothing claimed the
                        // script sees an empty array, not null.
                        Json claimed = Json::Array();
                        for (const int threshold : jigsaw.Data_Jigsaw.ClaimedReward)
                            claimed.Add(Json(threshold));
                        Json points = Json::Array();
                        for (const int threshold : jigsaw.Data_JigsawTask.claimedPoints)
                            points.Add(Json(threshold));
                        Json state = Json::Object({{"state", Json(std::string(EnumName(jigsaw.ActivityState_)))},
                                                   {"assets", Json(std::string(EnumName(jigsaw.remoteAssetState)))},
                                                   {"pieces", Json(jigsaw.Data_Jigsaw.JigsawCount)},
                                                   {"uncovered", Json(jigsaw.Data_Jigsaw.UnlockPos.Count())},
                                                   {"claimed", claimed},
                                                   {"task_points", Json(jigsaw.GetCurrentJigsawTaskPoint())},
                                                   {"claimed_tasks", Json(jigsaw.Data_JigsawTask.claimedTasks.Count())},
                                                   {"claimed_points", points},
                                                   {"cycle_index", Json(jigsaw.Data_CyclePack.currentIndex)}});
                        // Both keys depend on an open event, so between runs they are absent from
                        // the object, not null.
                        if (const auto& run = jigsaw.openEvent.CurrentOpenEvent) {
                            state.Set("event", Json(run->eventID));
                            state.Set("day", Json(jigsaw.DayOfRun()));
                        }
                        return state;
                    });

const Arrangement kGameAction("game-action TYPE N", "Reports a game action so many times, as play would",
                              [](Driver& driver, Words& words) {
                                  const std::string name = words.Text();
                                  // A name that is no enumerator gives an empty optional, so a
                                  // misspelt action stops below, before the count is read or
                                  // anything is reported.
                                  const std::optional<GameActionTypeID> type =
                                      engine::ParseEnum<GameActionTypeID>(name);
                                  if (!type)
                                      throw std::runtime_error("no such game action: " + name);
                                  // The count is read once, as the loop starts: 3 makes three
                                  // separate reports, while zero or less makes none.
                                  for (int i = words.Int(); i > 0; --i)
                                      GameActionHandler::RegisterAction(*type, nullptr);
                                  driver.RunFrames(1);
                              });

} // namespace
} // namespace playtest
