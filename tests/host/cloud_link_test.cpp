#include "cloud/store.h"
#include "engine/async/waits.h"
#include "host/services/cloud_link.h"
#include "host/storage/key_value_store.h"
#include "support/loopback_server.h"
#include "support/test_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using engine::Json;

namespace {

// The game's way to the cloud in its own process, on a cloud folder's file.
class CloudLinkTest : public testing::Test {
public:
    void Keep(const cloud::Reply& reply) { replies.push_back(reply); }
    host::CloudLink::Answer Keeping() {
        return [this](const cloud::Reply& reply) { Keep(reply); };
    }
    // The cloud in this process answers at the start of a later frame.
    void Answered(size_t count) {
        for (int frame = 0; frame < 10 && replies.size() < count; ++frame)
            link.Poll();
    }

    TemporaryFolder folder;
    host::KeyValueStore device{folder.Path() / "save.db"};
    host::CloudLink link{device["device"], host::CloudLink::InProcess(folder.Path() / "cloud.db")};
    std::vector<cloud::Reply> replies;
};

// The service ends a session after a month; a game still running then signs in again rather than being refused
// everything until it is started anew. A call refused for what it asks is answered as it is.
TEST_F(CloudLinkTest, ASessionThatTheServiceEndedIsTakenUpAgainWithoutLosingTheCall) {
    link.SignIn("sign_in", Json::Object(), Keeping());
    Answered(1);
    ASSERT_TRUE(link.HasSession());
    const std::string account = link.Account();
    link.Call("document_set", Json::Object({{"collection", "card"}, {"json", Json::Object({{"a", 1}})}}), Keeping());
    Answered(2);
    const std::uint64_t session = link.Session();

    cloud::OpenSqliteStore(folder.Path() / "cloud.db")->Run("DELETE FROM sessions");
    link.Call("document_read", Json::Object({{"collection", "card"}}), Keeping());
    Answered(3);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_TRUE(replies[2].Succeeded()) << replies[2].Error();
    EXPECT_EQ(replies[2].body.GetString("json"), R"({"a":1})");
    EXPECT_EQ(link.Account(), account);
    EXPECT_NE(link.Session(), session);

    link.Call("document_read", Json::Object({{"collection", 7}}), Keeping());
    Answered(4);
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[3].status, cloud::Status::BadRequest);
    EXPECT_EQ(link.Session(), session + 1);
}

// An answer that the game is handed whole is written out as text where it is made, on the service's thread, which a
// crowded camp's took most of a frame to do on the game's; other answers are left as their tree, and a refusal is
// written from its tree when it is asked for.
TEST_F(CloudLinkTest, AnAnswerHandedOnWholeComesWrittenOut) {
    link.SignIn("sign_in", Json::Object(), Keeping());
    Answered(1);
    const std::string camp(100 << 10, '"');
    link.Call("document_set", Json::Object({{"collection", "camp"}, {"json", Json::Object({{"level", camp}})}}),
              Keeping());
    link.CallForText("document_read", Json::Object({{"collection", "camp"}}), Keeping());
    link.Call("document_read", Json::Object({{"collection", "camp"}}), Keeping());
    link.CallForText("document_read", Json::Object({{"collection", 7}}), Keeping());
    Answered(5);
    ASSERT_EQ(replies.size(), 5u);
    const auto levelOf = [](const std::string& text) {
        const Json answer = Json::TryParse(text).value_or(Json());
        return Json::TryParse(answer.GetString("json")).value_or(Json()).GetString("level");
    };
    EXPECT_EQ(levelOf(replies[2].written), camp);
    EXPECT_EQ(replies[2].Text(), replies[2].written);
    EXPECT_EQ(replies[3].written, "");
    EXPECT_EQ(replies[3].Text(), replies[2].written);
    EXPECT_EQ(replies[4].status, cloud::Status::BadRequest);
    EXPECT_EQ(replies[4].written, "");
    EXPECT_EQ(Json::TryParse(replies[4].Text()).value_or(Json()).GetString("error"), replies[4].Error());
}

// A server's long answer that the game hands on whole as text is read on a worker, where the frame that it came in
// read it, to tell whether it is whole: it keeps the text that came and no tree. One that is not whole is an answer
// that cannot be read, as a short one is, and one given as its tree is read as before.
TEST(CloudLinkOnAServerTest, ALongAnswerHandedOnWholeIsReadAsideAndKeptAsItCame) {
    const std::string whole = Json::Object({{"result", "ok"}, {"camp", std::string(100 << 10, 'x')}}).Dump();
    LoopbackServer server{[&whole](const std::string& request) {
        if (request.starts_with("POST /v1/sign_in "))
            return LoopbackServer::Reply(200, R"({"token":"t","account":"a","secret":"s"})");
        if (request.find("broken") != std::string::npos)
            return LoopbackServer::Reply(200, whole.substr(0, whole.size() - 1));
        return LoopbackServer::Reply(200, whole);
    }};
    TemporaryFolder folder;
    host::KeyValueStore device{folder.Path() / "save.db"};
    host::CloudLink link{device["device"], host::CloudLink::Server(server.Url())};
    std::vector<cloud::Reply> replies;
    const auto keep = [&replies](const cloud::Reply& reply) { replies.push_back(reply); };
    const auto answered = [&](size_t count) {
        for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             replies.size() < count && std::chrono::steady_clock::now() < giveUp;) {
            link.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return replies.size() == count;
    };
    link.SignIn("sign_in", Json::Object(), keep);
    ASSERT_TRUE(answered(1));
    link.CallForText("function", Json::Object({{"name", "whole"}}), keep);
    ASSERT_TRUE(answered(2));
    link.CallForText("function", Json::Object({{"name", "broken"}}), keep);
    ASSERT_TRUE(answered(3));
    link.Call("function", Json::Object({{"name", "whole"}}), keep);
    ASSERT_TRUE(answered(4));

    EXPECT_TRUE(replies[1].Succeeded()) << replies[1].Error();
    EXPECT_EQ(replies[1].written, whole);
    EXPECT_EQ(replies[1].Text(), whole);
    EXPECT_EQ(replies[1].body.Find("camp"), nullptr);
    EXPECT_EQ(replies[2].status, cloud::Status::Unavailable);
    EXPECT_EQ(replies[2].Error(), "the cloud's answer cannot be read");
    EXPECT_EQ(replies[2].written, "");
    EXPECT_EQ(replies[3].body.GetString("camp"), std::string(100 << 10, 'x'));
    EXPECT_EQ(replies[3].written, "");
}

} // namespace

namespace {

// The cloud in the game's process works on a thread of its own and answers in a later frame, in the order of the
// calls: a large document's answer comes some frames later, and a small call made after it waits for it. A call made
// is done even when the game closes before its answer, as a kill after it would find it in the store.
TEST_F(CloudLinkTest, AnswersComeInTheOrderOfTheCallsAndWhatWasCalledIsDoneBeforeClosing) {
    link.SignIn("sign_in", Json::Object(), Keeping());
    EXPECT_TRUE(replies.empty());
    Answered(1);
    ASSERT_TRUE(link.HasSession());

    const std::string camp(100 << 10, 'x');
    link.Call("document_set", Json::Object({{"collection", "camp"}, {"json", Json::Object({{"level", camp}})}}),
              Keeping());
    link.Call("document_read", Json::Object({{"collection", "camp"}}), Keeping());
    link.Poll();
    EXPECT_EQ(replies.size(), 1u) << "a large body is answered some frames later, and what follows it waits";
    Answered(3);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_TRUE(replies[1].Succeeded()) << replies[1].Error();
    EXPECT_THAT(replies[2].body.GetString("json"), testing::HasSubstr(camp));

    const host::CloudLink::CallId abandoned = link.Call(
        "document_set", Json::Object({{"collection", "card"}, {"json", Json::Object({{"a", 2}})}}), Keeping());
    link.Abandon(abandoned);
    link.Call("document_set", Json::Object({{"collection", "card"}, {"json", Json::Object({{"a", 3}})}}), Keeping());
    Answered(5);
    EXPECT_EQ(replies.size(), 4u) << "an abandoned call is not answered";

    {
        host::CloudLink closing{device["device"], host::CloudLink::InProcess(folder.Path() / "cloud.db")};
        closing.SignIn("sign_in",
                       Json::Object({{"account", link.Account()},
                                     {"secret", device["device"].Get<std::string>(host::CloudLink::SecretKey)}}),
                       {});
        for (int frame = 0; frame < 10 && !closing.HasSession(); ++frame)
            closing.Poll();
        ASSERT_TRUE(closing.HasSession());
        closing.Call("document_set", Json::Object({{"collection", "card"}, {"json", Json::Object({{"a", 5}})}}),
                     Keeping());
    }
    EXPECT_EQ(replies.size(), 4u);
    host::CloudLink reopened{device["device"], host::CloudLink::InProcess(folder.Path() / "cloud.db")};
    std::vector<cloud::Reply> read;
    reopened.Call("document_read", Json::Object({{"collection", "card"}}),
                  [&read](const cloud::Reply& reply) { read.push_back(reply); });
    for (int frame = 0; frame < 10 && read.empty(); ++frame)
        reopened.Poll();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].body.GetString("json"), R"({"a":5})");
}

} // namespace

namespace {

// On a screen, where late results are not waited for, a frame never waits for the cloud's thread: an answer that is
// not ready at its frame comes in a later one, and still in the order of the calls.
TEST_F(CloudLinkTest, WithoutWaitingForLateResultsTheAnswersComeLaterInTheirOrder) {
    engine::Waits::SetLateResultsWaited(false);
    engine::Waits::Forget();
    link.SignIn("sign_in", Json::Object(), [this](const cloud::Reply& reply) { Keep(reply); });
    const std::string camp(200 << 10, 'x');
    for (int i = 0; i < 6; ++i) {
        link.Call("document_set",
                  Json::Object({{"collection", "camp"}, {"json", Json::Object({{"level", camp}, {"i", i}})}}),
                  Keeping());
        link.Call("document_read", Json::Object({{"collection", "camp"}}), Keeping());
    }
    // Frames as quick as they come, which the thread cannot keep up with.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (replies.size() < 13 && std::chrono::steady_clock::now() < giveUp)
        link.Poll();
    engine::Waits::SetLateResultsWaited(true);

    ASSERT_EQ(replies.size(), 13u);
    for (int i = 0; i < 6; ++i) {
        const cloud::Reply& read = replies[2 + 2 * i];
        ASSERT_TRUE(read.Succeeded()) << read.Error();
        EXPECT_EQ(Json::Parse(read.body.GetString("json")).GetInt("i"), i) << "the answers keep the calls' order";
    }
    for (const engine::Waits::Place& place : engine::Waits::Places())
        EXPECT_EQ(place.count, 0) << "the frame waited for " << place.what;
}

} // namespace
