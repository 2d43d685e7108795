#include "engine/canvas/text.h"
#include "engine/scene/world.h"
#include "host/services/scores_card.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/common/event_bus.h"
#include "platform/firebase/firebase_system.h"
#include "platform/firebase/snap_message_system.h"
#include "platform/storage/files.h"
#include "platform/storage/save_utils.h"
#include "social/friends/friends_system.h"
#include "support/platform_test.h"

using engine::Json;
using host::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Listener = PlatformSdkListener;

namespace {

class CloudTest : public PlatformTest {
protected:
    CloudTest() { cloud.InitSystem(); }

    void Link() {
        cloud.SignIn_WithGooglePlayGames(Note("linked"), Note("failed"));
        Tick();
    }

    // The rows of the host's screen of scores that is up: the name, then the progress or place, then "done".
    static std::vector<std::string> ShownRows() {
        std::vector<std::string> rows;
        const Ref<host::ScoresCard> card = engine::World::FindComponent<host::ScoresCard>();
        if (!card)
            return rows;
        const auto text = [](const Ref<SceneObject>& object) {
            return object->GetComponent<engine::Text>()->GetText();
        };
        for (const Ref<SceneObject>& row : card->Object()->Find("Card/List/Viewport/Content")->Children()) {
            std::string line = text(row->Find("Name")) + " | ";
            line += row->Find("Bar")->IsActive() ? text(row->Find("Bar/Label")) : text(row->Find("Detail"));
            if (row->Find("Done")->IsActive())
                line += " | done";
            rows.push_back(line);
        }
        return rows;
    }

    FirebaseSystem& cloud = FirebaseSystem::Instance();
};

TEST_F(CloudTest, UploadsWaitUntilTheDeviceIsKnownToHoldTheAccountsData) {
    cloud.SignInAuto(Note("in"));
    EXPECT_THAT(Heard(), IsEmpty()) << "answers come in a later frame";
    Tick();
    EXPECT_THAT(Heard(), ElementsAre("in " + cloud.FirebaseID()));
    EXPECT_FALSE(cloud.CanUploadCloudData());

    device.Restart();
    TestHost::SignIn();
    EXPECT_TRUE(cloud.CanUploadCloudData());

    FirebaseSystem::LocalDataIdKey.Set("someone else");
    TestHost::SignIn();
    EXPECT_FALSE(cloud.CanUploadCloudData());
    cloud.SetDownloadCloudDataFinish(true);
    EXPECT_TRUE(cloud.CanUploadCloudData());
    cloud.SetForbidUploadCloudData(true);
    EXPECT_FALSE(cloud.CanUploadCloudData());
}

TEST_F(CloudTest, ASecondDeviceRelinksAndDownloadsWhatTheFirstUploaded) {
    TestHost::SignIn();
    const std::string account = cloud.FirebaseID();
    Link();
    EXPECT_TRUE(cloud.IsGooglePlayGamesLinked());
    EXPECT_FALSE(cloud.IsFacebookLinked());
    PlatformSdk::Instance().UploadSave("all", {1, 0, 255}, R"({"stars":3})");
    Heard();

    device.Start("tablet");
    TestHost::SignIn();
    Listener::OnDownloadError.Subscribe(this, Note("error"));
    PlatformSdk::Instance().DownloadSave("all");
    Link();
    EXPECT_THAT(Heard(), ElementsAre("error all|no backup", StartsWith("failed ChangeAccountManual")));

    cloud.RelinkLastChooseProvider(Note("relinked"));
    Tick();
    EXPECT_THAT(Heard(), ElementsAre("relinked " + account));
    EXPECT_FALSE(cloud.CanUploadCloudData());

    Listener::OnQuerySaveMeta.Subscribe(this, Note("meta"));
    Listener::OnDownloadSuccess.Subscribe(this, Note("file"));
    PlatformSdk::Instance().QuerySaveMeta("all");
    PlatformSdk::Instance().DownloadSave("all");
    Tick();
    const std::string file = PlatformSdk::Instance().GetDownloadFolder() + "/all.gz";
    EXPECT_THAT(Heard(), ElementsAre(testing::MatchesRegex(R"(meta all\|."stars":3,"timestamp":[0-9]+,"size":3,.*)"),
                                     "file all|" + file));
    EXPECT_EQ(Qelm::ReadFile(file), std::string("\1\0\377", 3));
}

TEST_F(CloudTest, AFailedRelinkDoesNotSpoilTheNextSignIn) {
    TestHost::SignIn();
    Link();
    device.SetFault("signIn", Fault::Fail);
    cloud.RelinkLastChooseProvider();
    Tick();
    device.SetFault("signIn", Fault::None);
    cloud.SignInAuto();
    Tick();
    EXPECT_TRUE(cloud.CanUploadCloudData());
}

TEST_F(CloudTest, AnUnansweredOperationBlocksOthersForThirtySeconds) {
    device.SetFault("signIn", Fault::NeverAnswer);
    cloud.SignInAuto();
    RunFor(29);
    Link();
    EXPECT_THAT(Heard(), IsEmpty());
    RunFor(2);
    Link();
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("linked")));

    cloud.SignOut_WithFackbook(Note("out"), Note("failed"));
    cloud.SignOut_WithGooglePlayGames(Note("out"), Note("failed"));
    Tick();
    EXPECT_THAT(Heard(), ElementsAre("failed facebook.com cannot unlink", "out playgames.google.com"));
    EXPECT_FALSE(cloud.IsGooglePlayGamesLinked());
}

TEST_F(CloudTest, DocumentsAreWrittenMergedAndRead) {
    cloud.SetFirestoreAsync("card", R"({"a":1})", Note("set"), Note("refused"));
    Tick();
    TestHost::SignIn();
    cloud.SetFirestoreAsync("card", "", Note("first"));
    cloud.SetFirestoreAsync("card", R"({"a":"x|y","b":{"c":1}})", Note("second"));
    PlatformSdk::Instance().MergeFirestore("card", R"({"b":{"d":[2]}})");
    cloud.ReadFirestoreCallBack.Set("card", {{"default", Note("read")}, {"days", Note("days")}});
    PlatformSdk::Instance().ReadFirestore("card");
    Tick();
    Listener::Receive("onFirestoreReadData", "card|days|[1]");
    EXPECT_THAT(Heard(),
                ElementsAre("refused", "second", "first", R"(read {"a":"x|y","b":{"c":1,"d":[2]}})", "days [1]"));
}

// A document is passed on as the text it is, so one that ends early and goes on with members of its own cannot name
// another collection: it is refused, and nothing is written, as is one that the cloud cannot read. Brackets inside its
// texts are only text.
TEST_F(CloudTest, ADocumentIsOneObjectOrIsRefused) {
    TestHost::SignIn();
    for (const char* document : {R"({"a":"}{"} ,"collection":"camp","json":{"b":1}})", R"({"a":[1,2} )", R"({"a":1,})",
                                 R"( {"a":"} \" {"} )"}) {
        cloud.SetFirestoreAsync("card", document, Note("set"), Note("refused"));
        Tick();
    }
    EXPECT_THAT(Heard(), ElementsAre("refused", "refused", "refused", "set"));
    cloud.ReadFirestoreCallBack.Set("camp", {{"default", Note("camp")}});
    PlatformSdk::Instance().ReadFirestore("camp");
    Tick();
    cloud.ReadFirestoreCallBack.Set("card", {{"default", Note("card")}});
    PlatformSdk::Instance().ReadFirestore("card");
    Tick();
    EXPECT_THAT(Heard(), ElementsAre("camp {}", R"(card {"a":"} \" {"})"));
}

// A large document, as a crowded camp's is, is checked and copied into its call on a worker. It is refused all the
// same when it goes on with members of its own, and writes nothing, and a read of another that is written, asked for
// in the same frame, finds it whole.
TEST_F(CloudTest, ALargeDocumentIsCheckedAsideInItsTurn) {
    TestHost::SignIn();
    const std::string filler(100 << 10, 'x');
    cloud.SetFirestoreAsync("card", R"({"a":")" + filler + R"("} ,"collection":"camp","json":{"b":1}})", Note("set"),
                            Note("refused"));
    const std::string deck = R"({"a":")" + filler + R"(","b":"} \" {"})";
    cloud.SetFirestoreAsync("deck", deck, Note("set"), Note("refused"));
    cloud.ReadFirestoreCallBack.Set("deck", {{"default", Note("deck")}});
    PlatformSdk::Instance().ReadFirestore("deck");
    cloud.ReadFirestoreCallBack.Set("camp", {{"default", Note("camp")}});
    PlatformSdk::Instance().ReadFirestore("camp");
    Tick(10);
    EXPECT_THAT(Heard(), ElementsAre("refused", "set", "deck " + deck, "camp {}"));
}

TEST_F(CloudTest, FunctionAnswersFindTheirCallers) {
    cloud.ExecuteCloudFunctionAsync("gift", {}, Note("done"), Note("failed"), "9");
    Tick();
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("UNAUTHENTICATED")));

    device.SetFault("cloudfunction", Fault::NeverAnswer);
    for (const std::string id : {"1", "2", "3"})
        cloud.ExecuteCloudFunctionAsync("gift", {}, Note("done" + id), Note("failed" + id), id);
    Listener::Receive("onCloudFunctionFailed", R"(gift|{"func_unique_id":"2","why":"a|b"})");
    Listener::Receive("onCloudFunctionResult", "gift|{}");
    Listener::Receive("onCloudFunctionResult", "gift|{}");
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("failed2"), "done3 {}", "done1 {}"));
}

TEST_F(CloudTest, PushesActByTypeFirstAndThenByKind) {
    Listener::OnChatMessage.Subscribe(this, Note("chat"));
    Listener::OnRemoteRewards.Subscribe(this, Note("rewards"));
    Listener::OnAccountBanned.Subscribe(this, Note("banned"));
    // The bus keeps its bindings for the rest of the process, which this one's note hears no more once the test ends.
    EventBus<GrpcEvent>::Register(
        MakeShared<EventBinding<GrpcEvent>>([note = Note("event")](const GrpcEvent& event) { note(event.Name); }));

    device->Push("x", R"({"type":"update_save_key","name":"text","value":"a|b"})");
    device->Push("x", R"({"type":"update_save_key_as_long","name":"big","value":"9000000000"})");
    device->Push("x", R"({"type":"update_save_key_as_int","name":"bad","value":"many"})");
    device->Push("x", R"({"type":"update_user_property","name":"tier","value":"3"})");
    device->Push("account_banned", R"({"type":"chat_message","message":"hi|ho"})");
    device->Push("clean_data", R"({"type":"other"})");
    device->Push("reward_claimed", "{}");
    device->Push("x", "[not an object");
    Tick();
    EXPECT_THAT(Heard(), ElementsAre("chat hi|ho", "event other", "rewards {}"));
    EXPECT_EQ(SaveUtils::GetString("text"), "a|b");
    EXPECT_EQ(SaveUtils::GetLong("big"), 9'000'000'000);
    EXPECT_EQ(SaveUtils::GetString("_up_tier"), "3");
    EXPECT_FALSE(SaveUtils::HasKey("bad"));

    device->Push("account_banned", "{}");
    Tick();
    EXPECT_THAT(Heard(), ElementsAre("banned {}"));
    EXPECT_FALSE(SaveUtils::HasKey("text"));
}

TEST_F(CloudTest, ASnapshotIsWrittenBackWithoutTheKeysThatWereTaken) {
    auto& snapshots = Qelm::Firebase::SnapMessageSystem::Instance();
    snapshots.SnapMessageListenerWithRegexKeyDict.Set(
        "^gift_", engine::Guard(this, [this](const auto& key, const Json&) { Note(key)(); }));
    snapshots.OnSnapshot(R"(messages|{"time":"then"})");
    snapshots.OnSnapshot(R"(messages|{"gift_1":1,"other":2})");
    Tick(2);
    // The gifts of later tests in this process are theirs to take.
    snapshots.SnapMessageListenerWithRegexKeyDict.Remove("^gift_");
    EXPECT_THAT(Heard(), ElementsAre("gift_1"));
    ASSERT_THAT(device.CallsOf("setFirestore"), SizeIs(1));
    EXPECT_THAT(std::get<std::string>(device.CallsOf("setFirestore")[0][1]), StartsWith(R"({"other":2,"time":")"));
}

TEST_F(CloudTest, ALeaderboardKeepsTheBestScoreOfEachAccount) {
    for (const auto& [name, score] : {std::pair("device", 50), {"tablet", 30}, {"tablet", 10}}) {
        device.Start(name);
        TestHost::SignIn();
        PlatformSdk::Instance().UpdateLeaderboard("power", score);
    }
    PlatformSdk::Instance().DisplayLeaderboards();
    Tick(2);
    EXPECT_THAT(ShownRows(), ElementsAre("Elf Power | No score yet", "power  30 | Place 2 of 2"));
}

// The host's screen lists every achievement of its table, named, with the steps reached, and any other by its id.
TEST_F(CloudTest, TheAchievementsScreenShowsEachWithItsProgress) {
    TestHost::SignIn();
    PlatformSdk::Instance().UpdateArchievement("stars_10", 40);
    PlatformSdk::Instance().UpdateArchievement("stars_50", 100);
    PlatformSdk::Instance().UpdateArchievement("unlisted", 7);
    Tick(2);
    PlatformSdk::Instance().DisplayArchievements();
    Tick(2);
    const std::vector<std::string> rows = ShownRows();
    ASSERT_THAT(rows, SizeIs(15));
    EXPECT_EQ(rows[0], "Earn 10 stars | 40%");
    EXPECT_EQ(rows[1], "Earn 50 stars | 100% | done");
    EXPECT_EQ(rows[13], "Merge five alike 100 times | 0%");
    EXPECT_EQ(rows[14], "unlisted | 7%");
}

// Tests that one process runs one after another, as gtest makes and frees them. The cloud account and the friends live
// on between them, while each test has a device of its own.
class SignedInTest : public PlatformTest {
public:
    using PlatformTest::device;
    void TestBody() override {}
};

// A test that signed in, refused uploads, left a cloud function unanswered (its callback holding the test) and asked
// its friends for energy hands the next one none of it: that one starts signed in by nothing, and can sign in and
// upload.
TEST(CloudTestsInOneProcess, EachStartsSignedInByNothingWithTheFriendsUnread) {
    FirebaseSystem& cloud = FirebaseSystem::Instance();
    FriendsSystem& friends = FriendsSystem::Instance();
    bool answered = false;
    auto earlier = std::make_unique<SignedInTest>();
    TestHost::SignIn();
    ASSERT_TRUE(cloud.CanUploadCloudData());
    cloud.SetForbidUploadCloudData(true);
    earlier->device.SetFault("cloudfunction", Fault::NeverAnswer);
    cloud.ExecuteCloudFunctionAsync("social-init", Json::Object(),
                                    [&answered](const std::string&) { answered = true; });
    friends.LoadRequestMatch3EnergyData();
    friends.lastRequestEnergyDate = engine::DateTimeOffset(engine::DateTime(2026, 3, 4));
    friends.AddToAddFriendDict("s1");
    earlier.reset();

    SignedInTest later;
    EXPECT_FALSE(cloud.IsUploadForbidden());
    EXPECT_EQ(cloud.CloudFunctionCallBack.Find("social-init"), nullptr);
    Listener::Receive("onCloudFunctionResult", R"(social-init|{"result":"ok","data":{}})");
    EXPECT_FALSE(answered);
    EXPECT_EQ(friends.GetNextRequestDate(), engine::DateTimeOffset(engine::DateTime(1, 1, 2)));
    EXPECT_FALSE(friends.ContainsInTryAddFriendDict("s1"));
    TestHost::SignIn();
    EXPECT_TRUE(cloud.CanUploadCloudData());
}

} // namespace
