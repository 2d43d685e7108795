// Chat rooms as the bridge delivers them, and the messages' JSON.

#include "platform/bridge/platform_sdk_listener.h"
#include "platform/firebase/firebase_system.h"
#include "social/chat/chat_module.h"
#include "support/platform_test.h"

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace Qelm::Chat;
using Listener = Qelm::PlatformSdkListener;

namespace {

// Each test gets one room listening at "global". What the room announces is noted in `heard` as
// "id:content" for a text message, such as "1:hello", and as "id:type" for another kind.
class ChatModuleTest : public PlatformTest {
protected:
    ChatModuleTest() {
        room.StartListenChat("global", "bramble_quests", false);
        room.MessageCallBackEvent.Subscribe(this, [this](const MessagePtr& message) {
            const auto* text = dynamic_cast<const ChatMsg_Text*>(message.Get());
            heard.push_back(message->messageID.value_or("") + ":" + (text ? text->content : message->msgType));
        });
    }

    // The defaults place a message in the fixture's room at time "1000", so a test names only what
    // differs. The time is a string here, as the room also has to cope with "" and "abc".
    static Json Text(const std::string& id, const std::string& content, const Json& timestamp = "1000") {
        return Json::Object({{"_id", id},
                             {"type", "text"},
                             {"uid", "u"},
                             {"name", "Ann"},
                             {"content", content},
                             {"timestamp", timestamp},
                             {"path", "global"}});
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const MessagePtr& message : room.ChatMsg().ChatMessage_InOrder)
            ids.push_back(*message->messageID);
        // Reading each id without a check relies on the room keeping no message that lacks one.
        return ids;
    }

    ChatModule_Public room;
    std::vector<std::string> heard;
};

// A change or removal may come in the frame of its message: it is applied after the message, never before.
TEST_F(ChatModuleTest, AMessagesEventsAreAppliedInTheOrderTheyCame) {
    Listener::Receive("onChatMessage", Text("1", "hello").Dump());
    Listener::Receive("onChatMessageChanged", Text("1", "hello!").Dump());
    Listener::Receive("onChatMessage", Text("2", "bye").Dump());
    Listener::Receive("onChatMessageRemoved", Text("2", "bye").Dump());
    // No message came for "3", so its change has nothing to wait for: it is heard in the first
    // frame, ahead of the four events that arrived before it.
    Listener::Receive("onChatMessageChanged", Text("3", "alone").Dump());
    TestHost::RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("3:alone"));
    TestHost::RunFrames(1);
    // Changes and removals are announced as well as additions, so "1" is heard with both its
    // contents and "2" twice. "3" stays in the room although only a change brought it.
    EXPECT_THAT(heard, ElementsAre("3:alone", "1:hello", "1:hello!", "2:bye", "2:bye"));
    EXPECT_THAT(Ids(), ElementsAre("1", "3"));
    // The last id is that of the last message added, even though that message has been removed
    // since.
    EXPECT_EQ(ChatModuleBase::lastChatMessageId(), "2");
}

TEST_F(ChatModuleTest, OnlyTimedMessagesWithAnIdAreKeptInTimeAndThenIdOrder) {
    // "b" and "B" share the time 2000 and "b" comes first, which a plain byte comparison would
    // turn round; "a" is last because 3000 is later. The others drop out for an empty time, a time
    // that is no number, an empty id, another room's path and the type "notice".
    for (const Json& message : {Text("b", "x", "2000"), Text("B", "x", "2000"), Text("a", "x", "3000"),
                                Text("c", "x", ""), Text("d", "x", "abc"), Text("", "x"),
                                Text("e", "x").Set("path", "elsewhere"), Text("f", "x").Set("type", "notice")}) {
        Listener::Receive("onChatMessage", message.Dump());
    }
    // Removing an id the room never had, and text that does not parse, must pass without a trace:
    // `heard` still counts just the three kept messages.
    Listener::Receive("onChatMessageRemoved", Text("zz", "x").Dump());
    Listener::Receive("onChatMessage", "not json");
    TestHost::RunFrames(3);
    EXPECT_THAT(Ids(), ElementsAre("b", "B", "a"));
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ChatModuleTest, ARoomOpensAgainAfterTheChannelCameBackFromItsLastMessage) {
    // Lists the second argument of each initChat call, which is the path, followed by ":" and the
    // last message id once there is one.
    const auto opened = [this] {
        std::vector<std::string> paths;
        for (const auto& call : device.CallsOf("initChat"))
            paths.push_back(std::get<std::string>(call.at(1)));
        return paths;
    };
    Listener::Receive("onGrpcDisconnected", "lost");
    Listener::Receive("onGrpcReady", "");
    // Deliver acts at once, with no frame run, so the last id is known before the channel drops
    // again.
    ChatModuleBase::Deliver(ChatModuleBase::Arrival::Added, Text("0000000000000007", "hi").Dump());
    // Ready without a loss before it opens nothing. The three openings are the fixture's start,
    // the first return with no message seen yet, and the second return, which resumes from id 7.
    Listener::Receive("onGrpcReady", "");
    Listener::Receive("onGrpcDisconnected", "lost");
    Listener::Receive("onGrpcReady", "");
    EXPECT_THAT(opened(), ElementsAre("global", "global", "global:0000000000000007"));
}

// A room that goes is routed to no more, and one that outlives the start of a new run, as a room of the game's may, is
// not opened again when the channel comes back: only the rooms of the new run are.
TEST_F(ChatModuleTest, AFreedRoomHearsNoMoreAndAForgottenOneIsNotOpenedAgain) {
    // Held by pointer so that the room can be freed in the middle of the test, while the fixture's
    // own room lives on.
    auto other = std::make_unique<ChatModule_Public>();
    other->StartListenChat("elsewhere", "bramble_quests", false);
    other.reset();
    Listener::Receive("onChatMessage", Text("1", "x").Set("path", "elsewhere").Dump());
    TestHost::RunFrames(3);
    EXPECT_EQ(ChatModuleBase::TotalChatModules().size(), 1u);

    // The fixture's room is still alive here, but no longer among those to open again.
    ChatModuleBase::Forget();
    Listener::Receive("onGrpcDisconnected", "lost");
    Listener::Receive("onGrpcReady", "");
    std::vector<std::string> opened;
    for (const auto& call : device.CallsOf("initChat"))
        opened.push_back(std::get<std::string>(call.at(1)));
    // Both calls come from the rooms' own starts; the return of the channel added none.
    EXPECT_THAT(opened, ElementsAre("global", "elsewhere"));
}

// Tests that one process runs one after another, as gtest makes and frees them: one that listens to the room, and one
// that only runs frames.
class OneRoomTest : public ChatModuleTest {
public:
    using ChatModuleTest::heard;
    using ChatModuleTest::Ids;
    using ChatModuleTest::Text;
    // TestBody is pure virtual in gtest, so a fixture made by hand needs one. Making it this way
    // runs the constructor and destructor but not SetUp, so the clean start must come from those
    // two.
    void TestBody() override {}
};
class NoRoomTest : public PlatformTest {
    void TestBody() override {}
};

// A test's room is freed when the test ends, while the chat layer lives on: the next test starts with no room, no
// message seen and none of the events that were still on their way to the freed room.
TEST(ChatTestsInOneProcess, EachStartsWithNoRoomNorEventOfTheOneBefore) {
    // A call through a function pointer has no default arguments, which is why the time is written
    // out below.
    const auto Text = &OneRoomTest::Text;
    auto earlier = std::make_unique<OneRoomTest>();
    // Handled at once, so this one sets the last message id, while the two received below still
    // wait for a frame when the room is freed.
    ChatModuleBase::Deliver(ChatModuleBase::Arrival::Added, Text("7", "seen", "1000").Dump());
    Listener::Receive("onChatMessage", Text("1", "on its way", "1000").Dump());
    // Without a path the event names no room, so dropping waiting events by their room's path
    // would miss it.
    Json pathless = Text("2", "on its way", "1000");
    pathless.Remove("path");
    Listener::Receive("onChatMessage", pathless.Dump());
    earlier.reset();

    auto between = std::make_unique<NoRoomTest>();
    // Events kept past the end of their test would come out in these frames, with no room there to
    // take them.
    TestHost::RunFrames(3);
    EXPECT_THAT(ChatModuleBase::TotalChatModules(), IsEmpty());
    between.reset();

    OneRoomTest later;
    EXPECT_EQ(ChatModuleBase::lastChatMessageId(), "");
    ASSERT_EQ(ChatModuleBase::TotalChatModules().size(), 1u);
    // The id is the same as that of the event that never arrived, so a leftover would show up as a
    // second entry in `heard`.
    Listener::Receive("onChatMessage", Text("1", "said again", "1000").Dump());
    TestHost::RunFrames(3);
    EXPECT_THAT(later.heard, ElementsAre("1:said again"));
    EXPECT_THAT(later.Ids(), ElementsAre("1"));
}

TEST(ChatMessages, NullAndEmptyTextsAndTheTimeKeepTheirFormOnTheWire) {
    // An unset uid is written as null and an empty content as "", while an unset avatar or id is
    // left out altogether. A message with no date writes an empty timestamp.
    ChatMsg_Text text;
    text.speakerName = "Ann";
    text.content = "";
    EXPECT_EQ(
        text.ToJson().Dump(),
        R"({"uid":null,"name":"Ann","claimed":0,"type":"text","timestamp":"","content":"","translatedContent":null})");
    // The time is read from a number here but written back as a string of the same milliseconds.
    // An empty uid stays empty and does not turn into null.
    text.ReadJson(Json::Parse(R"({"uid":"","avatar":"Profile_picture_2","_id":"9","timestamp":1767225600000})"));
    EXPECT_EQ(text.speakerUID, "");
    EXPECT_EQ(text.sendDate, engine::DateTimeOffset::FromUnixTimeMilliseconds(1767225600000));
    EXPECT_EQ(text.ToJson()["timestamp"], "1767225600000");
    EXPECT_EQ(text.ToJson()["avatar"], "Profile_picture_2");
}

class HelpRequestTest : public PlatformTest {
protected:
    // Gives an optional because a helper's entry may also be null, as "N" is below.
    static std::optional<ChatMsgProfileCore> Helper(const std::string& uid, int claimed = 0) {
        ChatMsgProfileCore helper;
        helper.speakerUID = uid;
        helper.claimed = claimed;
        return helper;
    }
    // Takes the id of the signed-in player, so sign-in has to come first for the request to count
    // as the player's own.
    ChatMsg_Helps Mine() {
        ChatMsg_Helps request;
        request.speakerUID = FirebaseSystem::Instance().FirebaseID();
        request.need_helps = 2;
        return request;
    }
};

TEST_F(HelpRequestTest, AHelpIsClaimableUntilItIsMarkedOrListedAsClaimed) {
    TestHost::SignIn();
    ChatMsg_Helps request = Mine();
    EXPECT_FALSE(request.CanClaim());
    request.current_helps = ChatMsg_Helps::Helpers{{"A", Helper("A")}, {"B", Helper("B")}};
    EXPECT_TRUE(request.CanClaim());
    // "A" is listed as claimed but "B" is not, so there is still something to claim. Listing both
    // ends it.
    request.claimed_helps = ChatMsg_Helps::Helpers{{"A", Helper("A")}};
    EXPECT_TRUE(request.CanClaim());
    request.claimed_helps = ChatMsg_Helps::Helpers{{"A", Helper("A")}, {"B", Helper("B")}};
    EXPECT_FALSE(request.CanClaim());
    // "C" is neither marked nor listed, yet it does not make the request claimable: it stands
    // third, behind an empty entry and a marked one, where need_helps is 2.
    request.current_helps = ChatMsg_Helps::Helpers{{"N", std::nullopt}, {"A", Helper("A", 1)}, {"C", Helper("C")}};
    request.claimed_helps.reset();
    EXPECT_FALSE(request.CanClaim());
    EXPECT_FALSE(request.CanHelp());

    ChatMsg_Helps others = request;
    others.speakerUID = "someone";
    // One helper of the two needed leaves a place for the player; "B" fills it.
    others.current_helps = ChatMsg_Helps::Helpers{{"A", Helper("A")}};
    EXPECT_TRUE(others.CanHelp());
    others.current_helps->Set("B", Helper("B"));
    EXPECT_FALSE(others.CanHelp());

    // The empty entry "N" has to survive the round trip too, and the list that was reset is left
    // out rather than written as null.
    const Json written = request.ToJson();
    ChatMsg_Helps read;
    read.ReadJson(written);
    EXPECT_EQ(read.ToJson(), written);
    EXPECT_FALSE(written.Has("claimed_helps"));
}

} // namespace
