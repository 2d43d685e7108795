/*
 * Drives the game's activities through their process-wide instances: first the arithmetic of
 * repeating periods and the setting readers, then the system that merges cloud documents into the
 * save and starts what a configuration registers, then the activities one by one. A typical test
 * sets the clock, passes a JSON text to InitActivity, acts, and reads back the state, the info or
 * the saved keys. Calling InitActivity again plays a later start of the game, at which saved
 * progress is loaded and fitted to the current period.
 */
#include "economy/billing/in_app_message_pack_data.h"
#include "events/activity/activity_cross_promotion.h"
#include "events/activity/activity_cycle_gift.h"
#include "events/activity/activity_jigsaw.h"
#include "events/activity/activity_sign_in.h"
#include "events/activity/activity_system.h"
#include "events/activity/activity_task_pass.h"
#include "host/bridge.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "support/platform_test.h"

#include <gmock/gmock.h>

using namespace Qelm::Activity;
using engine::DateTimeOffset;
using engine::DeviceClock;
using engine::Json;
using enum ActivityModuleState;
using testing::ElementsAre;

namespace {

// Callers end their texts with Z, since a text without an offset would be read in the device's
// zone.
DateTimeOffset At(std::string_view text) {
    return DateTimeOffset::Parse(text);
}

// The activities are the game's own, of which a process has one each: each test leaves them unstarted, as the next
// would find them in a process of its own.
class ActivityTest : public PlatformTest {
protected:
    ~ActivityTest() override {
        for (const ActivityType type : ActivitySystem::VisitOrder) {
            // The visit order may hold a type for which no activity is found, hence the check for
            // null.
            if (ActivityBase* activity = ActivitySystem::ActivityOf(type))
                activity->SetInitState(None);
        }
        ActivitySystem::Instance().SetInitState(None);
    }
};

// Activities started by hand against a device clock that the test moves, with the system already ready.
class Activities : public ActivityTest {
protected:
    Activities() {
        // Expected values further down derive from this instant: a gift of 3600 seconds ends at
        // 13:00, a promotion of 600 seconds at 12:10, and a sign-in is saved as 3/4/2026 12:00:00
        // PM. Moving it means working those out again.
        DeviceClock::Set(At("2026-03-04T12:00:00Z"));
        ActivitySystem::Instance().SetInitState(Success);
    }

    static void SetNow(std::string_view text) { DeviceClock::Set(At(text)); }
    static void NextDay() { DeviceClock::Advance(engine::TimeSpan::FromDays(1)); }
};

// --- Periods ---

TEST(ActivityPeriods, ArePresentStrictlyInsideEachRepetition) {
    // Three days, March 2 to 5, repeated every seven. Both edges are outside: the start itself is
    // refused and one second later is accepted.
    const DateTimeOffset start = At("2026-03-02T00:00:00Z"), end = At("2026-03-05T00:00:00Z");
    EXPECT_FALSE(ActivityUtils::TryCalculateActivityDate(start, start, end, 7));
    EXPECT_TRUE(ActivityUtils::TryCalculateActivityDate(start.AddSeconds(1), start, end, 7));
    EXPECT_FALSE(ActivityUtils::TryCalculateActivityDate(end, start, end, 7)); // between two repetitions
    // A cycle of 0 means no repetition, so nothing follows the first end.
    EXPECT_FALSE(ActivityUtils::TryCalculateActivityDate(end.AddDays(3), start, end, 0));
    // Five days after the end is March 10, inside the second repetition of March 9 to 12, so both
    // dates come back moved by one cycle.
    const auto later = ActivityUtils::TryCalculateActivityDate(end.AddDays(5), start, end, 7);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->start, start.AddDays(7));
    EXPECT_EQ(later->end, end.AddDays(7));

    const DateTimeOffset notice = start.AddDays(-1);
    // With a notice the period opens at the notice: one second past March 1 is accepted although
    // the start is still a day off.
    EXPECT_EQ(ActivityUtils::TryCalculateActivityDate(notice.AddSeconds(1), notice, start, end, 7)->notice, notice);
    // The moment lies inside the period, but a notice later than the start makes the dates
    // unusable.
    EXPECT_FALSE(ActivityUtils::TryCalculateActivityDate(start.AddSeconds(1), end, start, end, 7)); // notice late
    EXPECT_FALSE(ActivityUtils::TryCalculateActivityDate(start.AddDays(1), end, end, end, 7));      // empty period
}

// --- Settings ---

// What the runs' settings read, the same for every event: a member missing or null leaves its field as it was, a
// number may be written as a text, and a value of the wrong kind is refused.
TEST(ActivitySettings, AreReadStrictlyAndAnAbsentMemberLeavesItsField) {
    using namespace ActivityText;
    const Json config = Json::Parse(R"({"name": "Fern", "code": 7, "count": "12", "none": null, "list": [1],
                                        "word": "many"})");
    // Both starting values differ from an empty text and 0, so a reader that cleared its field for
    // an absent member would be noticed.
    std::string text = "kept";
    int number = 3;
    for (const char* absent : {"none", "missing"}) {
        ReadConfigText(config, absent, text);
        ReadConfigNumber(config, absent, number);
        EXPECT_FALSE(PresentMember(config, absent)) << absent;
    }
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 3);
    ReadConfigText(config, "name", text);
    EXPECT_EQ(text, "Fern");
    EXPECT_EQ(ConfigText(config["code"]), "7");
    ReadConfigNumber(config, "count", number);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(ConfigNumber(config["code"]), 7);
    EXPECT_THROW(ConfigText(config["list"]), std::invalid_argument);
    for (const char* wrong : {"word", "list"})
        EXPECT_THROW(ReadConfigNumber(config, wrong, number), std::invalid_argument) << wrong;
    // Both refused reads left the 12 alone: the exception comes before the field is written.
    EXPECT_EQ(number, 12);
}

// --- The system ---

class TwiceSignIn : public ActivitySystemConfig {
public:
    // The repeated type stands apart from its twin and has another key, so the check has to
    // compare types across the whole list, not neighbours or keys.
    std::vector<ActivityConfigKey> Configs() const override {
        return {{ActivityType::SignIn, "a"}, {ActivityType::TaskPass, "b"}, {ActivityType::SignIn, "c"}};
    }
};

using ActivityStart = ActivityTest;

TEST_F(ActivityStart, StartsTheRegisteredActivitiesOnceTheServerTimeIsKnown) {
    ActivitySystem& system = ActivitySystem::Instance();
    // The jigsaw runs on its own, and may have been started by a game that an earlier test in this process left up.
    const auto jigsaw = Jigsaw::Activity_Jigsaw::Instance().InitState();
    // Neither a null configuration nor the refused one uses up the start: the valid configuration
    // passed below still takes effect.
    system.InitSystemAsync(nullptr);
    const TwiceSignIn twice;
    EXPECT_THROW(system.InitSystemAsync(&twice), std::invalid_argument);

    // Length and cycle are both seven days, so each repetition begins where the last one ends.
    // That keeps the pass running on whatever later date the test is run, apart from the very
    // instant of a change.
    device->SetRemoteConfig("activity_task_pass", R"({"tasks": [], "pass": {}, "start": "2026-01-01",
        "end": "2026-01-08", "cycle": 7})");
    ActivitySystem::CollectionsKey.Set("");
    bool ready = false;
    const CustomActivitySystemConfig config;
    system.InitSystemAsync(&config, [&] { ready = true; });
    // Checked before any frame has run: the key is removed during the call itself, not once the
    // server time is known.
    EXPECT_FALSE(ActivitySystem::CollectionsKey.Exists());
    EXPECT_THAT(system.ConfigKey_ByFirestore, ElementsAre("activities"));
    // Until the system is ready every activity reads its state.
    EXPECT_EQ(TaskPass::Activity_TaskPass::Instance().InitState(), None);

    // The callback arrives from a later frame, so the test has to run frames until then before it
    // reads the final states.
    ASSERT_TRUE(RunUntil([&] { return ready; }));
    EXPECT_EQ(system.InitState(), Success);
    EXPECT_EQ(TaskPass::Activity_TaskPass::Instance().InitState(), Success);
    EXPECT_EQ(SignIn::Activity_SignIn::Instance().InitState(), Closed); // nothing configured
    EXPECT_EQ(CrossPromotion::Activity_CrossPromotion::Instance().InitState(), Closed);
    EXPECT_EQ(CycleGift::Activity_CycleGift::Instance().InitState(), Success); // with no chain
    EXPECT_EQ(Jigsaw::Activity_Jigsaw::Instance().InitState(), jigsaw);        // not registered, so left alone
}

TEST_F(ActivityStart, CloudDocumentsOverwriteTheKeysTheyHold) {
    SaveUtils::SetInt("A_TaskPass_Points", 4);
    SaveUtils::SetInt("A_TaskPass_TotalPayCount", 1);
    SaveUtils::SetInt("IAMA_CrossPromotion_Version", 1);
    // The list holds one real document name and an empty one, which is passed over without
    // stopping the merge.
    ActivitySystem::CollectionsKey.Set(R"(["activities", ""])");
    // The cycle is written as a text here but is read back below with GetInt, so the merge
    // converts a value to the type its key is saved with.
    SaveUtils::SetString("ACTIVITY_FIRESTORE_DOWNLOAD_activities",
                         R"({"TaskPass": {"A_TaskPass_Points": 9}, "SignIn": {"SIGNIN_DataVersion": 1,
                             "SIGNIN_DailyCycle": "7", "SIGNIN_LastSignIn": "3/3/2026 9:00:00 AM +00:00"}})");
    const CustomActivitySystemConfig config;
    ActivitySystem::Instance().InitSystemAsync(&config);

    EXPECT_EQ(SaveUtils::GetInt("A_TaskPass_Points"), 9);
    EXPECT_EQ(SaveUtils::GetInt("A_TaskPass_TotalPayCount"), 1); // not in the document
    EXPECT_EQ(SaveUtils::GetInt("SIGNIN_DailyCycle"), 7);
    EXPECT_EQ(SaveUtils::GetString("SIGNIN_LastSignIn"), "3/3/2026 9:00:00 AM +00:00");
    // The document has no member for cross promotion at all, so that activity's keys are not
    // touched.
    EXPECT_EQ(SaveUtils::GetInt("IAMA_CrossPromotion_Version"), 1);
    EXPECT_FALSE(ActivitySystem::CollectionsKey.Exists());
    // The merge uses up the list of collections and leaves the downloaded text in place.
    EXPECT_TRUE(SaveUtils::HasKey("ACTIVITY_FIRESTORE_DOWNLOAD_activities"));
    // The keys were merged inside the call while the system still reads None, so an activity
    // started later loads the merged values.
    EXPECT_EQ(ActivitySystem::Instance().InitState(), None);
}

TEST_F(ActivityStart, ACloudTextThatCannotBeReadWaitsAndABadMemberIsAnError) {
    ActivitySystem::CollectionsKey.Set(R"(["activities"])");
    SaveUtils::SetString("ACTIVITY_FIRESTORE_DOWNLOAD_activities", "{broken");
    const CustomActivitySystemConfig config;
    // A text that is not JSON keeps the list, so a later call can try again once a readable text
    // is there. Starting the system below makes the same attempt with the same result.
    ActivitySystem::Instance().CheckDataFromCloud();
    EXPECT_TRUE(ActivitySystem::CollectionsKey.Exists());

    ActivitySystem::Instance().InitSystemAsync(&config);
    EXPECT_TRUE(ActivitySystem::CollectionsKey.Exists());
    SaveUtils::SetString("ACTIVITY_FIRESTORE_DOWNLOAD_activities", R"({"TaskPass": [1, 2]})");
    ActivitySystem::Instance().CheckDataFromCloud();
    // This text parses, but its member is an array where an object of keys is needed. That counts
    // as final: the system goes to Error, the task pass reports the same state, and the list is
    // removed, so this document is not taken up again.
    EXPECT_EQ(ActivitySystem::Instance().InitState(), Error);
    EXPECT_EQ(TaskPass::Activity_TaskPass::Instance().InitState(), Error);
    EXPECT_FALSE(ActivitySystem::CollectionsKey.Exists());
}

// --- Sign-in ---

constexpr const char* kConsecutive = R"({"sign_in_type": 1, "max_miss": 1, "daily_cycle": 7,
    "daily_rewards": {"1": [{"name": "Coin", "num": 10}], "2": [{"name": "Gem", "num": 1}], "9": [{"name": "x"}]},
    "cumulative_cycle": 10, "cumulative_rewards": {"3": [{"name": "Gem", "num": 5}], "10": [{"name": "Coin"}]}})";

using SignInActivity = Activities;

TEST_F(SignInActivity, ReadsItsConfigurationInEitherForm) {
    using SignIn::ActivityConfig_SignIn;
    const ActivityConfig_SignIn full(kConsecutive);
    EXPECT_EQ(full.LoadState, Success);
    // The text gives daily rewards for days 1, 2 and 9. Day 9 lies beyond the cycle of seven and
    // is dropped, which leaves two.
    EXPECT_EQ(full.DailyRewardsDic.Count(), 2);
    // The configuration names no source; the activity stamps its own on the rewards it reads.
    EXPECT_EQ(full.DailyRewardsDic.At(1).Rewards.at(0).Source(), "SignIn");
    // Days 3 and 10 both stay: a reward on the last day of the cycle of ten still belongs to it.
    EXPECT_EQ(full.CumulativeRewardsDic.Count(), 2);

    // The singular members give one reward a day instead of a list. The list form is filled from
    // them as well, with one entry, so a reader of the lists works for either kind of
    // configuration.
    const ActivityConfig_SignIn single(R"({"sign_in_type": 2, "daily_cycle": 2, "daily_reward": {"2": {"name":
        "Coin", "num": 3}}, "cumulative_cycle": 5, "cumulative_reward": {"5": {"name": "Gem", "num": 1}}})");
    EXPECT_EQ(single.DailyRewardDic.At(2).Num, 3);
    EXPECT_EQ(single.DailyRewardsDic.At(2).Count(), 1);
    EXPECT_EQ(single.CumulativeRewardDic.At(5).Name(), "Gem");

    struct Case {
        const char* config;
        ActivityModuleState state;
    };
    // An empty text or a type of 0 closes the activity, and an empty object leaves it None, but
    // settings without a type are an error. So are a day that is not a number and a single reward
    // without "num", although the lists accept an entry without one, as day 10 in kConsecutive
    // shows.
    for (const Case& each :
         {Case{"", Closed}, Case{"{}", None}, Case{R"({"sign_in_type": 0})", Closed},
          Case{R"({"daily_cycle": 7})", Error}, Case{"{oops", Error},
          Case{R"({"sign_in_type": 1, "cumulative_cycle": 3, "cumulative_rewards": {"x": []}})", Error},
          Case{R"({"sign_in_type": 1, "daily_cycle": 1, "daily_reward": {"1": {"name": "a"}}})", Error},
          Case{R"({"sign_in_type": 1, "max_miss": -3})", Success}}) {
        EXPECT_EQ(ActivityConfig_SignIn(each.config).LoadState, each.state) << each.config;
    }
    // A negative allowance is raised to 0 instead of being refused.
    EXPECT_EQ(ActivityConfig_SignIn(R"({"sign_in_type": 1, "max_miss": -3})").MaxMissDay, 0);
}

TEST_F(SignInActivity, AConsecutiveCycleAllowsSoManyMissedDaysToBeMadeUp) {
    SignIn::Activity_SignIn& signIn = SignIn::Activity_SignIn::Instance();
    signIn.InitActivity(kConsecutive);
    ASSERT_EQ(signIn.InitState(), Success);
    EXPECT_EQ(signIn.CurrentDay, 1);
    NextDay();
    signIn.InitActivity(kConsecutive);
    EXPECT_EQ(signIn.CurrentDay, 2);
    // Day 1 went by unsigned, which the allowance of one covers, so the cycle moved on to day 2
    // and day 1 can still be made up, once.
    EXPECT_TRUE(signIn.TrySignInAtMissDay(1));
    EXPECT_FALSE(signIn.TrySignInAtMissDay(1));
    EXPECT_FALSE(signIn.TrySignInAtMissDay(2)); // today is signed by TrySignInNow
    EXPECT_TRUE(signIn.TrySignInNow());
    EXPECT_FALSE(signIn.TrySignInNow());
    EXPECT_TRUE(signIn.HasSignedInAtDay(1) && signIn.HasSignedInAtDay(2));
    // The day made up and the day signed in time count alike towards the cumulative track.
    EXPECT_EQ(signIn.ActivityData->cumulativeDays, 2);

    // Days 3 and 4 are missed: on day 5 two of the cycle are missing, one more than allowed.
    NextDay(), NextDay(), NextDay();
    signIn.InitActivity(kConsecutive);
    EXPECT_EQ(signIn.CurrentDay, 1);
    EXPECT_FALSE(signIn.HasSignedInAtDay(1));
    // Only the daily cycle starts over; the cumulative track keeps its 2.
    EXPECT_EQ(signIn.ActivityData->cumulativeDays, 2);
}

TEST_F(SignInActivity, ACumulativeCycleFillsInOrderAndRestartsOnlyWhenComplete) {
    const char* config = R"({"sign_in_type": 2, "daily_cycle": 2})";
    SignIn::Activity_SignIn& signIn = SignIn::Activity_SignIn::Instance();
    signIn.InitActivity(config);
    EXPECT_TRUE(signIn.TrySignInNow());
    // Five days of absence cost nothing in this type: the next sign-in fills position 2, whatever
    // the date.
    for (int day = 0; day < 5; ++day)
        NextDay();
    signIn.InitActivity(config);
    EXPECT_FALSE(signIn.TrySignInAtMissDay(1)); // only a consecutive cycle makes days up
    EXPECT_TRUE(signIn.TrySignInNow());
    EXPECT_TRUE(signIn.HasSignedInAtDay(2));
    // Complete: the first new day after the last sign-in starts a cycle.
    signIn.InitActivity(config);
    // It is still the day of the last sign-in. Clearing the full cycle now would let the player
    // sign in twice on one day, so the marks stay until tomorrow.
    EXPECT_TRUE(signIn.HasSignedInAtDay(1));
    NextDay();
    signIn.InitActivity(config);
    EXPECT_FALSE(signIn.HasSignedInAtDay(1));
    EXPECT_EQ(signIn.ActivityData->cumulativeDays, 2);
}

TEST_F(SignInActivity, MilestonesAreCollectedOnceATrackAndDaysBeyondCarryOver) {
    SignIn::Activity_SignIn& signIn = SignIn::Activity_SignIn::Instance();
    SaveUtils::SetInt("SIGNIN_DataVersion", 1);
    // Twelve days stand on a track of ten, with the last sign-in earlier today, so the track is
    // complete but not yet restarted. In the collected list "x" is no number and is skipped, while
    // 3 counts as taken.
    SaveUtils::SetInt("SIGNIN_CumulativeDays", 12);
    SaveUtils::SetString("SIGNIN_CollectedCumulative", "3,x");
    SaveUtils::SetString("SIGNIN_LastSignIn", "3/4/2026 8:00:00 AM +00:00");
    signIn.InitActivity(kConsecutive);
    EXPECT_FALSE(signIn.CanCollcetCumulativeRewardAtDay(3));
    // Day 10 is within the twelve reached and has a reward not yet taken; the second attempt finds
    // it collected.
    EXPECT_TRUE(signIn.TryCollectCumulativeReward(10));
    EXPECT_FALSE(signIn.TryCollectCumulativeReward(10));
    EXPECT_FALSE(signIn.CanCollcetCumulativeRewardAtDay(5)); // no reward there

    NextDay();
    signIn.InitActivity(kConsecutive);
    // A new day restarts the full track: 12 - 10 = 2 days carry over and the collected list is
    // emptied. Day 3 is then one short until today's sign-in brings the count to 3, after which
    // its reward can be taken again.
    EXPECT_EQ(signIn.ActivityData->cumulativeDays, 2);
    EXPECT_TRUE(signIn.ActivityData->collectCumulativeReward.IsEmpty());
    EXPECT_FALSE(signIn.CanCollcetCumulativeRewardAtDay(3));
    EXPECT_TRUE(signIn.TrySignInNow());
    EXPECT_TRUE(signIn.TryCollectCumulativeReward(3));
    EXPECT_EQ(SaveUtils::GetString("SIGNIN_CollectedCumulative"), "3");
}

TEST_F(SignInActivity, SavesPositionsAsDatesAndAnEmptyCloudMemberStartsAfresh) {
    SignIn::Activity_SignIn& signIn = SignIn::Activity_SignIn::Instance();
    signIn.InitActivity(kConsecutive);
    signIn.TrySignInNow();
    // Seven positions are joined by six commas; a position that is not signed stays empty, so the
    // place in the list tells the day.
    EXPECT_EQ(SaveUtils::GetString("SIGNIN_SignInDates"), "3/4/2026 12:00:00 PM +00:00,,,,,,");
    // A changed cycle length restarts the cycle.
    signIn.InitActivity(R"({"sign_in_type": 1, "daily_cycle": 3})");
    // Three positions need two commas, and the date signed under the old length is gone.
    EXPECT_EQ(SaveUtils::GetString("SIGNIN_SignInDates"), ",,");

    // An object without keys means that the cloud holds no sign-in data, so the local keys are
    // removed. A document that lacks the member altogether leaves them alone. The next start
    // therefore counts from 0, although one day had been signed.
    SignIn::ActivityData_SignIn::SetCloudDataToLocalData(Json::Object());
    EXPECT_FALSE(SaveUtils::HasKey("SIGNIN_DataVersion"));
    signIn.InitActivity(kConsecutive);
    EXPECT_EQ(signIn.ActivityData->cumulativeDays, 0);
}

// --- Task pass ---

constexpr const char* kTaskPass = R"({"start": "2026-03-02T00:00:00", "end": "2026-03-09T00:00:00", "cycle": 7,
    "pay_id": 12, "tasks": [
        {"id": "any_merge", "type": "merge", "stars": {"1": {"count": 2, "point": 5}, "2": {"count": 4, "point": 10}}},
        {"id": "flower", "type": "merge", "target": "flower", "stars": {"1": {"count": 0}, "2": {"count": 5, "point": 3},
            "3": {"count": 10, "point": 6}}},
        {"id": "plain", "type": "tap"},
        {"id": "untyped"}],
    "pass": {"1": {"need_points": 10, "rewards": [{"name": "Coin", "num": 5}]}, "3": {"is_pay": true,
        "need_points": 25}, "101": {"need_points": 99}}})";

using TaskPassActivity = Activities;

TEST_F(TaskPassActivity, ReadsTasksTiersAndPositions) {
    using TaskPass::ActivityConfig_TaskPass;
    const ActivityConfig_TaskPass config(kTaskPass);
    ASSERT_EQ(config.LoadState, Success);
    // Four tasks are given; "untyped" has no type that could ever be counted, so it is dropped
    // without failing the rest.
    EXPECT_EQ(config.TaskConfigs.Count(), 3);
    EXPECT_EQ(config.TaskConfigs.At("flower").MaxStar, 3);
    // Tasks are indexed by type and then by target, with the empty target for those that take
    // anything: "any_merge" stands there alone and "flower" under its own target.
    EXPECT_EQ(config.TaskIDs_ByType.At("merge").At("").size(), 1u);
    // Tiers 1 and 3 remain; the entry numbered 101 is left out.
    EXPECT_EQ(config.PassConfigs.Count(), 2);
    // A tier's own points are the step from the tier before it in the list: 25 - 10 = 15, with the
    // gap at number 2 ignored.
    EXPECT_EQ(config.PassConfigs.At(3).Tier_points, 15);
    EXPECT_EQ(config.PassConfigs.At(1).Rewards.Rewards.at(0).Source(), "TaskPass");
    // Both "tasks" and "pass" must be present, and each task needs an id of its own. The doubled
    // id is refused even though neither task has a type, so the ids are checked before untyped
    // tasks are dropped.
    for (const char* bad : {R"({"pass": {}})", R"({"tasks": []})", R"({"tasks": [{"type": "a"}], "pass": {}})",
                            R"({"tasks": [{"id": "a"}, {"id": "a"}], "pass": {}})"}) {
        EXPECT_EQ(ActivityConfig_TaskPass(bad).LoadState, Error) << bad;
    }
    EXPECT_EQ(ActivityConfig_TaskPass("").LoadState, Closed);
}

TEST_F(TaskPassActivity, CountsProgressByTypeAndTargetTowardsTheNextTier) {
    TaskPass::Activity_TaskPass& pass = TaskPass::Activity_TaskPass::Instance();
    pass.InitActivity(kTaskPass);
    ASSERT_EQ(pass.InitState(), Success);
    const auto info = [&] { return pass.GetCurrentInfo(); };
    EXPECT_EQ(info()->EndDate, At("2026-03-09T00:00:00Z"));
    EXPECT_EQ(info()->PayID, 12);
    const TaskPass::TaskInfo& flower = info()->CurrentTasks.At("flower");
    // The first star asks for a count of 0, which is reached from the outset, so the target is
    // star 2 with its 5.
    EXPECT_EQ(flower.targetStar, 2);
    EXPECT_EQ(flower.targtCount, 5);
    // A task without stars has nothing left to reach: it is finished at once and offers no claim.
    EXPECT_TRUE(info()->CurrentTasks.At("plain").IsFinish);
    EXPECT_FALSE(info()->CurrentTasks.At("plain").CanClaim);

    // The untargeted task counts every merge, 2 + 1 + 1 = 4, while "flower" takes only the merge
    // that names it and stays at 2. The result tells whether some task counted the call, so a type
    // that no task has gives false.
    EXPECT_TRUE(pass.AddTaskFinishCount("merge", "flower", 2));
    EXPECT_TRUE(pass.AddTaskFinishCount("merge", "", 1));
    EXPECT_TRUE(pass.AddTaskFinishCount("merge", "rock", 1)); // the type's untargeted tasks still count it
    EXPECT_FALSE(pass.AddTaskFinishCount("sell", "", 1));
    EXPECT_EQ(info()->CurrentTasks.At("any_merge").progress, 4);
    EXPECT_TRUE(info()->CurrentTasks.At("any_merge").CanClaim);
    EXPECT_EQ(info()->CurrentTasks.At("flower").progress, 2);
    // Progress 2 is short of star 2's 5, and the empty first star is not offered for claiming.
    EXPECT_FALSE(info()->CurrentTasks.At("flower").CanClaim);

    // A task whose last tier is reached shows it as its target.
    pass.ActivityData->taskDatas.At("flower").finishStar = 3;
    // This overload takes a task's id. An amount of 0 leaves the progress as it is and serves to
    // bring the info up to date with the data changed above.
    pass.AddTaskFinishCount("flower", 0);
    EXPECT_TRUE(info()->CurrentTasks.At("flower").IsFinish);
    EXPECT_EQ(info()->CurrentTasks.At("flower").targtCount, 10);
}

TEST_F(TaskPassActivity, ANewPeriodClearsProgressButKeepsThePurchaseCount) {
    TaskPass::Activity_TaskPass& pass = TaskPass::Activity_TaskPass::Instance();
    // The purchase goes straight to the save, since no configuration or period is loaded yet.
    pass.OnBuyPassComplete(); // before the activity has started
    EXPECT_EQ(SaveUtils::GetInt("A_TaskPass_TotalPayCount"), 1);
    SaveUtils::SetInt("A_TaskPass_Version", 1);
    // The saved end matches the running period, so the start below treats the save as belonging to
    // it and the pass stays paid.
    SaveUtils::SetString("A_TaskPass_EndDate", "3/9/2026 12:00:00 AM +00:00");
    pass.InitActivity(kTaskPass);
    EXPECT_TRUE(pass.GetCurrentInfo()->IsPay);
    pass.AddTaskFinishCount("any_merge", 3);
    pass.ActivityData->collectedPass.Add(1);
    pass.ActivityData->SaveToLocal();

    // The configuration moves the end: progress stays.
    const std::string moved = std::string(kTaskPass).replace(std::string(kTaskPass).find("03-09"), 5, "03-10");
    pass.InitActivity(moved);
    EXPECT_EQ(pass.GetCurrentInfo()->CurrentTasks.At("any_merge").progress, 3);
    EXPECT_TRUE(pass.GetCurrentInfo()->CurrentPass.At(1).HasClaimed);

    // March 11 is in the second repetition, March 9 to 16. Progress, claimed tiers and the paid
    // mark belong to the old period and are cleared; the number of purchases is a lifetime count
    // and stays 1.
    SetNow("2026-03-11T12:00:00Z");
    pass.InitActivity(kTaskPass);
    const auto info = pass.GetCurrentInfo();
    EXPECT_EQ(info->EndDate, At("2026-03-16T00:00:00Z"));
    EXPECT_EQ(info->CurrentTasks.At("any_merge").progress, 0);
    EXPECT_FALSE(info->CurrentPass.At(1).HasClaimed);
    EXPECT_FALSE(info->IsPay);
    EXPECT_EQ(info->payCounts, 1);
}

TEST_F(TaskPassActivity, APassBoughtBeforeTheFirstStartIsKept) {
    TaskPass::Activity_TaskPass& pass = TaskPass::Activity_TaskPass::Instance();
    // Unlike the test above, no version or end date is saved here. The first start has to adopt
    // the purchase into the current period instead of clearing it as the remains of an earlier
    // one.
    pass.OnBuyPassComplete();
    pass.InitActivity(kTaskPass);
    ASSERT_EQ(pass.InitState(), Success);
    EXPECT_TRUE(pass.GetCurrentInfo()->IsPay);
    EXPECT_EQ(pass.GetCurrentInfo()->payCounts, 1);
    EXPECT_EQ(pass.GetCurrentInfo()->EndDate, At("2026-03-09T00:00:00Z"));
}

TEST_F(TaskPassActivity, ItsTimerStartsItAgainAtThePeriodsEnd) {
    // The timer system must be running before its server time can be used to build the
    // configuration's dates.
    TimerSystem::InitSystem();
    Tick();
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    const std::string config =
        fmt::format(R"({{"start": "{}", "end": "{}", "cycle": 1, "tasks": [{{"id": "t",
        "type": "merge"}}], "pass": {{}}}})",
                    now.AddDays(-1).AddSeconds(2).ToIsoString(), now.AddSeconds(2).ToIsoString());
    // The first period began a day ago and ends in two seconds, and with a cycle of one day the
    // next one follows without a gap.
    device->SetRemoteConfig("activity_task_pass", config);
    const CustomActivitySystemConfig keys;
    ActivitySystem::Instance().InitSystemAsync(&keys);
    // The activity starts only once the system is ready, so frames are run until its info exists;
    // progress added earlier would have no task to go to.
    ASSERT_TRUE(RunUntil([] { return TaskPass::Activity_TaskPass::Instance().GetCurrentInfo() != nullptr; }));
    TaskPass::Activity_TaskPass& pass = TaskPass::Activity_TaskPass::Instance();
    pass.AddTaskFinishCount("t", 4);
    // The end is kept by value, because the restart replaces the info it is read from.
    const DateTimeOffset firstEnd = pass.GetCurrentInfo()->EndDate;
    // Three seconds carry the clock past the end. No test code calls InitActivity here, so the end
    // one day later and the progress back at 0 come from the activity's own timer.
    RunFor(3);
    ASSERT_TRUE(pass.GetCurrentInfo());
    EXPECT_EQ(pass.GetCurrentInfo()->EndDate, firstEnd.AddDays(1));
    EXPECT_EQ(pass.GetCurrentInfo()->CurrentTasks.At("t").progress, 0);
}

// --- Jigsaw ---

using JigsawActivity = Activities;

TEST_F(JigsawActivity, IsShownFromItsNoticeAndClearedForEachRepetition) {
    Jigsaw::Activity_Jigsaw& jigsaw = Jigsaw::Activity_Jigsaw::Instance();
    // The clock stands at noon on March 4, between the notice and the start, when the jigsaw is
    // already shown although its period has not begun.
    const std::string config = R"({"notice": "2026-03-04T00:00:00", "start": "2026-03-05T00:00:00",
        "end": "2026-03-08T00:00:00", "cycle": 7, "total_jigsaw": 9, "rewards": {"3": [{"name": "Coin", "num": 5}]}})";
    jigsaw.InitActivity(config);
    ASSERT_EQ(jigsaw.InitState(), Success); // before its start, after its notice
    EXPECT_EQ(jigsaw.Info()->startDate, At("2026-03-05T00:00:00Z"));
    EXPECT_EQ(jigsaw.Info()->rewards.At(3).Rewards.at(0).Source(), "Jigsaw");
    jigsaw.ActivityData->JigsawCount = 4;
    jigsaw.ActivityData->UnlockPos = {1, 5};
    jigsaw.ActivityData->SaveToLocal();
    // Unlocked positions are saved as one text of numbers with commas between them.
    EXPECT_EQ(SaveUtils::GetString("JIGSAW_UnlockPos"), "1,5");

    // The second repetition has its notice on March 11 and its start on March 12. Its very start
    // is accepted because the period is counted from the notice, and the pieces and positions of
    // the first repetition are cleared.
    SetNow("2026-03-12T00:00:00Z");
    jigsaw.InitActivity(config);
    EXPECT_EQ(jigsaw.Info()->jigsawCount, 0);
    EXPECT_TRUE(jigsaw.Info()->unlockJigsaw.IsEmpty());
    EXPECT_EQ(SaveUtils::GetInt("JIGSAW_Version"), 2);

    // No text, no end date, and a notice later than the start all close the activity quietly.
    for (const char* closed : {"", R"({"start": "2026-03-05T00:00:00"})", R"({"notice": "2026-03-06T00:00:00",
             "start": "2026-03-05T00:00:00", "end": "2026-03-08T00:00:00", "cycle": 7})"}) {
        jigsaw.InitActivity(closed);
        EXPECT_EQ(jigsaw.InitState(), Closed) << closed;
    }
    // An empty object is an error here, whereas the sign-in takes one as None.
    jigsaw.InitActivity("{}");
    EXPECT_EQ(jigsaw.InitState(), Error);
}

// A repeating activity's first period: its notice is its start unless given, and without a start or an end it is
// closed, whichever activity it is.
TEST(RepeatingActivities, ReadTheirFirstPeriodAndCycleAlike) {
    const std::string dated = R"({"start": "2026-03-01T00:00:00", "end": "2026-03-08T00:00:00", "cycle": 14})";
    const std::string open = R"({"start": "2026-03-01T00:00:00", "cycle": 14})";
    // Generic in its arguments, so one set of expectations covers both configuration types, which
    // have to agree on these field names.
    const auto check = [&](const auto& read, const auto& unended) {
        EXPECT_EQ(read.LoadState, Success);
        EXPECT_EQ(read.NoticeDate, At("2026-03-01T00:00:00Z"));
        EXPECT_EQ(read.StartDate, At("2026-03-01T00:00:00Z"));
        EXPECT_EQ(read.EndDate, At("2026-03-08T00:00:00Z"));
        EXPECT_EQ(read.Cycle, 14);
        EXPECT_EQ(unended.LoadState, Closed);
    };
    check(CycleGift2::ActivityConfig_CycleGift2(dated), CycleGift2::ActivityConfig_CycleGift2(open));
    check(Jigsaw::ActivityConfig_Jigsaw(dated), Jigsaw::ActivityConfig_Jigsaw(open));
}

// --- Cycle gifts ---

using CycleGiftActivity = Activities;

// Holds the chain's configuration as text together with a remote key. The tests that use this
// helper set no remote text under that key, so what they read comes from the text passed in.
Qelm::InAppMessage::InAppMessagePackData GiftMessage(std::string config) {
    Qelm::InAppMessage::InAppMessagePackData pack;
    pack.cycleGift_RemoteConfig = std::move(config);
    pack.cycleGift_RemoteConfigKey = "spring_gifts";
    return pack;
}

TEST_F(CycleGiftActivity, AShownMessageStartsAChainTakenPackByPack) {
    using CycleGift::Activity_CycleGift;
    Activity_CycleGift& gift = Activity_CycleGift::Instance();
    // Without a configuration the activity still starts and simply has no chain; one arrives later
    // with a message.
    gift.InitActivity("");
    ASSERT_EQ(gift.InitState(), Success);
    EXPECT_FALSE(gift.HasCycleGift());

    const std::string config = R"({"duration": 3600, "title": "Spring", "packages": [{"pay_id": 3, "pack_id": "a"},
        {"cost": 20}, {"rewards": [{"name": "Coin", "num": 9}]}]})";
    const auto message = GiftMessage(config);
    gift.SaveNewCycleGiftPack(&message);
    ASSERT_TRUE(gift.HasCycleGift());
    const auto info = gift.GetCurrentInfo();
    // A pack without an id gets one from its index counted from 0, so the third is number 2. Its
    // rewards take a source in the same way.
    EXPECT_EQ(info->cycleGiftPacks.at(2).pack_id, "cycle_pack_2");
    EXPECT_EQ(info->cycleGiftPacks.at(2).rewards.Rewards.at(0).Source(), "cycle_pack");
    EXPECT_EQ(info->endDate, At("2026-03-04T13:00:00Z"));
    // Packs open strictly in order: the index stands at 0, so pack 1 cannot be bought until pack 0
    // is claimed.
    EXPECT_FALSE(gift.CanBuy(1));
    EXPECT_TRUE(gift.ClaimReward(0));
    EXPECT_TRUE(gift.ClaimReward(1));
    EXPECT_TRUE(gift.ClaimReward(2));
    // After three claims the index is 3, one past the last pack, where there is nothing to buy.
    EXPECT_FALSE(gift.CanBuy(3));
    EXPECT_TRUE(gift.HasCycleGift()); // used up, but running until its end

    // The chain comes back from its saved configuration, and is over at its end.
    gift.InitActivity("");
    EXPECT_EQ(gift.GetCurrentInfo()->currentIndex, 3);
    EXPECT_EQ(gift.GetCurrentInfo()->title, "Spring");
    // The end itself no longer counts: at exactly 13:00, 3600 seconds after the message, the chain
    // is over.
    SetNow("2026-03-04T13:00:00Z");
    EXPECT_FALSE(gift.HasCycleGift());
}

TEST_F(CycleGiftActivity, AMessageWithoutAWorkableConfigurationStartsNoChain) {
    using CycleGift::Activity_CycleGift;
    Activity_CycleGift& gift = Activity_CycleGift::Instance();
    gift.InitActivity("");
    // A duration written as 0 closes the activity, while one left out, as in the next message,
    // gives a started activity whose chain has no time to run.
    const auto zero = GiftMessage(R"({"duration": 0})");
    gift.SaveNewCycleGiftPack(&zero);
    EXPECT_EQ(gift.InitState(), Closed);

    // Started again so that the next message does not begin from the Closed state left by the
    // first.
    gift.InitActivity("");
    const auto noDuration = GiftMessage(R"({"packages": [{}]})");
    gift.SaveNewCycleGiftPack(&noDuration);
    EXPECT_EQ(gift.InitState(), Success);
    EXPECT_FALSE(gift.HasCycleGift()); // it ends as it starts

    const auto broken = GiftMessage("{");
    gift.SaveNewCycleGiftPack(&broken);
    EXPECT_EQ(gift.InitState(), Error);
}

TEST_F(CycleGiftActivity, OlderSavesFindTheirConfigurationAndName) {
    using CycleGift::ActivityData_CycleGift;
    device->SetRemoteConfig("activity_cycle_gift", R"({"title": "remote"})");
    device->SetRemoteConfig("spring_gifts", R"({"title": "by key"})");
    // The number is saved under an older spelling of the key. Loading moves it to the current key
    // and removes the old one.
    SaveUtils::SetInt("IAMA_CycleGif_Version", 1);
    SaveUtils::SetString("IAMA_CycleGift_DisplayName", "mine");
    SaveUtils::SetString("IAMA_CycleGift_RemoteConfig", R"({"title": "stored"})");
    ActivityData_CycleGift data;
    data.LoadFromLocal();
    // At version 1 the saved text and name are both passed over: the configuration comes from the
    // activity's own remote key and the name is the default.
    EXPECT_EQ(data.remoteConfig, R"({"title": "remote"})");
    EXPECT_EQ(data.displayName, "cycle_gift");
    EXPECT_FALSE(SaveUtils::HasKey("IAMA_CycleGif_Version"));
    EXPECT_EQ(SaveUtils::GetInt("IAMA_CycleGift_Version"), 1);

    struct Case {
        int version;
        const char* config;
        const char* name;
    };
    SaveUtils::SetString("IAMA_CycleGift_RemoteConfigKey", "spring_gifts");
    // Version 2 trusts the saved text but not yet the saved name, version 3 uses both, and version
    // 4 looks the text up by the saved remote key, ahead of the stored copy.
    for (const Case& each : {Case{2, R"({"title": "stored"})", "cycle_gift"}, Case{3, R"({"title": "stored"})", "mine"},
                             Case{4, R"({"title": "by key"})", "mine"}}) {
        SaveUtils::SetInt("IAMA_CycleGift_Version", each.version);
        ActivityData_CycleGift later;
        later.LoadFromLocal();
        EXPECT_EQ(later.remoteConfig, each.config) << each.version;
        EXPECT_EQ(later.displayName, each.name) << each.version;
    }

    ActivityData_CycleGift::SetCloudDataToLocalData(Json::Object({{"IAMA_CycleGift_RemoteConfig", "{}"}}));
    // Cloud data replaces this activity's keys as a set. A remote key left behind could, at
    // version 4, lead to another text than the one the cloud brought.
    EXPECT_FALSE(SaveUtils::HasKey("IAMA_CycleGift_RemoteConfigKey"));
    EXPECT_EQ(SaveUtils::GetString("IAMA_CycleGift_RemoteConfig"), "{}");
}

TEST_F(CycleGiftActivity, ADatedChainStartsItsIndexAgainWhenItNoLongerFits) {
    using CycleGift2::Activity_CycleGift2;
    Activity_CycleGift2& gift = Activity_CycleGift2::Instance();
    const std::string config = R"({"start": "2026-03-01T00:00:00", "end": "2026-03-08T00:00:00", "cycle": 14,
        "open_lv": 6, "title": "Bloom", "packages": [{"cost": 1}, {"cost": 2}, {"cost": 3}]})";
    // The saved end is that of the running period, so the index is not reset for its age. It is
    // reset because 5 points past the three packs.
    SaveUtils::SetString("CycleGift2_EndDate", "3/8/2026 12:00:00 AM +00:00");
    SaveUtils::SetInt("CycleGift2_Index", 5);
    gift.InitActivity(config);
    ASSERT_EQ(gift.InitState(), Success);
    EXPECT_EQ(gift.ActivityData->currentIndex, 0);
    EXPECT_EQ(gift.ActivityConfig->OpenLevel, 6);
    EXPECT_TRUE(gift.HasCycleGift());

    // Index 2 is the last of three packs and the period is the same, so it is kept.
    SaveUtils::SetInt("CycleGift2_Index", 2);
    gift.InitActivity(config);
    EXPECT_EQ(gift.ActivityData->currentIndex, 2);
    SetNow("2026-03-10T00:00:00Z"); // between repetitions
    gift.InitActivity(config);
    EXPECT_EQ(gift.InitState(), Closed);
    // The second repetition runs from March 15 to 22. Index 2 would still fit the packs, but it
    // belongs to the period before, so the chain starts again at 0.
    SetNow("2026-03-16T00:00:00Z");
    gift.InitActivity(config);
    EXPECT_EQ(gift.ActivityData->currentIndex, 0);
    EXPECT_EQ(gift.ActivityData->EndDate, At("2026-03-22T00:00:00Z"));
}

// --- Cross promotion ---

constexpr const char* kPromotion = R"({"duration": 600, "texture_url": "https://pictures.example",
    "rewards": [{"name": "Gem", "num": 5}, {"name": "", "num": 2}],
    "app_info": [{"android_id": "com.example.pond", "IOS_ID": "1234", "icon": "pond.png", "banner": "wide.png"}]})";

class CrossPromotionActivity : public Activities {
protected:
    void Installed(bool installed) {
        // Replaces the bridge's answer for every package, since the name it is asked about is
        // ignored.
        device->GetBridge().Define("checkAppInstalled", [installed](const std::string&) { return installed; });
    }
};

TEST_F(CrossPromotionActivity, ClaimsOnceForAnInstalledAppUntilTheEnd) {
    using CrossPromotion::Activity_CrossPromotion;
    Activity_CrossPromotion& promotion = Activity_CrossPromotion::Instance();
    promotion.InitActivity(kPromotion);
    ASSERT_EQ(promotion.InitState(), Success);
    // The second reward has an empty name and is left out without failing the configuration.
    EXPECT_EQ(promotion.ActivityConfig->InstalledRewards.Count(), 1);
    // An app is known by either of its store ids, and the names of those members are matched
    // without regard to case, as the mixed spellings in these configurations show.
    EXPECT_TRUE(promotion.IsPromotionAppID("1234"));
    EXPECT_FALSE(promotion.IsPromotionAppID("com.example.other"));

    Qelm::InAppMessage::InAppMessagePackData message;
    message.crossPromotion_packageID = "com.example.pond";
    promotion.SaveNewPromotion(&message);
    EXPECT_TRUE(promotion.HasPromotion());
    // A refused claim uses nothing up: the same promotion can be claimed below once the app is
    // there.
    EXPECT_FALSE(promotion.TryClaimRewards()); // the desktop has no such app
    Installed(true);
    // 600 seconds after noon. Here the end still counts, unlike that of a gift chain.
    SetNow("2026-03-04T12:10:00Z"); // the very end
    EXPECT_TRUE(promotion.TryClaimRewards());
    EXPECT_FALSE(promotion.TryClaimRewards());

    promotion.InitActivity(kPromotion);
    EXPECT_FALSE(promotion.HasPromotion());
    // Claiming sets the saved end to the smallest date, so a later start does not bring the
    // promotion back.
    EXPECT_EQ(SaveUtils::GetString("IAMA_CrossPromotion_EndDate"), DateTimeOffset::MinValue().ToString());

    // The clock stands at 12:10, so the same message runs until 12:20. One millisecond more is too
    // late, even with the app installed.
    promotion.SaveNewPromotion(&message);
    SetNow("2026-03-04T12:20:00.001Z");
    EXPECT_FALSE(promotion.TryClaimRewards());
}

TEST_F(CrossPromotionActivity, GivesPicturesAndStoreLinksOfConfiguredApps) {
    using CrossPromotion::Activity_CrossPromotion;
    Activity_CrossPromotion& promotion = Activity_CrossPromotion::Instance();
    promotion.InitActivity(kPromotion);
    EXPECT_EQ(promotion.GetCrossPromoteIconUrl("1234"), "https://pictures.example/pond.png");
    EXPECT_EQ(promotion.GetCrossPromoteBannerUrl("com.example.pond"), "https://pictures.example/wide.png");
    // The app has no background picture configured, so what remains is the base address and its
    // slash. An unknown app gives an empty text instead.
    EXPECT_EQ(promotion.GetCrossPromoteBgUrl("com.example.pond"), "https://pictures.example/");
    EXPECT_EQ(promotion.GetCrossPromoteIconUrl("nothing"), "");

    promotion.GetMoreGameApp("1234", nullptr);
    const auto opened = device.CallsOf("getApp");
    ASSERT_EQ(opened.size(), 1u);
    // The app was asked for by its other id, but the bridge receives the package name from the
    // configuration.
    EXPECT_EQ(std::get<std::string>(opened.at(0).at(0)), "com.example.pond");

    // Without a base address a picture's file name leads nowhere, so the result is empty.
    promotion.InitActivity(R"({"app_info": [{"Android_ID": "a", "icon": "i.png"}]})");
    EXPECT_EQ(promotion.GetCrossPromoteIconUrl("a"), "");
    for (const char* config : {R"({"app_info": []})", ""}) {
        promotion.InitActivity(config);
        EXPECT_EQ(promotion.InitState(), Closed);
    }
    // A reward with no "name" member fails the whole configuration, whereas the empty name in
    // kPromotion only drops that reward.
    promotion.InitActivity(R"({"rewards": [{"num": 1}], "app_info": [{"Android_ID": "a"}]})");
    EXPECT_EQ(promotion.InitState(), Error);
}

} // namespace
