/*
 * Runs the game's end of the platform bridge against a simulated device. Outgoing calls go through
 * the SDK object, SaveUtils and AnalyticsUtils, and are checked by their results and by the calls
 * that the device recorded. Incoming messages enter at Listener::Receive and are checked by the
 * events they raise: subscribers made with Note write a line each, and Heard hands over the lines
 * gathered since it was last asked. The SDK instance and the listener's events are static, so a
 * test that swaps or empties them affects whatever runs next in the process.
 */
#include "platform/bridge/analytics_utils.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/storage/save_utils.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

using engine::HostArguments;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Listener = PlatformSdkListener;
using namespace std::string_literals;

namespace {

using BridgeTest = PlatformTest;

// Payments are held only while no one listens for them, as before the game's first level is up: the listeners of a game
// that an earlier test in this process left up stand aside meanwhile.
class PaymentListenersAside {
public:
    PaymentListenersAside() = default;
    ~PaymentListenersAside() {
        // Assigning replaces the whole event, so subscribers that the test added while this object
        // lived are dropped as the earlier ones return.
        Listener::OnPaymentEvent = std::move(m_payments);
        Listener::OnPaymentWithPayloadEvent = std::move(m_withPayload);
    }
    // A copy would write its listeners back a second time, over whatever had been subscribed after
    // the first return.
    PaymentListenersAside(const PaymentListenersAside&) = delete;
    PaymentListenersAside& operator=(const PaymentListenersAside&) = delete;

private:
    // The initializers do the taking: std::exchange empties the event and keeps what it held, so
    // declaring the object is enough. It has to be declared before the first payment message.
    decltype(Listener::OnPaymentEvent) m_payments = std::exchange(Listener::OnPaymentEvent, {});
    decltype(Listener::OnPaymentWithPayloadEvent) m_withPayload =
        std::exchange(Listener::OnPaymentWithPayloadEvent, {});
};

// Looks the instance up at each call, so that after SetInstance the tests speak to the new one.
// The base type lets the same calls work with a plain PlatformSdkBase.
Qelm::PlatformSdkBase& Sdk() {
    return PlatformSdk::Instance();
}

TEST_F(BridgeTest, NothingIsSentBeforeTheStartOrAfterTheEnd) {
    // Stored while the bridge is still up, so that a later -1 means that the store was not asked,
    // and not that the key is missing.
    SaveUtils::SetInt("coins", 5);
    PlatformSdk::SetInstance(nullptr);
    EXPECT_EQ(SaveUtils::GetInt("coins", -1), -1);
    EXPECT_EQ(Sdk().GetConfig(9), "_");

    const Task<> started = Sdk().InitAsync(true);
    Tick(2);
    EXPECT_TRUE(started.IsDone());
    EXPECT_EQ(SaveUtils::GetInt("coins", -1), 5);

    // The end is final: a further InitAsync returns a finished task without reopening the bridge,
    // and the stored 5 reads as the fallback again.
    Listener::Receive("onAndroidDestroyed");
    EXPECT_TRUE(Sdk().InitAsync(true).IsDone());
    EXPECT_EQ(SaveUtils::GetInt("coins", -1), -1);
}

TEST_F(BridgeTest, AMissingHostCostsEightSecondsAndOneError) {
    device.Stop();
    PlatformSdk::SetInstance(nullptr);
    const Task<> started = Sdk().InitAsync(true);
    // The two runs close in on the limit: at 7.9 seconds the start still waits, at 8.1 it has
    // given up. The task then completes as usual, and the failure shows only in the log.
    RunFor(7.9);
    EXPECT_FALSE(started.IsDone());
    RunFor(0.2);
    EXPECT_TRUE(started.IsDone());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("PlatformSdk Init Error:::\n")));
}

// Crosses two kinds of failure, a host method that fails and one that is not there, with two kinds
// of operation. HasKey and TrackMainLine swallow one kind each, GetConfig and CopyText throw
// HostError for one each, so the operation decides and not the kind of failure.
TEST_F(BridgeTest, OnlyCatchingOperationsSurviveAFailingHost) {
    device.SetFault("mmContainsKey", host::Fault::Fail);
    device.SetFault("getConfig", host::Fault::Fail);
    device->GetBridge().Undefine("trackMainLine");
    device->GetBridge().Undefine("copyText");
    EXPECT_FALSE(SaveUtils::HasKey("key"));
    EXPECT_NO_THROW(Sdk().TrackMainLine("label", 1));
    EXPECT_THROW(Sdk().GetConfig(9), engine::HostError);
    EXPECT_THROW(Sdk().CopyText("text"), engine::HostError);
}

// A call whose name or signature the host lacks would be dropped in silence, or throw.
TEST_F(BridgeTest, TheHostHasEveryMethodThatTheBridgeCalls) {
    int calls = 0;
    device->GetBridge().observer = [&](const std::string&, const HostArguments&) { ++calls; };
    // Deduces the parameter types from the member pointer and passes a default value for each:
    // zero, false, an empty text or an empty callback. Decaying the type first turns a reference
    // parameter into a value that can be made on the spot.
    const auto reaches = [&]<typename Result, typename... Args>(Result (Qelm::PlatformSdkBase::*operation)(Args...)) {
        calls = 0;
        (Sdk().*operation)(std::decay_t<Args>()...);
        // Exactly one call has to arrive. An operation that returns early on empty arguments, or
        // that calls twice, fails here as well as one whose method the host lacks.
        return calls == 1;
    };
    // A braced list is evaluated from left to right, so the operations run in the order given.
    // HideProgressBar depends on it: it calls the host only once ShowProgressBar has run.
    const auto all = [&](auto... operations) { return std::vector<bool>{reaches(operations)...}; };
    using B = Qelm::PlatformSdkBase;
    // ShowAd is overloaded, so its address needs the cast to pick the version that takes a text.
    // An operation added to the bridge is covered only once it is listed here.
    EXPECT_THAT(
        all(&B::PostLoaded, &B::OnKill, &B::ShowProgressBar, &B::HideProgressBar,
            static_cast<void (B::*)(std::string_view)>(&B::ShowAd), &B::HasRewardAd, &B::ShowRewardAd, &B::HasPaid,
            &B::PayWithPayload2, &B::ConsumePurchase, &B::GetPaymentData, &B::GetPaymentDataAsyn, &B::GetFirebaseUserId,
            &B::GetFirebaseUserName, &B::IsAnonymous, &B::SignIn, &B::SignInWithPlayGames, &B::SignInWithFacebook,
            &B::IsProviderLinked, &B::CanUnlink, &B::UnlinkProvider, &B::GetProviderLinkedDisplayName,
            &B::SetSignInProvider, &B::ReadFirestore, &B::MergeFirestore, &B::SignOutFirestore, &B::CloudFunction,
            &B::InitChat, &B::SendChat, &B::CheckGRPC, &B::MMKVWithId, &B::GetRemoteConfigInt,
            &B::GetRemoteConfigString, &B::SetUserProperty, &B::GetConfig, &B::GetAppstore, &B::UploadSave,
            &B::DownloadSave, &B::QuerySaveMeta, &B::GetDownloadFolder, &B::TrackEventWithJson, &B::TrackMainLine,
            &B::LogCompletedRegistrationEvent, &B::LogCompletedTutorialEvent, &B::LogAchievedLevelEvent,
            &B::LogUnlockedAchievementEvent, &B::LogSpentCreditsEvent, &B::PushLocalNotification,
            &B::CancelLocalNotification, &B::RequestPostNotificationPermission, &B::IsPostNotificationPermissionGranted,
            &B::ShareWithURL, &B::CopyText, &B::OpenUrl, &B::DisplayUrl, &B::OpenFacebookPage, &B::InvitePlayers,
            &B::GetApp, &B::CheckAppInstalled, &B::InAppReview, &B::DisplayLeaderboards, &B::DisplayArchievements,
            &B::UpdateArchievement, &B::UpdateLeaderboard, &B::getMails, &B::claimMail, &B::claimRewardCode,
            &B::confirmClaim, &B::HasGreatHapticCapacity),
        testing::Each(true));
}

TEST_F(BridgeTest, SomeOperationsShapeTheirCalls) {
    // No bar is up, so there is nothing to hide and no call is made; an empty document is likewise
    // not sent.
    Sdk().HideProgressBar();
    Sdk().SetFirestore("doc", "");
    // The arguments change places and the first becomes a path: "abc", "{}", "db" arrives as "db",
    // "chats/abc", "{}".
    Sdk().ClubSendChat("abc", "{}", "db");
    // An event without properties is sent with an empty text, not with "{}".
    AnalyticsUtils::TrackEvent("a", engine::Json::Object());
    AnalyticsUtils::TrackEvent("b", engine::Json::Object({{"n", 1}}));

    EXPECT_THAT(device.CallsOf("hideProgressBar"), IsEmpty());
    EXPECT_THAT(device.CallsOf("setFirestore"), IsEmpty());
    EXPECT_THAT(device.CallsOf("sendChat"), ElementsAre(HostArguments{"db"s, "chats/abc"s, "{}"s}));
    EXPECT_THAT(device.CallsOf("trackEventWithJson"),
                ElementsAre(HostArguments{"a"s, ""s}, HostArguments{"b"s, R"({"n":1})"s}));
}

TEST_F(BridgeTest, WithoutAHostTheStoreIsThePreferences) {
    // The base class has no host behind it, which makes SaveUtils keep its values in the
    // preferences.
    PlatformSdk::SetInstance(std::make_unique<Qelm::PlatformSdkBase>());
    SaveUtils::SetBool("flag", true);
    SaveUtils::SetLong("big", 9'000'000'000);
    // A key with the "__b_" prefix also answers for its bare name, so HasKey("bytes") finds it.
    // The number is read despite the spaces and the exponent: -2.5e1 is -25.
    SaveUtils::SetString("__b_bytes", " -2.5e1 ");
    EXPECT_EQ(SaveUtils::GetString("flag"), "True");
    EXPECT_EQ(SaveUtils::GetLong("big"), 9'000'000'000);
    EXPECT_EQ(SaveUtils::GetFloat("__b_bytes"), -25);
    EXPECT_TRUE(SaveUtils::HasKey("bytes"));
    // The flag is kept as the text "True", which is no number, and reading it as one throws
    // instead of giving a default.
    EXPECT_ANY_THROW(SaveUtils::GetLong("flag"));
}

TEST_F(BridgeTest, MessagesBecomeTypedEvents) {
    Listener::OnAdEvent.Subscribe(this, Note("ad"));
    Listener::OnPaymentEvent.Subscribe(this, Note("pay"));
    Listener::OnPaymentWithPayloadEvent.Subscribe(this, Note("payload"));
    Listener::OnCheckSubscriptionResult.Subscribe(this, Note("subscription"));
    Listener::OnReceiveServerResult.Subscribe(this, Note("server"));
    Listener::OnUpdateLeaderBoardEvent.Subscribe(this, Note("board"));
    Listener::OnSNSEvent.Subscribe(this, Note("sns"));
    Listener::OnQuerySaveMeta.Subscribe(this, Note("meta"));
    Listener::OnGetTorvaneRemoteConfigFail.Subscribe(this, Note("config"));
    // Notes only that the request failed, since the text handed over is not part of what is
    // checked.
    Listener::OnGetOffersFail.Subscribe(this, [this](const std::string&) { Note("no offers")(); });
    Listener::OnGetOffersSuccess.Subscribe(this, [this](const auto& reply) { Note("offer")(reply.offers.at(0).id); });

    // Each row holds a message, its payload and the notes expected; an empty list means that
    // nothing is raised. In the ad rows -1 stands for a number not given and Default for a place
    // not given. "0|5|shop|9" reads as finished, 5, shop; its last part does not show in the note,
    // yet "x" there voids the message. A failed payment raises both payment events, the plain one
    // first. "lb1|" fails with its board named, while "lb1" without a bar fails as -1.
    const std::tuple<const char*, const char*, Texts> cases[] = {
        {"adReward", "video", {"ad RewardAdShowFinished -1 video 2"}},
        {"adReward", "video|x", {"ad RewardAdShowFinished 0 video 2"}},
        {"onReceiveReward", "", {"ad RewardAdShowFailed -1 Default 2"}},
        {"onReceiveReward", "0|5|shop|9", {"ad RewardAdShowFinished 5 shop 2"}},
        {"onReceiveReward", "1|5", {"ad RewardAdShowFailed 5 Default 2"}},
        {"onReceiveReward", "0|5|shop|x", {}},
        {"onAdShow", "4|shop", {"ad AdShown -1 shop 4"}},
        {"onAdShow", "x|shop", {"ad FullAdShown -1 shop 0"}},
        {"onAdClicked", "5", {"ad FullAdClicked -1 Default 1"}},
        {"adDidClick", "shop|5", {"ad NativeAdClicked -1 shop 5"}},
        {"adLoaded", "", {"ad AdLoadCompleted -1 Default -1"}},
        {"onFullAdClosed", "|x", {"ad FullAdClosed -1  1"}},
        {"onPaymentSuccessWithPayload", "12|a|b", {"payload Success 12 a"}},
        {"onPaymentSuccessWithPayload", "12", {}},
        {"onPaymentFailure", "7", {"pay Failed 7", "payload Failed 7 "}},
        {"onPaymentFailure", "x", {}},
        {"onPaymentSystemError", "", {"pay PaymentSystemError -1"}},
        {"onCheckSubscriptionResult", "3,9000000000", {"subscription 3 9000000000"}},
        {"onCheckSubscriptionResult", "3", {"subscription -1 0"}},
        {"onServerResult", "5|0|ok", {"server 5 true ok"}},
        {"onServerResult", "5|x|ok", {}},
        {"onUpdateLeaderBoard", "lb1|0", {"board UpdateLeaderBoardSuccess lb1"}},
        {"onUpdateLeaderBoard", "lb1|", {"board UpdateLeaderBoardFailed lb1"}},
        {"onUpdateLeaderBoard", "lb1", {"board UpdateLeaderBoardFailed -1"}},
        {"onReceiveChallengeResult", "3", {"sns ChallengeSuccess 3"}},
        {"onSaveMetaData", "all|{}", {"meta all|{}"}},
        {"onGetOffersSuccess", R"({"offers":[{"id":4}]})", {"offer 4"}},
        {"onGetOffersSuccess", R"({"offers":[]})", {}},
        {"onGetOffersSuccess", R"({"offers":[{"id":"x"}]})", {"no offers"}},
        {"onGetRemoteConfigSuccess", "null", {"config parse_null"}},
    };
    for (const auto& [message, payload, expected] : cases) {
        Listener::Receive(message, payload);
        // Heard empties the notes at each turn, so a stray event is blamed on the row that raised
        // it.
        EXPECT_EQ(Heard(), expected) << message << " " << payload;
    }
}

TEST_F(BridgeTest, HeldPaymentsAreDeliveredOnceAndABadOneIsSkipped) {
    const PaymentListenersAside aside;
    // Two of the four cannot be read as a number; 17 and 18 have to come through around them.
    for (const char* payId : {"17", "oops", "", "18"})
        Listener::Receive("onPaymentSuccess", payId);
    Listener::Receive("onPaymentSuccessWithPayload", "19|gems");
    // Nobody listens yet, so this call must leave the payments held and not use them up.
    Listener::CompletedLoadPayData();

    Listener::OnPaymentEvent.Subscribe(this, Note("pay"));
    Listener::OnPaymentWithPayloadEvent.Subscribe(this, Note("payload"));
    // The first call delivers and the second finds nothing left, so each payment is heard once.
    Listener::CompletedLoadPayData();
    Listener::CompletedLoadPayData();
    EXPECT_THAT(Heard(), ElementsAre("pay Success 17", "pay Success 18", "payload Success 19 gems"));
}

TEST_F(BridgeTest, APromotionOpensOnlyWebAndStoreLinks) {
    // The bar inside the first link shows that only the first bar splits the message. A good
    // scheme is not enough: the web link with spaces after it is refused too.
    for (const std::string link : {"https://a.example/?x=1|2", "market://details?id=a", "file:///etc/passwd", "--help",
                                   "https://a.example/ ; rm x", "javascript:x", ""})
        Listener::Receive("onGameMessage", "promote|" + link);
    // Counted at the bridge as well as on the desktop, since a refused link must not even reach
    // the host.
    EXPECT_THAT(device.CallsOf("openUrl"), SizeIs(2));
    EXPECT_THAT(device.desktop->openedLinks, ElementsAre("https://a.example/?x=1|2", "market://details?id=a"));
}

TEST_F(BridgeTest, APostReportsTheReplyOrTheError) {
    // Both paths answer with the same body, so the status alone decides which callback runs.
    LoopbackServer server([](const std::string& request) {
        return LoopbackServer::Reply(request.starts_with("POST /good") ? 200 : 404, "reply");
    });
    for (const char* path : {"/good", "/bad"}) {
        const RoutineHandle call = Listener::Instance()->StartRoutine(
            PlatformSdk::CallHttpRoutine(server.Url(path), R"({"a":1})", Note("ok"), Note("error")));
        // Each request ends before the next one starts, which fixes the order of the notes and of
        // the server's list.
        ASSERT_TRUE(TestHost::RunUntil([&] { return !call.IsRunning(); }));
    }
    EXPECT_THAT(Heard(), ElementsAre("ok reply", StartsWith("error")));
    EXPECT_THAT(server.Requests().at(0), testing::AllOf(HasSubstr("application/json"), HasSubstr(R"({"a":1})")));
}

} // namespace
