// The friends' lists, their cache and the answers of their cloud functions, with the answers given by hand.

#include "match3/bridge/match3_energy_manager.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "social/friends/friends_cloud_functions.h"
#include "social/friends/friends_system.h"
#include "social/friends/qz_nakama_friend_service.h"
#include "support/platform_test.h"
#include "ui/framework/ui_panel_base.h"

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using Listener = Qelm::PlatformSdkListener;
using namespace Qelm::Chat;

namespace {

// Drives the friends' singleton with cloud replies made by the test. A request leaves its
// callbacks waiting under the function's name, Answer hands in a reply by the same route the host
// uses, and the test then reads the lists, the stored cache and the callbacks that ran. Firebase
// has to be initialised before the first request, which the constructor sees to.
class FriendsModelTest : public PlatformTest {
protected:
    FriendsModelTest() {
        FirebaseSystem::Instance().InitSystem();
        // With this fault the device leaves cloud functions unanswered, so a callback runs because
        // the test called Answer. A reply from elsewhere would upset the counts that Waiting reads
        // and the order in which answers are judged.
        device.SetFault("cloudfunction", host::Fault::NeverAnswer);
    }

    // The game hears an answer that its host never sent.
    static void Answer(const std::string& function, const Json& reply) {
        // The listener takes a single string: the function's name, a bar, then the reply as JSON,
        // as in social-init|{"result":"ok"}.
        Listener::Receive("onCloudFunctionResult", function + "|" + reply.Dump());
    }
    // The power is passed as Json and not as a number, so that a test can also send text such as
    // "12" or "many". Fields left out here, such as the kind and time of a mail, are added with
    // Set.
    static Json Person(const std::string& uid, const Json& power = 3) {
        return Json::Object({{"uid", uid}, {"name", "Camp " + uid}, {"image", "Profile_picture_2"}, {"power", power}});
    }
    // Counts the callbacks still waiting for an answer, which stand for the requests in flight. A
    // function with no entry gives a null pointer and counts as zero.
    static size_t Waiting(const std::string& function) {
        const auto* waiters = FirebaseSystem::Instance().CloudFunctionCallBack.Find(function);
        return waiters ? waiters->size() : 0;
    }
    template <class Rows>
    static std::vector<std::string> Uids(const Rows& rows) {
        std::vector<std::string> uids;
        for (const auto& row : rows)
            uids.push_back(row.uid.value_or("<none>"));
        return uids;
    }

    FriendsSystem& friends = FriendsSystem::Instance();
};

TEST_F(FriendsModelTest, TheCacheKeepsEveryFieldAndANullPictureStaysNull) {
    friends.MyFriendList = {FriendsData_Friend("f1", "Fern", std::nullopt, 12, 7)};
    friends.messageList = {FriendsData_Message("m1", "Moss", "Profile_picture_3", FriendsMessageType::FriendsRequest)};
    friends.recommendFriendsList = {FriendsData_People("s1", "", "Profile_picture_4", 1, 2)};
    friends.SaveFriendList();
    // The whole text is compared, so a renamed key, a changed order or a dropped field shows here.
    // The missing picture is written as an explicit null, and the Score, which the test did not
    // set, as 0.
    EXPECT_EQ(SaveUtils::GetString("FriendSystem_MyFriendList2"),
              R"([{"uid":"f1","name":"Fern","profile":null,"PowerCount":12,"StarCount":7,"Score":0}])");

    // The lists are emptied in memory first, so that what is found after the load can have come
    // from the store alone.
    friends.MyFriendList.clear();
    friends.messageList.clear();
    friends.recommendFriendsList.clear();
    friends.LoadFriendList();
    ASSERT_EQ(friends.MyFriendList.size(), 1u);
    EXPECT_EQ(friends.MyFriendList[0].profile, std::nullopt);
    EXPECT_EQ(friends.MyFriendList[0].PowerCount, 12);
    EXPECT_EQ(friends.messageList.at(0).MessageType, FriendsMessageType::FriendsRequest);
    // An empty name comes back as an empty string. It is not turned into null, as the missing
    // picture above is not turned into an empty string.
    EXPECT_EQ(friends.recommendFriendsList.at(0).name, "");
}

TEST_F(FriendsModelTest, OnlyTheCachedListsAreReplacedAndOneBadListEmptiesAll) {
    friends.MyFriendList = {FriendsData_Friend("f1", "Fern", {}, 1, 1)};
    // Of the three lists just the mail has a cached text here. The load therefore fills the mail
    // and leaves the friend "f1", who exists in memory alone, where he was.
    SaveUtils::SetString("FriendSystem_MessageList2", R"([{"uid":"m1","name":"M","profile":null,"MessageType":1}])");
    friends.LoadFriendList();
    EXPECT_THAT(Uids(friends.MyFriendList), ElementsAre("f1"));
    EXPECT_THAT(Uids(friends.messageList), ElementsAre("m1"));

    // The uid is a number where text is expected, so this one list cannot be read. The load then
    // empties all three lists, even the mail, whose cached text is still good.
    SaveUtils::SetString("FriendSystem_recommondList2", R"([{"uid":7}])");
    friends.LoadFriendList();
    EXPECT_THAT(friends.MyFriendList, IsEmpty());
    EXPECT_THAT(friends.messageList, IsEmpty());
    EXPECT_THAT(friends.recommendFriendsList, IsEmpty());
}

TEST_F(FriendsModelTest, ABlankIdIsNobodysFriendAndTheCacheAnswersBeforeTheCloud) {
    // Just the cache is written, and no list is loaded or fetched, so a true answer for "f1" must
    // come from the stored text. The first record has a blank uid on purpose: a plain comparison
    // would find it when asked about "".
    SaveUtils::SetString("FriendSystem_MyFriendList2",
                         R"([{"uid":"","name":"","profile":null},{"uid":"f1","name":"F","profile":null}])");
    EXPECT_TRUE(friends.IsMyFriend("f1"));
    EXPECT_FALSE(friends.IsMyFriend(""));
    EXPECT_FALSE(friends.IsMyFriend("  "));
    friends.AddToAddFriendDict("s1");
    // The second call adds nothing, so the list of people already asked holds each uid once.
    friends.AddToAddFriendDict("s1");
    EXPECT_THAT(friends.TryAddFriendList_UID, ElementsAre("s1"));
    // "f1" was not added to the list of people asked, yet the answer is true, since he is already
    // a friend according to the cache.
    EXPECT_TRUE(friends.ContainsInTryAddFriendDict("f1"));
}

TEST_F(FriendsModelTest, AListKeepsTheCloudsOrderAndReadsNumbersFromTheirText) {
    bool succeeded = false;
    friends.RefreshMyFriendsList([&] { succeeded = true; });
    // The keys zed, amy and kim are out of alphabetical order, so a container that sorts its keys
    // would give a, k, z. The expected z, a, k is the order in which the reply lists them.
    Answer("social-my_friends", Json::Object({{"result", "ok"},
                                              {"data", Json::Object({{"zed", Person("z", "12")},
                                                                     {"amy", Person("a", "many")},
                                                                     {"kim", Json::Object({{"uid", "k"}})}})}}));
    EXPECT_TRUE(succeeded);
    EXPECT_THAT(Uids(friends.MyFriendList), ElementsAre("z", "a", "k"));
    // The text "12" is read as 12, and "many", which holds no number, becomes 0 without failing
    // the list. The third record has no name at all and keeps null for it.
    EXPECT_EQ(friends.MyFriendList[0].PowerCount, 12);
    EXPECT_EQ(friends.MyFriendList[1].PowerCount, 0);
    EXPECT_EQ(friends.MyFriendList[2].name, std::nullopt);
}

TEST_F(FriendsModelTest, AFailedListAnswerCallsFailureOrNothing) {
    struct Case {
        Json reply;
        std::vector<std::string> heard;
        // Whether the one friend put in before the request is still there after the answer.
        bool listKept;
        const char* logged; // the error logged, if any
    };
    // A reply without a "result" runs neither callback and leaves the list alone. With a result,
    // both a refusal and an "ok" without "data" empty the list and call failure. A "data" that is
    // present but null is an empty list, and so a success.
    const Case cases[] = {
        {Json::Object({{"data", Json::Object()}}), {}, true, nullptr},
        {Json::Object({{"result", "ok"}}), {"failed"}, false, nullptr},
        {Json::Object({{"result", "no"}, {"message", "later"}}),
         {"failed"},
         false,
         "[Friends Cloud Function] : Get social-my_friends false:later"},
        // Records that stand in no object are no list, though the answer said "ok".
        {Json::Object({{"result", "ok"}, {"data", Json::Array().Add(Person("a"))}}),
         {"failed"},
         false,
         "[MyFriendsData] Parse error!"},
        {Json::Object({{"result", "ok"}, {"data", nullptr}}), {"done"}, false, nullptr},
    };
    for (const Case& each : cases) {
        // The list is filled again for each case, so that one row afterwards means the answer left
        // it alone and none means the answer emptied it.
        friends.MyFriendList = {FriendsData_Friend("old", "Old", {}, 0, 0)};
        friends.RefreshMyFriendsList(Note("done"), Note("failed"));
        Answer("social-my_friends", each.reply);
        EXPECT_EQ(Heard(), each.heard) << each.reply.Dump();
        EXPECT_EQ(friends.MyFriendList.size(), each.listKept ? 1u : 0u) << each.reply.Dump();
        // Taking the errors also clears them. Two cases in a row log one error each, and the
        // second would otherwise count two.
        const auto errors = TakeErrors();
        EXPECT_EQ(errors.size(), each.logged ? 1u : 0u) << each.reply.Dump();
        if (each.logged && !errors.empty())
            EXPECT_THAT(errors[0], testing::HasSubstr(each.logged));
    }
}

TEST_F(FriendsModelTest, MailOfAnUnknownKindIsKeptAsNoneAndATimeOutOfRangeFailsTheList) {
    friends.RefreshMessageList(Note("done"), Note("failed"));
    // Four mails, each with its own oddity: a time given as text, no time at all, a kind that is
    // not known, and no kind together with a time that is no number. None of these fails the list,
    // so success is heard and four rows stay.
    Answer("social-friend_messages",
           Json::Object({{"result", "ok"},
                         {"data", Json::Object({{"1", Person("g").Set("type", "gift").Set("timestamp", "5")},
                                                {"2", Person("i").Set("type", "invite")},
                                                {"3", Person("x").Set("type", "poke")},
                                                {"4", Person("n").Set("timestamp", "soon")}})}}));
    EXPECT_THAT(Heard(), ElementsAre("done"));
    std::vector<FriendsMessageType> types;
    for (const auto& mail : friends.messageList)
        types.push_back(mail.MessageType);
    EXPECT_THAT(types, ElementsAre(FriendsMessageType::Gift, FriendsMessageType::FriendsRequest,
                                   FriendsMessageType::None, FriendsMessageType::None));
    // One error for four mails: the unknown kind "poke" is logged, while the mail that names no
    // kind becomes None silently.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("cannot found this message_type：poke")));
    EXPECT_FALSE(friends.isFreshFriendMessage(engine::DateTime(5)));

    friends.RefreshMessageList(Note("done"), Note("failed"));
    // Unlike "soon" above, "-1" does read as a number, but it lies outside what a time can hold.
    // That fails the list as a whole, and the mails from the first answer are gone as well.
    Answer("social-friend_messages",
           Json::Object({{"result", "ok"}, {"data", Json::Object({{"1", Person("g").Set("timestamp", "-1")}})}}));
    EXPECT_THAT(Heard(), ElementsAre("failed"));
    EXPECT_THAT(friends.messageList, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("[FriendMessageData] Parse error!")));
}

// Each gift waits for the answer to the one before, so that no answer speaks for another gift.
TEST_F(FriendsModelTest, CollectingEveryGiftJudgesEachByItsOwnAnswer) {
    std::vector<std::string> judged;
    bool done = false;
    friends.AcceptAllGifts(
        {"a", "b", "c"}, [&](const std::string& uid, bool accepted) { judged.push_back(uid + (accepted ? "+" : "-")); },
        [&] { done = true; });
    for (const char* reply : {"ok", "error", "ok"}) {
        // One request waits at a time: the gift after this one is sent once this one's answer has
        // come. The replies carry no uid, so two requests in flight could not be told apart.
        EXPECT_EQ(Waiting("social-accept_gift"), 1u);
        Answer("social-accept_gift", Json::Object({{"result", reply}}));
    }
    // The answers ok, error, ok fall to a, b and c in turn. The refusal of b is reported for b
    // alone and does not stop c from being collected.
    EXPECT_THAT(judged, ElementsAre("a+", "b-", "c+"));
    // The last gift's answer is not yet the end. The mail list is asked for once more, and the
    // closing callback waits for that answer.
    EXPECT_FALSE(done);
    Answer("social-friend_messages", Json::Object({{"result", "ok"}, {"data", Json::Object()}}));
    EXPECT_TRUE(done);
    EXPECT_FALSE(friends.IsAcceptingAllGifts());
}

TEST_F(FriendsModelTest, SocialInitKeepsTheTagAndTheInvitesAndRefusesAnEmptyTag) {
    FriendsCloudFunctions& cloud = FriendsCloudFunctions::Instance();
    cloud.FriendsSystem_SocialInit(Note("pip"), Note("tag"));
    Answer("social-init",
           Json::Object({{"result", "ok"},
                         {"refresh_time_secs", "x"},
                         {"data", Json::Object({{"num", "2"}, {"tag", "AB12CD34"}, {"invite_num", 3}})}}));
    // The count sent as the text "2" is enough to set off the pip, and the tag is handed on after
    // it.
    EXPECT_THAT(Heard(), ElementsAre("pip ", "tag AB12CD34"));
    EXPECT_EQ(cloud.ConfirmInviteNum, 3);
    // A refresh time that cannot be read becomes 0. The second answer below leaves the field out
    // altogether, and that gives -1, so the two cases stay distinct.
    EXPECT_EQ(cloud.lastConfirmInviteRemainSeconds, 0);

    cloud.FriendsSystem_SocialInit(Note("pip"), Note("tag"));
    Answer("social-init", Json::Object({{"result", "ok"}, {"data", Json::Object({{"num", 0}, {"tag", ""}})}}));
    // A count of 0 sets off no pip. The empty tag does not replace the one already kept, so the
    // callback receives AB12CD34 from the first answer again.
    EXPECT_THAT(Heard(), ElementsAre("tag AB12CD34"));
    EXPECT_EQ(cloud.lastConfirmInviteRemainSeconds, -1);
}

// The home's look for mail, as often as friend notifications are asked for, waits for the interval and for the
// player to be signed in to the cloud, and leaves the look to the friends panel while that is up.
TEST_F(FriendsModelTest, TheHomesLookForMailWaitsForTheIntervalASignInAndAClosedPanel) {
    FriendsCloudFunctions& cloud = FriendsCloudFunctions::Instance();
    QzNakamaFriendService service;
    service.InitSocial([] {});
    ASSERT_EQ(Waiting("social-init"), 1u);
    // A last look of 60 seconds ago is well past the interval, which leaves the missing sign-in as
    // the one thing that can hold the look back.
    cloud.mailLookedForAt = engine::Time::PreciseRealNow() - 60;
    ASSERT_FALSE(FirebaseSystem::Instance().IsFirebaseLinked());
    service.LookForNews();
    EXPECT_EQ(Waiting("social-init"), 1u);

    TestHost::SignIn();
    ASSERT_TRUE(FirebaseSystem::Instance().IsFirebaseLinked());
    // Signing in may itself send a request, so the checks below compare with the count taken here
    // and not with a fixed number.
    const size_t signedIn = Waiting("social-init");
    // The interval is 30 seconds, tried from both sides: 29 seconds is too early, and 30, set
    // below, is enough. After that just the open panel stands in the way.
    cloud.mailLookedForAt = engine::Time::PreciseRealNow() - 29;
    service.LookForNews();
    EXPECT_EQ(Waiting("social-init"), signedIn);
    cloud.mailLookedForAt = engine::Time::PreciseRealNow() - 30;
    friends.uiPanel_Friends = SceneObject::Create()->AddComponent<UIPanelBase>();
    service.LookForNews();
    EXPECT_EQ(Waiting("social-init"), signedIn);
    // Nothing but the panel changes here. The look now goes out, which shows that the refusal
    // before it left the time of the last look as it was.
    friends.uiPanel_Friends = nullptr;
    service.LookForNews();
    EXPECT_EQ(Waiting("social-init"), signedIn + 1);
    // The look just made has set the time of the last look anew, so a second call right after it
    // sends nothing.
    service.LookForNews();
    EXPECT_EQ(Waiting("social-init"), signedIn + 1);
}

// The day of the gifts is the server's, from midnight UTC; until its time is known, no gift can be sent.
TEST_F(FriendsModelTest, TheDaysGiftsCountFromTheServersMidnightAndNoneGoBeforeItsTimeIsKnown) {
    // Reads the count straight from the store, so that the value in memory and the value saved can
    // be checked apart.
    const auto stored = [] { return SaveUtils::GetInt("FriendSystem_TotalGiveGiftCountToday", 0); };
    engine::DeviceClock::Set(engine::DateTimeOffset::Parse("2026-03-04T23:59:00Z"));
    SaveUtils::SetInt("FriendSystem_TotalGiveGiftCountToday", 2);
    SaveUtils::SetString("FriendSystem_LastGiveGiftCountSaveDateTime",
                         std::to_string(engine::DateTime::UtcNow().Ticks()));
    ASSERT_FALSE(TimerSystem::IsGetServerUtcSuccess());
    // While the server's time is unknown the count in memory goes to 5, which leaves no gift to
    // send. The stored 2 is not overwritten, so the true count is still there when the time
    // arrives.
    friends.RefreshTodayTotalCanGiveCount();
    EXPECT_EQ(friends.TotalGiveGiftCountToday, 5);
    EXPECT_EQ(stored(), 2);

    TimerSystem::InitSystem();
    ASSERT_TRUE(RunUntil([] { return TimerSystem::IsGetServerUtcSuccess(); }));
    const engine::DateTime now = TimerSystem::ServerUtcNow().UtcDateTime();
    // The stamps below are built from this date, so the test first makes sure that the server's
    // day is the one the device's clock was set to.
    ASSERT_EQ(now.Date(), engine::DateTime(2026, 3, 4));
    struct Case {
        std::string stamp; // when the count was last started or raised
        int count;
    };
    // A stamp of exactly midnight belongs to today and keeps the count of 4. One second earlier is
    // yesterday, and the count starts again at 0, as it does for a stamp that cannot be read.
    for (const Case& each :
         {Case{std::to_string(now.Date().Ticks()), 4},
          Case{std::to_string((now.Date() - engine::TimeSpan::FromSeconds(1)).Ticks()), 0}, Case{"not a time", 0}}) {
        // Written again for each case, because a case that starts the count anew also stores 0.
        SaveUtils::SetInt("FriendSystem_TotalGiveGiftCountToday", 4);
        SaveUtils::SetString("FriendSystem_LastGiveGiftCountSaveDateTime", each.stamp);
        friends.RefreshTodayTotalCanGiveCount();
        EXPECT_EQ(friends.TotalGiveGiftCountToday, each.count) << each.stamp;
        // With the server's time known the result goes to the store too, unlike the 5 above.
        EXPECT_EQ(stored(), each.count) << each.stamp;
        EXPECT_EQ(friends.LastGiveGiftCountSaveDateTime.Date(), now.Date()) << each.stamp;
    }

    // A friend's marker counts from the server's midnight, and not a second before it.
    FriendsData_Friend::SaveSendGiftToday("f1");
    EXPECT_TRUE(FriendsData_Friend::HasSendGiftToday("f1"));
    EXPECT_FALSE(FriendsData_Friend::HasSendGiftToday(""));
    // A friend's marker is kept under SendGiftKey_ and the uid, as the ticks of the time when the
    // gift was sent.
    SaveUtils::SetString("SendGiftKey_f2", std::to_string(now.Date().Ticks()));
    EXPECT_TRUE(FriendsData_Friend::HasSendGiftToday("f2"));
    SaveUtils::SetString("SendGiftKey_f2", std::to_string((now.Date() - engine::TimeSpan::FromSeconds(1)).Ticks()));
    EXPECT_FALSE(FriendsData_Friend::HasSendGiftToday("f2"));
}

TEST_F(FriendsModelTest, TheInviteLadderPaysAtItsCountsAndShowsTheWayToTheNext) {
    FriendsCloudFunctions& cloud = FriendsCloudFunctions::Instance();
    struct Case {
        int count, current, end, gems;
        const char* item;
    };
    // Progress is counted within the present rung and not from zero. With 2 invites it is 1 of 2,
    // on the rung from 1 to 3. The third invite completes that rung and opens the next at 0 of 2,
    // and 12 invites are 2 of 5, between 10 and 15.
    for (const Case& each : {Case{0, 0, 1, 10, "FriendElf_001_Egg"}, Case{2, 1, 2, 30, "FriendElf_001_Lv1"},
                             Case{3, 0, 2, 50, "FriendElf_001_Lv1"}, Case{12, 2, 5, 100, "FriendElf_001_Nest"}}) {
        cloud.ConfirmInviteNum = each.count;
        // None of the expected numbers is negative, so an output that the call leaves unset shows
        // up as -1.
        int current = -1, end = -1, gems = -1;
        std::string item;
        friends.GetCurrentRewardProgress(current, end, gems, item);
        EXPECT_EQ(std::tie(current, end, gems, item), std::tie(each.current, each.end, each.gems, each.item))
            << each.count;
    }
}

} // namespace

namespace {

// Signs the player in and then listens to a chat room, so that messages have somewhere to go. What
// was sent is read from the calls recorded by the device.
class FriendsChatTest : public PlatformTest {
protected:
    FriendsChatTest() {
        TestHost::SignIn();
        friends.chatModule_Friends().StartListenChat("global", "bramble_quests", false);
    }
    // Shortens each sent message to its type, a space and whichever of content, emoji and level it
    // carries. A text gives "text hello", a notice "notice 1000", and a request for help, which
    // carries none of them, "helps " with the space left at its end.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& call : device.CallsOf("sendChat")) {
            const Json message = Json::Parse(std::get<std::string>(call.at(2)));
            sent.push_back(message.GetString("type") + " " + message.GetString("content") + message.GetString("emoji") +
                           message["level"].AsString());
        }
        return sent;
    }

    FriendsSystem& friends = FriendsSystem::Instance();
};

// Counted from "hello" at 0 seconds, "dropped" comes at 0.3 and is too early. The blank line at
// 0.8 is not sent but still starts a new half second. The emoji at 1.0 would be late enough after
// "hello", yet is held back because the blank line was 0.2 seconds before it.
TEST_F(FriendsChatTest, SendingIsHeldToOneMessageAHalfSecondAndBlankOnesStillCount) {
    friends.SendChatMessage(FriendsChatMsgType::text, "hello");
    engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(0.3));
    friends.SendChatMessage(FriendsChatMsgType::text, "dropped");
    engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(0.5));
    friends.SendChatMessage(FriendsChatMsgType::text, "  ");
    engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(0.2));
    friends.SendChatMessage(FriendsChatMsgType::emoji, "emoji3");
    // The waits of 0.6 seconds rule out the time limit. "12a" is dropped because a notice needs a
    // whole number for its level, and "1000" goes through.
    for (const char* level : {"12a", "1000"}) {
        engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(0.6));
        friends.SendChatMessage(FriendsChatMsgType::notice, level);
    }
    engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(0.6));
    friends.SendChatMessage(FriendsChatMsgType::emoji, "emoji3");
    EXPECT_THAT(Sent(), ElementsAre("text hello", "notice 1000", "emoji emoji3"));
}

TEST_F(FriendsChatTest, EnergyIsAskedForOnceAUtcDayAndNotWhenItIsFull) {
    // A player who has not asked yet has the first day of year 1 as the last date, so the next
    // request is due on the second, long past.
    EXPECT_EQ(friends.GetNextRequestDate(), engine::DateTimeOffset(engine::DateTime(1, 1, 2)));
    Match3EnergyManager::Instance().SetEnergyCount(Match3EnergyManager::MaxEnergyCount());
    EXPECT_FALSE(friends.CanRequestMatch3Energy());
    Match3EnergyManager::Instance().SetEnergyCount(0);
    ASSERT_TRUE(friends.CanRequestMatch3Energy());
    // Sending the message is itself what records the request. No separate call marks the day as
    // used.
    friends.SendChatMessage(FriendsChatMsgType::helps, "");
    EXPECT_FALSE(friends.CanRequestMatch3Energy());
    const engine::DateTime asked = friends.lastRequestEnergyDate.UtcDateTime();
    // The next request is due at the midnight that follows and not 24 hours later: asked at 15:00
    // UTC, it is open again nine hours on.
    EXPECT_EQ(friends.GetNextRequestDate().UtcDateTime(), asked.Date() + engine::TimeSpan::FromDays(1));
    EXPECT_THAT(Sent(), ElementsAre("helps "));
}

} // namespace

namespace {

using FriendsProgressTest = PlatformTest;

// The host's progress indicator is modal: a request that never reached the cloud must take it down as well.
TEST_F(FriendsProgressTest, ARequestThatFailsOnTheWayEndsTheProgressIndicator) {
    // This fixture is the plain platform test, without the set-up of the two above, so Firebase is
    // initialised here.
    FirebaseSystem::Instance().InitSystem();
    std::vector<std::string> heard;
    FriendsSystem::Instance().DeleteFriend("f1", {}, [&] { heard.push_back("failed"); });
    EXPECT_EQ(device.CallsOf("showProgressBar").size(), 1u);
    // A request that fails on the way comes back through a different event from an answer, with an
    // error code and message in place of a result. It has to reach the same failure callback.
    Listener::Receive("onCloudFunctionFailed", R"(social-delete_friend|{"code":"UNAVAILABLE","message":"offline"})");
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_EQ(device.CallsOf("hideProgressBar").size(), 1u);
}

} // namespace

namespace {

TEST_F(FriendsModelTest, ClaimedHelpsBecomeMatch3EnergyAndOnlyMineCanBeClaimed) {
    TestHost::SignIn();
    Match3EnergyManager::Instance().SetEnergyCount(0);
    // The speaker's uid is the signed-in player's own, which is what makes this request "mine".
    // The sign-in above must come first, since it supplies that uid.
    auto request =
        MakeShared<ChatMsg_Helps>(FirebaseSystem::Instance().FirebaseID(), "Me", std::nullopt, 5, std::nullopt);
    request->messageID = "0000000000000009";
    request->current_helps = ChatMsg_Helps::Helpers{{"a", ChatMsgProfileCore()}};
    // A copy that differs in the speaker alone, so that nothing else can explain why it is
    // refused.
    auto others = MakeShared<ChatMsg_Helps>(*request);
    others->speakerUID = "someone";

    // Another player's request is turned down before anything is sent, so no callback waits for
    // the cloud.
    friends.TryChaimMatch3Energy(others, {});
    EXPECT_EQ(Waiting("friends-helps_claim"), 0u);
    friends.TryChaimMatch3Energy(request, {});
    ASSERT_EQ(Waiting("friends-helps_claim"), 1u);
    const Json helper = Json::Object({{"uid", "a"}, {"name", "A"}, {"claimed", 0}});
    Answer(
        "friends-helps_claim",
        Json::Object({{"result", "ok"}, {"data", Json::Object({{"claim", Json::Array({helper, helper, helper})}})}}));
    // Energy follows the records in the answer's "claim" list, one for each: three records raise
    // it from 0 to 3. They all name the same helper, so it is records that count and not different
    // people.
    EXPECT_EQ(Match3EnergyManager::Instance().EnergyCount(), 3);
}

} // namespace
