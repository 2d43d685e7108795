// The daily orders, the sign-in calendar and the daily goals.

#include "platform/storage/save_utils.h"
#include "playtest/driver.h"
#include "progress/daily/daily_goals_manager.h"
#include "progress/daily/daily_task_order_system.h"
#include "progress/daily/seven_day_task_system.h"
#include "progress/daily/sign_in_activity.h"

namespace playtest {
namespace {

// Shows a script the daily orders, the sign-in slots and the daily goals, and lets it arrange the
// orders, their score and the seven-day tasks. The states read the game's singletons on each call
// and build JSON from them, keeping nothing. The arrangements write to the store or call the
// systems, then run one frame so that the game can take the change up before the script goes on.
const State kDailyOrder("daily_order", "The day's orders with their progress and state, the score and the final reward",
                        [] {
                            DailyTaskOrderSystem& order = DailyTaskOrderSystem::Instance();
                            Json tasks = Json::Array();
                            std::vector<JigsawTaskGoal> rows;
                            // The rows start empty, so a call that fills nothing in gives an empty
                            // tasks array and no error.
                            order.TryGetTaskDicByDay(rows);
                            for (const JigsawTaskGoal& row : rows) {
                                tasks.Add(Json::Object({{"id", row.goalID},
                                                        {"type", EnumName(row.ObjectiveType)},
                                                        {"progress", order.GetTaskProgress(row.goalID)},
                                                        {"count", row.targetCount},
                                                        {"state", EnumName(order.GetTaskState(row))}}));
                            }
                            return Json::Object({{"open", order.IsSystemInitialized()},
                                                 {"tasks", tasks},
                                                 {"score", order.CurScore()},
                                                 {"final_taken", order.IsDailyFinalRewardClaimed()}});
                        });

const State kSignIn("sign_in", "The sign-in calendar: today's slot, the slots signed and the sign-ins counted", [] {
    const SignInActivity& signIn = SignInActivity::Instance();
    Json slots = Json::Array();
    // Days count from 1 and the array from 0, so day 3 is read as signed[2].
    for (int day = 1; day <= 7; ++day)
        slots.Add(signIn.HasSignedInAtDay(day));
    return Json::Object({{"state", EnumName(signIn.InitState)},
                         {"day", signIn.CurrentDay},
                         {"signed", slots},
                         {"today", signIn.HasSignedInToday()},
                         {"count", signIn.ActivityData.cumulativeDays}});
});

// The result is a bare array in the order of TodayGoals, and an empty one when there are no goals.
const State kDailyGoals("daily_goals", "Today's goals with their progress", [] {
    Json goals = Json::Array();
    for (const Shared<DailyGoals>& goal : DailyGoalsManager::Instance().TodayGoals)
        goals.Add(Json::Object(
            {{"id", goal->GoalID}, {"progress", goal->TimesDoneSoFar}, {"count", goal->TimesToComplete()}}));
    return goals;
});

// The orders are drawn at random, each player their own: a script that plays particular ones names them.
const Arrangement kDailyOrders("daily-orders ID...", "Makes these the day's orders, in place of those drawn",
                               [](Driver& driver, Words& words) {
                                   // Takes every word left on the line and keeps it as text. With
                                   // no words at all, an empty array is stored.
                                   Json ids = Json::Array();
                                   while (!words.AtEnd())
                                       ids.Add(words.Text());
                                   // The list has to be in the store before the reset below, since
                                   // the system is given nothing directly: the stored text is the
                                   // only way the ids reach it.
                                   SaveUtils::SetString("DailyOrder_dailyTask", ids.Dump());
                                   DailyTaskOrderSystem::Instance().TryResetData();
                                   driver.RunFrames(1);
                               });

// N comes on top of the score already there, so 20 given twice adds 40. To see the result, read
// score in the daily_order state.
const Arrangement kDailyOrderPoints("daily-order-points N", "Adds points to the daily orders' stage track",
                                    [](Driver& driver, Words& words) {
                                        DailyTaskOrderSystem::Instance().IncDailyScore(words.Int());
                                        driver.RunFrames(1);
                                    });

// The game keeps the week switched off; this loads it as a switched-on game would, to look at its panel.
const Arrangement kSevenDays("seven-days [POINTS]",
                             "Loads the seven-day tasks and their progress, which the game leaves switched off; with "
                             "POINTS, the week has earned that many",
                             [](Driver& driver, Words& words) {
                                 // Stored ahead of LoadData, so that the figure is in place when
                                 // the week's data is read. Without POINTS nothing is written, and
                                 // a score from an earlier run stays.
                                 if (!words.AtEnd())
                                     SaveUtils::SetInt("SD_SevenDayTask_curScore", words.Int());
                                 SevenDayTaskSystem& week = SevenDayTaskSystem::Instance();
                                 // Keep these three in order: the configuration first, then the
                                 // data, and the tasks in progress last, once both are loaded.
                                 week.LoadRemoteConfig();
                                 week.LoadData();
                                 week.InitInProgressTasks();
                                 driver.RunFrames(1);
                             });

} // namespace
} // namespace playtest
