/*
 * Drives the cloud service through the same named requests a game sends and checks the replies,
 * the pushes left for players and the rows in the store. The CloudServiceTest cases start with two
 * joined players, Ann and Ben, and share one service, one store and a clock, now, that stands
 * still until a test moves it, so day and minute limits can be crossed exactly. Several cases open
 * a second service or use the store directly, to show that state lives in the store and that
 * transactions keep their order. The last cases build a database file with an earlier table layout
 * by hand, then open it and check what has become of its rows.
 */
#include "cloud/checks.h"
#include "engine/storage/database.h"
#include "engine/values/encoding.h"
#include "support/cloud_fixture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

Json Uid(const CloudFixture::Player& player) {
    return Json::Object({{"friend_uid", player.account}});
}

// Takes each entry's uid where it has one and its member key otherwise, so friend lists and
// suggestions can be compared as plain account lists. The result follows the order of the object's
// members, which is why a reply with several entries is matched with UnorderedElementsAre.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.Members())
        keys.push_back(value.Has("uid") ? value.GetString("uid") : key);
    return keys;
}

class CloudServiceTest : public CloudFixture {
public:
    // The invite has to come first, as the accept answers it. A failing ASSERT returns from this
    // helper only, not from the test that called it, and gtest allows ASSERT only in functions
    // returning void.
    void BefriendBoth() {
        ASSERT_TRUE(Ok(ann, "social-invite_friend", Uid(ben)));
        ASSERT_TRUE(Ok(ben, "social-accept_friend", Uid(ann)));
    }

    // Members are initialised in this order after the base fixture is complete, so Join can
    // already use it. Joining spends one of the player's limited calls, which the call limit test
    // has to count.
    Player ann = Join("Ann");
    Player ben = Join("Ben");
};

// The TEST_P cases take their store as a parameter, so what they expect has to hold whichever
// store is underneath.
CLOUD_TEST_ON_BOTH_STORES(CloudServiceTest);

TEST_P(CloudServiceTest, ADeviceSignsInAgainWithItsSecretAndNobodyElseCan) {
    // An empty request body makes a new account and hands back its secret; sending both back
    // returns the same account rather than another new one.
    const Json first = service.Call("sign_in", "", Json::Object()).body;
    const Json again =
        service.Call("sign_in", "", Json::Object({{"account", first["account"]}, {"secret", first["secret"]}})).body;
    EXPECT_EQ(again.GetString("account"), first.GetString("account"));

    const cloud::Reply stranger =
        service.Call("sign_in", "", Json::Object({{"account", first["account"]}, {"secret", "guess"}}));
    EXPECT_EQ(stranger.status, cloud::Status::Unauthorized);
    EXPECT_EQ(service.Call("links", "made-up", Json::Object()).status, cloud::Status::Unauthorized);
}

TEST_P(CloudServiceTest, AProviderLinkBelongsToOneAccount) {
    // The provider's player stays "ann" whoever calls; only the session token differs. The second
    // call therefore asks for a link that another account already holds.
    const auto link = [&](const Player& player) {
        return service.Call("sign_in_with", "",
                            Json::Object({{"provider", "facebook.com"}, {"player", "ann"}, {"token", player.token}}));
    };
    EXPECT_EQ(link(ann).body.GetString("account"), ann.account);
    const cloud::Reply taken = link(ben);
    EXPECT_EQ(taken.status, cloud::Status::Conflict);
    EXPECT_EQ(taken.Code(), "ERROR_CREDENTIAL_ALREADY_IN_USE");
    // A new device is not given the linked account on a name alone, which only the player's own machine vouches for.
    const Json name = Json::Object({{"provider", "facebook.com"}, {"player", "ann"}});
    EXPECT_EQ(service.Call("sign_in_with", "", name).status, cloud::Status::Forbidden);
    // A second service on the same store finds the link made through the first. With
    // trustProviderNames set, the request just refused as Forbidden is enough to sign in to Ann's
    // account.
    cloud::Service trusting(OpenStoreAgain(), {.trustProviderNames = true});
    EXPECT_EQ(trusting.Call("sign_in_with", "", name).body.GetString("account"), ann.account);
}

TEST_P(CloudServiceTest, FriendsAreFoundByTagAndAskedEitherWay) {
    EXPECT_EQ(ann.tag.size(), 8u);
    EXPECT_NE(ann.tag, ben.tag);
    // The tag is sent in lower case and still finds Ann, so the search must not depend on case.
    const Json found = Function(ben, "social-search_friend_by_tag", Json::Object({{"tag", engine::ToLower(ann.tag)}}));
    EXPECT_EQ(found["data"].GetString("uid"), ann.account);
    EXPECT_EQ(found["data"].GetString("name"), "Ann");
    EXPECT_EQ(found["data"].GetString("image"), "Profile_picture_2");
    // Searching for one's own tag is refused, so players cannot find themselves as a friend to
    // ask.
    EXPECT_FALSE(Ok(ben, "social-search_friend_by_tag", Json::Object({{"tag", ben.tag}})));

    ASSERT_TRUE(Ok(ann, "social-invite_friend", Uid(ben)));
    const Json mail = Function(ben, "social-friend_messages")["data"];
    ASSERT_EQ(mail.Count(), 1);
    EXPECT_EQ(mail.Members().begin()->second.GetString("type"), "invite");
    EXPECT_THAT(Pushes(ben), ElementsAre(HasSubstr("friend_request")));

    // Ben asking Ann back is as good as accepting.
    ASSERT_TRUE(Ok(ben, "social-invite_friend", Uid(ann)));
    EXPECT_THAT(Keys(Function(ann, "social-my_friends")["data"]), ElementsAre(ben.account));
    EXPECT_THAT(Keys(Function(ben, "social-my_friends")["data"]), ElementsAre(ann.account));
    // Becoming friends also clears the invite from Ben's messages; a leftover one could be
    // answered a second time.
    EXPECT_EQ(Function(ben, "social-friend_messages")["data"].Count(), 0);
    // An invite to someone who is already a friend is refused.
    EXPECT_FALSE(Ok(ann, "social-invite_friend", Uid(ben)));

    // Friendship is held for both sides: Ben deletes it, and Ann's list is the one checked.
    ASSERT_TRUE(Ok(ben, "social-delete_friend", Uid(ann)));
    EXPECT_EQ(Function(ann, "social-my_friends")["data"].Count(), 0);
}

TEST_P(CloudServiceTest, SuggestionsAreActivePlayersWhoAreNotFriendsYet) {
    const Player cat = Join("Cat");
    // Cat joined before this jump of 20 days and Dan joins after it. Cat's social-init below is a
    // call at the new time, so both have been heard from recently when Ann asks.
    now += 20 * cloud::MillisecondsPerDay;
    const Player dan = Join("Dan");
    Function(cat, "social-init",
             Json::Object({{"name", "Cat"}, {"avatar", ""}, {"power", 1}, {"star", 1}, {"tag", ""}}));
    BefriendBoth();
    const Json reply = Function(ann, "social-recommend_friends");
    // Ben has been active too but is left out as a friend, and Ann is not suggested to herself.
    EXPECT_THAT(Keys(reply["data"]), UnorderedElementsAre(cat.account, dan.account));
    EXPECT_GT(reply.GetInt("recommend_refresh_time_secs"), 0);
}

TEST_P(CloudServiceTest, GiftsAreFiveADayOneToEachFriendAndEachIsAcceptedOnce) {
    BefriendBoth();
    // Ben is friends[0] and Cat to Gus are friends[1] to friends[5], six in all: one more than the
    // gifts a day allows.
    std::vector<Player> friends{ben};
    for (const char* name : {"Cat", "Dan", "Eve", "Fay", "Gus"}) {
        friends.push_back(Join(name));
        ASSERT_TRUE(Ok(ann, "social-invite_friend", Uid(friends.back())));
        ASSERT_TRUE(Ok(friends.back(), "social-accept_friend", Uid(ann)));
    }
    EXPECT_TRUE(Ok(ann, "social-send_gift", Uid(ben)));
    EXPECT_FALSE(Ok(ann, "social-send_gift", Uid(ben)));
    // Ben's gift was the first, and indexes 1 to 4 make it five. Gus, at index 5, is then refused
    // although he has had nothing today, so it is the daily total that stops it. The repeated gift
    // to Ben did not use up one of the five.
    for (int index = 1; index < 5; ++index)
        EXPECT_TRUE(Ok(ann, "social-send_gift", Uid(friends[index])));
    EXPECT_THAT(Function(ann, "social-send_gift", Uid(friends[5])).GetString("message"), HasSubstr("no gifts"));

    EXPECT_TRUE(Ok(ben, "social-accept_gift", Uid(ann)));
    EXPECT_FALSE(Ok(ben, "social-accept_gift", Uid(ann)));

    // A day later both limits have started again: Ann has gifts to send, and Ben may receive one
    // from her once more.
    now += cloud::MillisecondsPerDay;
    EXPECT_TRUE(Ok(ann, "social-send_gift", Uid(ben)));
    // Hal has joined but is nobody's friend, so Ben's gift to him is refused for that reason and
    // not for a used up allowance.
    EXPECT_FALSE(Ok(ben, "social-send_gift", Uid(Join("Hal"))));
}

TEST_P(CloudServiceTest, OnlyAFriendSeesTheCampAndNobodyReadsAnothersDocuments) {
    ASSERT_TRUE(
        Call(ben, "document_set", Json::Object({{"collection", "camp"}, {"json", Json::Object({{"level", "x"}})}}))
            .Succeeded());
    ASSERT_TRUE(
        Call(ben, "document_set", Json::Object({{"collection", "wallet"}, {"json", Json::Object({{"gems", 9}})}}))
            .Succeeded());
    EXPECT_FALSE(Ok(ann, "social-visit_camp", Uid(ben)));
    BefriendBoth();
    const Json visit = Function(ann, "social-visit_camp", Uid(ben));
    EXPECT_EQ(visit["data"]["camp"].GetString("level"), "x");
    EXPECT_EQ(visit["data"].GetString("name"), "Ben");
    // Friendship opens the camp alone; Ben's other collections stay out of the visit.
    EXPECT_FALSE(visit["data"].Has("wallet"));
    // The request names a collection but no account, so it reads the caller's own. Ann has no
    // wallet and gets an empty object, not Ben's gems.
    EXPECT_EQ(Call(ann, "document_read", Json::Object({{"collection", "wallet"}})).body.GetString("json"), "{}");
}

TEST_P(CloudServiceTest, WrongRequestsFailAndChangeNothing) {
    // One byte over the limit, and all spaces, so it is not valid JSON either. The answer has to
    // be TooLarge, not BadRequest: size is judged before content.
    const std::string huge(cloud::Service::MaxBodyBytes + 1, ' ');
    EXPECT_EQ(service.Call("function", ann.token, std::string_view(huge)).status, cloud::Status::TooLarge);
    EXPECT_EQ(service.Call("function", ann.token, std::string_view("[1, 2")).status, cloud::Status::BadRequest);
    EXPECT_EQ(Call(ann, "drop_tables").status, cloud::Status::BadRequest);
    EXPECT_EQ(Call(ann, "function", Json::Object({{"name", "social-everything"}})).status, cloud::Status::BadRequest);
    EXPECT_EQ(Call(ann, "function",
                   Json::Object({{"name", "social-send_gift"}, {"params", Json::Object({{"friend_uid", 5}})}}))
                  .status,
              cloud::Status::BadRequest);

    // A refused rename keeps the name; a refusal carries the caller's id back.
    const Json rename = Function(
        ann, "social-update_profile",
        Json::Object(
            {{"name", "B.adW0rd"}, {"avatar", "../../x"}, {"power", 1}, {"star", 1}, {"func_unique_id", "7"}}));
    // A function that refuses answers with result "error" in its body, unlike the malformed
    // requests above, which fail by status.
    EXPECT_EQ(rename.GetString("result"), "error");
    EXPECT_EQ(rename.GetString("func_unique_id"), "7");
    // Ben looks Ann up, so the name checked is the stored one that others see, not a value from
    // the refused reply.
    EXPECT_EQ(Function(ben, "social-search_friend_by_tag", Json::Object({{"tag", ann.tag}}))["data"].GetString("name"),
              "Ann");
}

TEST_P(CloudServiceTest, APlayersCallsAreLimited) {
    int refused = 0;
    for (int call = 0; call < 200; ++call)
        refused += Call(ann, "links").status == cloud::Status::TooMany;
    // The clock does not move during the loop, so all 200 calls fall in one window of 120. Joining
    // used one, 119 succeed and 81 are refused.
    EXPECT_EQ(refused, 200 - (120 - 1)); // joining took one
    // Moving the clock on by 60,000 milliseconds, one minute, lets Ann call again.
    now += 60'000;
    EXPECT_TRUE(Call(ann, "links").Succeeded());
}

TEST_P(CloudServiceTest, InvitesCountOnceADayAndAReferrerOnce) {
    const Json first = Function(ann, "social-confirm_invite");
    EXPECT_EQ(first["data"].GetInt("invite_num"), 1);
    EXPECT_EQ(first.GetInt("refresh_time_secs"), 86'400);
    // A second confirmation on the same day is answered normally but leaves the count at 1; only
    // the next day's raises it to 2.
    EXPECT_EQ(Function(ann, "social-confirm_invite")["data"].GetInt("invite_num"), 1);
    now += cloud::MillisecondsPerDay;
    EXPECT_EQ(Function(ann, "social-confirm_invite")["data"].GetInt("invite_num"), 2);

    const Json referred = Function(ben, "confirm_referrer",
                                   Json::Object({{"inviter_tag", ann.tag}, {"func_unique_id", "confirm_referrer"}}));
    EXPECT_EQ(referred.GetString("rewards"), "gems,10");
    EXPECT_EQ(referred.GetString("func_unique_id"), "confirm_referrer");
    // The reward is a claim, kept as a push with the tag until the game confirms it.
    EXPECT_EQ(referred.GetString("claim_id"), "referrer");
    EXPECT_THAT(Pushes(ben), ElementsAre(testing::AllOf(
                                 HasSubstr(R"("claim_id":"referrer")"),
                                 HasSubstr(R"("referrer":{"tag":")" + ann.tag + R"(","rewards":"gems,10"})"))));
    // Ben has already named a referrer, so a second claim fails; on the next line Ann fails
    // because the tag is her own.
    EXPECT_FALSE(Ok(ben, "confirm_referrer", Json::Object({{"inviter_tag", ann.tag}})));
    EXPECT_FALSE(Ok(ann, "confirm_referrer", Json::Object({{"inviter_tag", ann.tag}})));
    // ElementsAre with one matcher demands exactly one push, so the refused claims must not have
    // told Ann of another friend.
    EXPECT_THAT(Pushes(ann), ElementsAre(HasSubstr(R"("name":"inviteFriendsCount","value":1)")));
}

// Two games on one machine each run the service on the cloud folder's file, as two servers share a database.
TEST_P(CloudServiceTest, TwoServicesOnOneStoreAreOneCloud) {
    // Both services read the fixture's now, so they agree on the time as well as on the data.
    cloud::Service other(OpenStoreAgain(), {.clock = [this] { return now; }});
    const Json session = other.Call("sign_in", "", Json::Object()).body;
    const Player cat{session.GetString("account"), session.GetString("token"), {}};
    // Sends Cat's calls through the second service, with the token that service issued to her.
    const auto call = [&](std::string_view name, const Json& params) {
        return other.Call("function", cat.token, Json::Object({{"name", name}, {"params", params}})).body;
    };
    call("social-init", Json::Object({{"name", "Cat"}, {"avatar", ""}, {"power", 1}, {"star", 1}, {"tag", ""}}));
    EXPECT_EQ(call("social-search_friend_by_tag", Json::Object({{"tag", ann.tag}}))["data"].GetString("uid"),
              ann.account);
    EXPECT_EQ(call("social-invite_friend", Uid(ann)).GetString("result"), "ok");
    EXPECT_TRUE(Ok(ann, "social-accept_friend", Json::Object({{"friend_uid", cat.account}})));
    EXPECT_EQ(call("social-my_friends", Json::Object())["data"].Count(), 1);
}

TEST(NameChecksTest, HoldNamesToTheirLengthAndPicturesToTheGamesKeys) {
    const engine::WordFilter filter({"heck"}, {});
    EXPECT_FALSE(cloud::IsAcceptableName(filter, "a name far longer than allowed"));
    // The filter holds "heck", so this is caught only if case is ignored and the 3 is read as an
    // e.
    EXPECT_FALSE(cloud::IsAcceptableName(filter, "H3ck"));
    EXPECT_TRUE(cloud::IsAcceptableName(filter, "Sunny Meadow"));
    EXPECT_EQ(cloud::PictureOrDefault("Profile_picture_12"), "Profile_picture_12");
    EXPECT_EQ(cloud::PictureOrDefault("http://x/y.png"), "Profile_picture_1");
    // It begins with a valid key, so the whole text has to be matched, not just its start.
    EXPECT_EQ(cloud::PictureOrDefault("Profile_picture_1/../../z"), "Profile_picture_1");
}

// A reader goes on from the highest number it has seen: a push or a room's news numbered before another but committed
// after it would be passed for ever. While one transaction holds such a number, another waits to take the next.
TEST_P(CloudServiceTest, NewsIsNumberedInTheOrderItIsCommitted) {
    cloud::Store& store = service.GetStore();
    const struct {
        std::string owner;
        const char* insert;
    } cases[] = {
        {ann.account, "INSERT INTO pushes (account, text, created) VALUES ('x', ?, 1)"},
        {"", "INSERT INTO chat_events (room, event, message, created) VALUES ('r', 'e', ?, 1)"},
    };
    for (const auto& each : cases) {
        // KeepNumbersInCommitOrder must come before the insert, because the insert is what takes
        // the number. beforeCommit runs inside the transaction, so blocking there holds a row that
        // is written but not yet committed.
        const auto write = [&](const std::string& text, const std::function<void()>& beforeCommit) {
            store.Transaction([&] {
                store.KeepNumbersInCommitOrder(each.owner);
                store.Run(each.insert, {text});
                beforeCommit();
            });
        };
        std::promise<void> firstWrote, firstMayCommit;
        std::thread first([&] {
            write("first", [&] {
                firstWrote.set_value();
                firstMayCommit.get_future().wait();
            });
        });
        // The second writer may start only once the first has its number; otherwise it could go
        // first and the test would show nothing.
        firstWrote.get_future().wait();
        // Atomic, because this thread reads it while the second may be writing it.
        std::atomic<bool> secondCommitted = false;
        std::thread second([&] {
            write("second", [] {});
            secondCommitted = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // EXPECT rather than ASSERT: returning here would destroy threads that are still joinable,
        // which ends the program.
        EXPECT_FALSE(secondCommitted) << each.insert;
        // The first must be released before either join, or both joins would wait for ever.
        firstMayCommit.set_value();
        first.join();
        second.join();
        EXPECT_TRUE(secondCommitted);
    }
}

// A kind of transaction that only read the last time may have to write the next: it is written all the same, and
// what waited to be written after a reading call is written by the next writer.
TEST_P(CloudServiceTest, WorkThatOnlyReadLastTimeMayWriteTheNext) {
    cloud::Store& store = service.GetStore();
    const auto documents = [&] { return store.FindInteger("SELECT count(*) FROM documents WHERE account = 'x'"); };
    for (int round = 0; round < 3; ++round) {
        // The last argument names the kind of transaction. This one only reads, under the same
        // name as the next, so the write in round 2 comes after five that changed no documents.
        store.Transaction([&] { store.Run("SELECT count(*) FROM documents"); }, {"now and then"});
        store.Transaction(
            [&] {
                store.Run("SELECT count(*) FROM documents");
                store.WriteAfterwards("UPDATE players SET seen = ? WHERE account = ?",
                                      {std::int64_t{round}, ann.account});
                if (round == 2)
                    store.Run("INSERT INTO documents VALUES ('x', 'c', '{}')");
            },
            {"now and then"});
    }
    EXPECT_EQ(documents(), 1);
    // Deletes no row, but it is a writing transaction, so the updates put off by the reading
    // rounds are written with it. They set seen to 0, 1 and 2 in turn, and the last must stand.
    store.Transaction([&] { store.Run("DELETE FROM documents WHERE account = 'nobody'"); });
    EXPECT_EQ(store.FindInteger("SELECT seen FROM players WHERE account = ?", {ann.account}), 2);

    // Work that only reads, and leaves when a player was seen for later, does not wait for a writer.
    const auto look = [&] {
        store.Transaction(
            [&] {
                store.Run("SELECT count(*) FROM documents");
                store.WriteAfterwards("UPDATE players SET seen = 5 WHERE account = ?", {ann.account});
            },
            {"looking"});
    };
    // Run once with no writer about, so that this kind of transaction is already known to only
    // read when the writer holds the store.
    look();
    std::promise<void> writing, mayCommit;
    std::thread writer([&] {
        store.Transaction([&] {
            store.Run("INSERT INTO documents VALUES ('y', 'c', '{}')");
            writing.set_value();
            mayCommit.get_future().wait();
        });
    });
    writing.get_future().wait();
    auto looked = std::async(std::launch::async, look);
    // The writer is still inside its transaction here, so being ready means the read did not wait
    // for it. The writer is released afterwards either way, so a failed check does not leave its
    // thread hanging.
    EXPECT_EQ(looked.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    mayCommit.set_value();
    writer.join();
    looked.get();
}

} // namespace

// A cloud file from before its numbered tables kept their numbers rising: the last push's number was given again
// once that push was taken, so the game, which asks for pushes after the last it took, never saw the new one.
TEST(CloudFileTest, AnOldFileNumbersItsPushesAfterEveryEarlierOneOnceOpened) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "cloud.db";
    {
        engine::Database old(file, engine::Database::Access::ReadWrite);
        // Without AUTOINCREMENT, SQLite numbers a new row one above the highest still present, so
        // a deleted last number is given out again.
        old.Run("CREATE TABLE pushes (seq INTEGER PRIMARY KEY, account TEXT, text TEXT, created BIGINT)");
        old.Run("INSERT INTO pushes (account, text, created) VALUES ('a', 'mail|{}', 1), ('a', 'social|{}', 2)");
    }
    const auto store = cloud::OpenSqliteStore(file);
    EXPECT_EQ(store->FindInteger("SELECT COUNT(*) FROM pushes WHERE account = 'a'"), 2);
    // Empties the table of numbers 1 and 2. Numbering by the rows present would start again at 1;
    // the next push must get 3.
    store->Run("DELETE FROM pushes WHERE seq <= 2");
    store->Run("INSERT INTO pushes (account, text, created) VALUES ('a', 'reward_claimed|{}', 3)");
    EXPECT_EQ(store->FindInteger("SELECT seq FROM pushes WHERE account = 'a'"), 3);

    // Opened again, it is left as it is.
    const auto again = cloud::OpenSqliteStore(file);
    EXPECT_EQ(again->FindText("SELECT text FROM pushes WHERE seq = 3"), "reward_claimed|{}");
}

// A cloud file from before sessions and pushes knew their device: opened, its tables gain the column, and a session
// signed in then goes on, hearing the pushes that were waiting for it.
TEST(CloudFileTest, AnOldFileGivesItsSessionsAndPushesTheirDevicesOnceOpened) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "cloud.db";
    const std::string token = "0123456789abcdef";
    {
        engine::Database old(file, engine::Database::Access::ReadWrite);
        old.Run("CREATE TABLE sessions (token TEXT PRIMARY KEY, account TEXT, issued BIGINT)");
        old.Run("CREATE TABLE pushes (seq INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT, text TEXT, created BIGINT)");
        // The sessions table holds the SHA-256 of a token, not the token itself, so the row must
        // be hashed for the plain token sent below to match it.
        old.Run("INSERT INTO sessions VALUES (?, 'a', 1767225600000)", {engine::Sha256Hex(engine::AsBytes(token))});
        old.Run("INSERT INTO pushes (account, text, created) VALUES ('a', 'mail|{}', 1767225600000)");
    }
    // The clock is fixed 100 seconds after the session and the push were written. The inner block
    // has ended by now, so the old connection is closed before the store opens the file.
    cloud::Service service(cloud::OpenSqliteStore(file), {.clock = [] { return std::int64_t{1'767'225'700'000}; }});
    const cloud::Reply news = service.Call("events", token, engine::Json::Object());
    ASSERT_TRUE(news.Succeeded()) << news.Error();
    EXPECT_THAT(news.body["pushes"].Items(), testing::ElementsAre(engine::Json("mail|{}")));
    // The query names the device column, which the old table lacked, so it can run only once
    // opening the file has added it.
    EXPECT_TRUE(cloud::OpenSqliteStore(file)->FindInteger("SELECT count(*) FROM sessions WHERE device IS NULL"));
}
