/*
 * Drives the platform layer against a fake host and checks what comes back to the game's cloud
 * objects. Requests leave through PlatformSdk, and the answers return through PlatformSdkListener
 * to the message registered under the collection's name. The later tests cover which player
 * document is current after a read and which camp name a garden shows.
 */
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "services/cloud/player_base_info.h"
#include "services/cloud/qz_user_model.h"
#include "services/cloud/snap_message.h"
#include "support/platform_test.h"

using testing::ElementsAre;

namespace {

using ServerMessageTest = PlatformTest;

struct Card : ServerMessage {
    std::string GetMessageName() const override { return "card"; }
    void ParseCloudData(Text json) override { heard.push_back("read " + json); }
    void OnUpdate(Text id) override { heard.push_back("updated " + id); }
    void OnSetSuccess() override { heard.push_back("set"); }

    std::vector<std::string> heard;
};

TEST_F(ServerMessageTest, TheHostsAnswersReachTheMessageOfTheirCollection) {
    TestHost::SignIn();
    ServerMessage::InitFireStoreRegisted();
    // Registering a second time must not make an answer arrive twice.
    ServerMessage::InitFireStoreRegisted();
    const Shared<Card> card = ServerMessage::GetMessage<Card>("card");
    // The value holds the same | that parts collection from id in the payloads below, and must
    // come back uncut.
    PlatformSdk::Instance().SetFirestore("card", R"({"note":"a|b"})");
    PlatformSdk::Instance().SetFirestore("other", R"({"x":1})");
    card->Request();
    Tick();
    // An update without an id after the | is dropped, so of these three just the last is heard.
    for (const char* payload : {"card|", "card", "card|7"})
        PlatformSdkListener::Receive("onFirestoreUpdateSuccess", payload);

    EXPECT_THAT(card->heard, ElementsAre("set", R"(read {"note":"a|b"})", "updated 7"));
    EXPECT_FALSE(ServerMessage::GetMessage<Card>(Snap_Message::CollectionName));
}

TEST_F(ServerMessageTest, ADocumentThatIsReadBackTakesItsPredecessorsPlace) {
    const Shared<Player_BaseInfo> first = Player_BaseInfo::Instance();
    first->camp_name = "Mossy End";
    EXPECT_FALSE(first->Deserialize<Player_BaseInfo>("{}"));
    first->Deserialize<Player_BaseInfo>(first->ToString());
    // A successful read installs a new object; first still points to the old one.
    EXPECT_NE(Player_BaseInfo::Instance(), first);
    EXPECT_EQ(Player_BaseInfo::Instance()->camp_name, "Mossy End");
}

TEST_F(ServerMessageTest, AGardenWithTheDefaultNameTakesTheAccounts) {
    QzUserModel unnamed, named;
    named.SetCampName("Mossy End");
    EXPECT_EQ(unnamed.CampName(), "Garden");
    PlatformSdk::Instance().SignInWithPlayGames();
    // The host answers on its own thread, which a loaded machine may keep past the next frame.
    ASSERT_TRUE(TestHost::RunUntil([] { return !PlatformSdk::Instance().GetFirebaseUserName().empty(); }));
    EXPECT_EQ(unnamed.CampName(), "Tester");
    EXPECT_EQ(QzUserModel::Friend(named).CampName(), "Mossy End");
}

} // namespace
