#include "cloud/store.h"
#include "host/services/cloud_link.h"
#include "host/storage/key_value_store.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

using engine::Json;

namespace {

// The game's way to the cloud in its own process, on a cloud folder's file.
class CloudLinkTest : public testing::Test {
public:
    void Keep(const cloud::Reply& reply) { replies.push_back(reply); }
    host::CloudLink::Answer Keeping() {
        return [this](const cloud::Reply& reply) { Keep(reply); };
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
    ASSERT_TRUE(link.HasSession());
    const std::string account = link.Account();
    link.Call("document_set", Json::Object({{"collection", "card"}, {"json", Json::Object({{"a", 1}})}}), Keeping());
    const std::uint64_t session = link.Session();

    cloud::OpenSqliteStore(folder.Path() / "cloud.db")->Run("DELETE FROM sessions");
    link.Call("document_read", Json::Object({{"collection", "card"}}), Keeping());
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_TRUE(replies[2].Succeeded()) << replies[2].Error();
    EXPECT_EQ(replies[2].body.GetString("json"), R"({"a":1})");
    EXPECT_EQ(link.Account(), account);
    EXPECT_NE(link.Session(), session);

    link.Call("document_read", Json::Object({{"collection", 7}}), Keeping());
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[3].status, cloud::Status::BadRequest);
    EXPECT_EQ(link.Session(), session + 1);
}

} // namespace
