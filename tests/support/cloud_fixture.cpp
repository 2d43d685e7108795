/*
 * Sets up a cloud service on a store of the kind that the test's parameter names, and plays the
 * part of the games that call it. Join() signs a player in and registers the name, and the token
 * it returns goes with each later call made through Call(), Function() and Pushes().
 */
#include "support/cloud_fixture.h"

using engine::Json;

namespace {

// Falls back to SQLite when no server is named, because the constructor needs a store before
// SetUp() has the chance to skip the test.
std::unique_ptr<cloud::Store> OpenStore(CloudStore kind, const TestPostgres& postgres, const TemporaryFolder& folder) {
    if (kind == CloudStore::Postgres && postgres.Exists())
        return cloud::OpenPostgresStore(postgres.Connection());
    return cloud::OpenSqliteStore(folder.Path() / "cloud.db");
}

} // namespace

// The service is built from the folder and the database, so these must stay declared before it.
// Its clock reads the fixture's time at each call, so a test moves time by changing that member.
CloudFixture::CloudFixture()
    : service(OpenStore(GetParam(), postgres, folder),
              {.clock = [this] { return now; }, .blockedWords = {"badword"}, .allowedWords = {}}) {}

std::unique_ptr<cloud::Store> CloudFixture::OpenStoreAgain() const {
    return OpenStore(GetParam(), postgres, folder);
}

void CloudFixture::SetUp() {
    if (GetParam() == CloudStore::Postgres && !postgres.Exists())
        GTEST_SKIP() << "FERNHOLLOW_TEST_POSTGRES names no PostgreSQL server";
}

CloudFixture::Player CloudFixture::Join(const std::string& name) {
    const cloud::Reply reply = service.Call("sign_in", "", Json::Object());
    EXPECT_TRUE(reply.Succeeded()) << reply.Error();
    Player player{reply.body.GetString("account"), reply.body.GetString("token"), {}};
    const Json init = Function(
        player, "social-init",
        Json::Object({{"name", name}, {"avatar", "Profile_picture_2"}, {"power", 10}, {"star", 3}, {"tag", ""}}));
    player.tag = init["data"].GetString("tag");
    return player;
}

cloud::Reply CloudFixture::Call(const Player& player, std::string_view operation, const Json& body) {
    return service.Call(operation, player.token, body);
}

Json CloudFixture::Function(const Player& player, std::string_view name, const Json& params) {
    const cloud::Reply reply = Call(player, "function", Json::Object({{"name", name}, {"params", params}}));
    // A refused call has no body to hand on; the object made here has no "result", so Ok() gives
    // false for it.
    return reply.Succeeded() ? reply.body : Json::Object({{"failed", reply.Error()}});
}

std::vector<std::string> CloudFixture::Pushes(const Player& player) {
    const Json news = Call(player, "events", Json::Object()).body;
    // Tells the service the last push received, so that the next call returns only later ones.
    Call(player, "events", Json::Object({{"pushes", news["last_push"]}}));
    std::vector<std::string> texts;
    for (const Json& push : news["pushes"].Items())
        texts.push_back(push.AsString());
    return texts;
}
