/*
 * Drives the cloud's chat, help, mail and reward-code calls as games would, and runs every case on
 * both stores. Requests go out through Call or Function, and their effects are read back in three
 * ways: from the reply, from the room's events, and from the pushes waiting for a player. Reading
 * events or pushes moves a position forward, so each check covers only what came since the last
 * one and the order of the checks matters. Time stands still at the fixture's clock until a test
 * advances it to get past a daily limit.
 */
#include "support/cloud_fixture.h"

#include <gmock/gmock.h>

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The database and the path joined by a slash, the same pair that chat_open takes as separate
// fields.
const Json Room = Json::Array({"bramble_quests/global"});

class ChatAndMailTest : public CloudFixture {
public:
    // The members below are initialised before this body runs, so Ben has already joined. Taking
    // the cursor from his opening of the room makes the first Heard() start here; the 0 given at
    // its declaration is never used for asking.
    ChatAndMailTest() { cursor = Open(ben)["cursor"].AsLong(); }

    Json Open(const Player& player, const std::string& path = "global") {
        return Call(player, "chat_open", Json::Object({{"database", "bramble_quests"}, {"path", path}})).body;
    }

    // Overwrites uid and name with the speaker's own, so a message that claims another sender has
    // to be sent through Call directly. The message travels as JSON text inside the body, not as a
    // nested object.
    cloud::Reply Say(const Player& player, Json message, const std::string& sendId = {}) {
        message.Set("uid", player.account).Set("name", player.account == ann.account ? "Ann" : "Ben");
        Json body = Json::Object({{"database", "bramble_quests"}, {"path", "global"}, {"message", message.Dump(2)}});
        // Leaving the field out altogether is how a game without send ids calls.
        if (!sendId.empty())
            body.Set("send_id", sendId);
        return Call(player, "chat_send", body);
    }

    // What Ben's game hears from the room since it last asked.
    std::vector<std::string> Heard() {
        // Asks from the last cursor and then stores the one in the answer. Without that second
        // step the next call would return the same events again.
        const Json news = Call(ben, "events", Json::Object({{"chat", cursor}, {"rooms", Room}})).body;
        cursor = news["cursor"].AsLong();
        std::vector<std::string> heard;
        // An entry reads as the event's name, a space, then the message as JSON text, for example
        // "onChatMessage {...}". To parse the message, cut at the first space.
        for (const Json& event : news["chat"].Items())
            heard.push_back(event.GetString("event") + " " + event.GetString("message"));
        return heard;
    }

    // Returns the function's body, where success or refusal shows in "result" as "ok" or "error",
    // not in a reply status. Every helper gives the same name, so helpers are told apart by
    // account.
    Json Helps(const std::string& id, const Player& helper) {
        return Function(helper, "friends-helps_add",
                        Json::Object({{"add_helps", 1},
                                      {"message_id", id},
                                      {"player_id", helper.account},
                                      {"player_name", "Helper"},
                                      {"player_avatar", "Profile_picture_3"},
                                      {"func_unique_id", "1"}}));
    }

    Player ann = Join("Ann");
    Player ben = Join("Ben");
    std::int64_t cursor = 0;
};

CLOUD_TEST_ON_BOTH_STORES(ChatAndMailTest);

TEST_P(ChatAndMailTest, AMessageIsNumberedTimedAndHeardByTheRoom) {
    const cloud::Reply sent =
        Say(ann, Json::Object({{"type", "text"}, {"content", "hello <b>all</b>"}, {"timestamp", "1"}}));
    ASSERT_TRUE(sent.Succeeded()) << sent.Error();
    const Json message = sent.body["message"];
    EXPECT_EQ(message.GetString("_id").size(), 16u);
    // The sender's timestamp of "1" is discarded for the cloud's clock, which counts in
    // milliseconds.
    EXPECT_EQ(message.GetString("timestamp"), std::to_string(now));
    EXPECT_EQ(message.GetString("path"), "global");
    EXPECT_EQ(message.GetString("content"), "hello <b>all</b>");
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("onChatMessage {")));

    now += 1000;
    ASSERT_TRUE(Say(ben, Json::Object({{"type", "emoji"}, {"emoji", "emoji3"}})).Succeeded());
    EXPECT_EQ(Open(ann)["messages"].Count(), 2);
    // Opening again after the first message gives only what came later.
    const Json later = Open(ann, "global:" + message.GetString("_id"))["messages"];
    // The path was "global:" and the first message's id. The named message is itself left out, so
    // of the two in the room only the emoji returns.
    ASSERT_EQ(later.Count(), 1);
    EXPECT_EQ(later[0].GetString("emoji"), "emoji3");
}

// A game sends a message again when its answer was lost, with the id that it gave the message the first time: the
// cloud, which may have taken it, says it once and answers as it did. Ids are each speaker's own, and a game that
// gives none says a new message with each call, as older games do.
TEST_P(ChatAndMailTest, AMessageSentAgainWithItsIdIsSaidOnce) {
    const cloud::Reply first = Say(ann, Json::Object({{"type", "text"}, {"content", "hello"}}), "line-1");
    ASSERT_TRUE(first.Succeeded()) << first.Error();
    now += 1000;
    const cloud::Reply again = Say(ann, Json::Object({{"type", "text"}, {"content", "hello"}}), "line-1");
    ASSERT_TRUE(again.Succeeded()) << again.Error();
    // The repeat comes a second later, yet the whole message matches, timestamp included: the
    // first one is returned and no new one is made. The room therefore hears a single event.
    EXPECT_EQ(again.body["message"].Dump(), first.body["message"].Dump());
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr(R"("content":"hello")")));

    // Ann has used "line-1" already, but Ben's message under that id is still a new one.
    EXPECT_TRUE(Say(ben, Json::Object({{"type", "text"}, {"content", "mine"}}), "line-1").Succeeded());
    Say(ben, Json::Object({{"type", "text"}, {"content", "no id"}}));
    Say(ben, Json::Object({{"type", "text"}, {"content", "no id"}}));
    // Ben's "line-1" and his two identical lines without an id, which count separately.
    EXPECT_EQ(Heard().size(), 3u);

    // The day's one help request, sent again, is answered as taken rather than refused as a second one.
    const cloud::Reply asked = Say(ann, Json::Object({{"type", "helps"}, {"need_helps", 5}}), "help-1");
    ASSERT_TRUE(asked.Succeeded()) << asked.Error();
    // Without the id this would be a second request in one day, which is a conflict, so the id has
    // to be looked up before the daily limit is applied.
    const cloud::Reply askedAgain = Say(ann, Json::Object({{"type", "helps"}, {"need_helps", 5}}), "help-1");
    EXPECT_TRUE(askedAgain.Succeeded()) << askedAgain.Error();
    EXPECT_EQ(askedAgain.body["message"].GetString("_id"), asked.body["message"].GetString("_id"));
    // Ann's hello, Ben's three lines and the help request; the two repeats added nothing to the
    // history.
    EXPECT_EQ(Open(ben)["messages"].Count(), 5);

    // An id of 65 characters is refused as a bad request rather than cut short, since cutting
    // could make two different ids equal.
    EXPECT_EQ(Say(ann, Json::Object({{"type", "text"}, {"content", "x"}}), std::string(65, 'a')).status,
              cloud::Status::BadRequest);
    // An id is known for a day, longer than any game waits to send a message again, and then let go.
    now += cloud::MillisecondsPerDay + 2 * 60'000;
    // A day and two minutes on, the same speaker, text and send id produce a message with a new
    // id.
    EXPECT_NE(
        Say(ann, Json::Object({{"type", "text"}, {"content", "hello"}}), "line-1").body["message"].GetString("_id"),
        first.body["message"].GetString("_id"));
}

TEST_P(ChatAndMailTest, TheRoomRefusesWhatAPlayerMayNotSay) {
    // The text in "what" only labels a failure. Forbidden marks a message that is well formed but
    // not allowed, BadRequest one whose form or type is not accepted.
    struct Case {
        const char* what;
        Json message;
        cloud::Status status;
    };
    const Case cases[] = {
        {"as someone else", Json::Object({{"type", "text"}, {"content", "hi"}, {"uid", ben.account}}),
         cloud::Status::Forbidden},
        {"a blocked word", Json::Object({{"type", "text"}, {"content", "you badword"}}), cloud::Status::Forbidden},
        {"blank", Json::Object({{"type", "text"}, {"content", "   "}}), cloud::Status::BadRequest},
        {"too long", Json::Object({{"type", "text"}, {"content", std::string(300, 'a')}}), cloud::Status::BadRequest},
        {"an unknown emoji", Json::Object({{"type", "emoji"}, {"emoji", "../x"}}), cloud::Status::BadRequest},
        {"an unknown type", Json::Object({{"type", "share"}}), cloud::Status::BadRequest},
        {"a private message", Json::Object({{"type", "text"}, {"content", "psst"}, {"listener_id", "x"}}),
         cloud::Status::BadRequest},
    };
    for (const Case& test : cases) {
        Json message = test.message;
        // Only the first case brings a uid, Ben's. The others get Ann's, so that each is refused
        // for the reason it names and not for its sender.
        if (!message.Has("uid"))
            message.Set("uid", ann.account);
        message.Set("name", "Ann");
        // Say would replace the uid and defeat the first case. The message goes as a nested object
        // here, which the cloud accepts as well as text.
        const cloud::Reply reply = Call(
            ann, "chat_send", Json::Object({{"database", "bramble_quests"}, {"path", "global"}, {"message", message}}));
        EXPECT_EQ(reply.status, test.status) << test.what;
    }
    // A refusal leaves nothing behind: after seven refused messages the history is still empty.
    EXPECT_EQ(Open(ann)["messages"].Count(), 0);
    EXPECT_EQ(Call(ann, "chat_open", Json::Object({{"database", "x"}, {"path", "global"}})).status,
              cloud::Status::NotFound);
    // A picture key that the game does not have becomes the default.
    const Json sent =
        Say(ann, Json::Object({{"type", "notice"}, {"level", 500}, {"avatar", "file:///etc/passwd"}})).body;
    EXPECT_EQ(sent["message"].GetString("avatar"), "Profile_picture_1");
}

TEST_P(ChatAndMailTest, HelpsStopAtWhatIsNeededAndEachIsClaimedOnce) {
    const Json request = Say(ann, Json::Object({{"type", "helps"}, {"need_helps", 2}})).body["message"];
    const std::string id = request.GetString("_id");
    // This one has no send id, so it counts as a second request within the day and not as a
    // repeat.
    EXPECT_EQ(Say(ann, Json::Object({{"type", "helps"}, {"need_helps", 2}})).status, cloud::Status::Conflict);

    // Two helps are needed. Ben gives the first, his second try and Ann's help for herself are
    // refused, Cat gives the second, and Dan comes too late because the request is full.
    EXPECT_EQ(Helps(id, ben).GetString("result"), "ok");
    EXPECT_EQ(Helps(id, ben).GetString("result"), "error");
    EXPECT_EQ(Helps(id, ann).GetString("result"), "error");
    EXPECT_EQ(Helps(id, Join("Cat")).GetString("result"), "ok");
    EXPECT_EQ(Helps(id, Join("Dan")).GetString("result"), "error");

    // Only the player who asked can claim, even though Ben is one of the helpers.
    EXPECT_EQ(Function(ben, "friends-helps_claim", Json::Object({{"message_id", id}})).GetString("result"), "error");
    const Json claim =
        Function(ann, "friends-helps_claim", Json::Object({{"message_id", id}, {"func_unique_id", "9"}}));
    EXPECT_EQ(claim["data"]["claim"].Count(), 2);
    // The caller's func_unique_id comes back unchanged, so a game can match an answer to its call.
    EXPECT_EQ(claim.GetString("func_unique_id"), "9");
    // Claiming again is not an error; it answers with an empty list, because both helps were paid
    // out by the first claim.
    EXPECT_EQ(Function(ann, "friends-helps_claim", Json::Object({{"message_id", id}}))["data"]["claim"].Count(), 0);

    const std::vector<std::string> heard = Heard();
    // Refused helps and the empty second claim announce nothing, otherwise there would be more
    // than four.
    ASSERT_EQ(heard.size(), 4u); // the request, two helps, the claim
    const Json last = Json::Parse(heard.back().substr(heard.back().find(' ') + 1));
    // A claim leaves the helper's entry in current_helps with claimed still 0. What shows that the
    // help was paid is the account's presence in claimed_helps, so look there.
    EXPECT_EQ(last["current_helps"][ben.account].GetInt("claimed"), 0);
    EXPECT_TRUE(last["claimed_helps"].Has(ben.account));
    EXPECT_EQ(last["current_helps"][ben.account].GetString("name"), "Helper");

    // Exactly one day after the first request the limit no longer applies.
    now += cloud::MillisecondsPerDay;
    EXPECT_TRUE(Say(ann, Json::Object({{"type", "helps"}, {"need_helps", 5}})).Succeeded());
}

TEST_P(ChatAndMailTest, AMailPaysOnceAndOnlyItsRecipient) {
    using cloud::operators::SendMail;
    // A reward list separates entries by semicolons and a name from its count by a comma: here 50
    // gems and 2 of Dreamflower_1.
    const std::int64_t id =
        SendMail(service.GetStore(),
                 {.to = ann.tag, .title = "KEY_Welcome", .content = "Hi", .rewards = "gems,50;Dreamflower_1,2"}, now);
    // Without a recipient the mail goes to everyone, so Ann has two mails and Ben one.
    SendMail(service.GetStore(), {.title = "News", .content = "For all"}, now);
    EXPECT_THAT(Pushes(ann), ElementsAre(HasSubstr("new_mail"), HasSubstr("new_mail")));

    const Json mails = Call(ann, "mails").body["mails"];
    ASSERT_EQ(mails.Count(), 2);
    // Newest first: both mails carry the same time, yet the one sent later stands at index 0.
    EXPECT_EQ(mails[1].GetString("title"), "KEY_Welcome");
    // The attachments are JSON text within the JSON reply and need a parse of their own.
    EXPECT_EQ(Json::Parse(mails[1].GetString("attachments")).GetString("rewards"), "gems,50;Dreamflower_1,2");
    // Mails give their time in seconds, unlike chat messages, hence the division.
    EXPECT_EQ(mails[1].GetLong("created_at"), now / 1000);
    EXPECT_EQ(Call(ben, "mails").body["mails"].Count(), 1);

    // Another player's mail is answered as if it did not exist, and Ben's attempt does not use up
    // Ann's claim.
    EXPECT_EQ(Call(ben, "claim_mail", Json::Object({{"id", id}})).status, cloud::Status::NotFound);
    EXPECT_TRUE(Call(ann, "claim_mail", Json::Object({{"id", id}})).Succeeded());
    EXPECT_EQ(Call(ann, "claim_mail", Json::Object({{"id", id}})).status, cloud::Status::Conflict);
    // A push is its kind, a bar, then JSON that repeats the kind as "type". The claim id is built
    // from the mail's number.
    EXPECT_THAT(Pushes(ann), ElementsAre("reward_claimed|{\"type\":\"reward_claimed\",\"claim_id\":\"mail:" +
                                         std::to_string(id) + R"(","rewards":"gems,50;Dreamflower_1,2"})"));
    // A claimed mail stays in the list and is only marked.
    EXPECT_TRUE(Call(ann, "mails").body["mails"][1].GetBool("is_claimed"));
}

// A player on two devices of one account: what a claim pays is told to the device that claimed it and to no other,
// which would pay it again, so that it pays once for the account. The other device's taking its own pushes leaves it.
TEST_P(ChatAndMailTest, AClaimsRewardIsForTheDeviceThatClaimedIt) {
    // Signing in with no token creates an account. It goes straight to the service because there
    // is no Player to call as yet.
    const cloud::Reply signedIn = service.Call("sign_in", "", Json::Object());
    const Player phone{signedIn.body.GetString("account"), signedIn.body.GetString("token"), {}};
    // Links the phone's account to a provider's player. The answer names the same account, so the
    // tablet can differ from the phone only by its token.
    const cloud::Reply linked =
        Call(phone, "sign_in_with", Json::Object({{"provider", "play"}, {"player", "ann"}, {"token", phone.token}}));
    ASSERT_TRUE(linked.Succeeded()) << linked.Error();
    const Player tablet{linked.body.GetString("account"), linked.body.GetString("token"), {}};
    ASSERT_EQ(tablet.account, phone.account);

    const std::int64_t mail =
        cloud::operators::SendMail(service.GetStore(), {.title = "For all", .rewards = "gems,5"}, now);
    cloud::operators::AddCode(service.GetStore(), {.code = "spring", .rewards = "gems,3"}, now);
    ASSERT_TRUE(Call(phone, "claim_mail", Json::Object({{"id", mail}})).Succeeded());
    ASSERT_TRUE(Call(tablet, "claim_code", Json::Object({{"code", "spring"}})).Succeeded());
    // The claim itself counts for the account, so the tablet cannot repeat what the phone has
    // claimed.
    EXPECT_EQ(Call(tablet, "claim_mail", Json::Object({{"id", mail}})).status, cloud::Status::Conflict);

    // The tablet reads first, and the phone's reward is still there afterwards. The phone's second
    // read is empty because the first one took it.
    EXPECT_THAT(Pushes(tablet), ElementsAre(HasSubstr(R"("claim_id":"code:spring")")));
    EXPECT_THAT(Pushes(phone), ElementsAre(HasSubstr(R"("claim_id":"mail:)")));
    EXPECT_THAT(Pushes(phone), testing::IsEmpty());
}

// Whatever a claim pays waits as a push named as the claim's answer names it, and comes again with its number until the
// game takes it, so that a game killed before it stored the reward is paid after its restart. A game that has it
// already is not sent it again.
TEST_P(ChatAndMailTest, EveryClaimsRewardWaitsUntilTheGameTakesIt) {
    const auto about = [](const Player& player) { return Json::Object({{"friend_uid", player.account}}); };
    // Sets up three kinds of reward, a gift, a help and a mail, and claims them in that order,
    // which is the order in which the pushes are expected below.
    Function(ann, "social-invite_friend", about(ben));
    Function(ben, "social-accept_friend", about(ann));
    Function(ben, "social-send_gift", about(ann));
    const std::string gift = Function(ann, "social-accept_gift", about(ben))["data"].GetString("claim_id");
    const std::string request =
        Say(ann, Json::Object({{"type", "helps"}, {"need_helps", 1}})).body["message"].GetString("_id");
    Helps(request, ben);
    const std::string help =
        Function(ann, "friends-helps_claim", Json::Object({{"message_id", request}}))["data"].GetString("claim_id");
    const std::int64_t mail =
        cloud::operators::SendMail(service.GetStore(), {.to = ann.tag, .title = "Hello", .rewards = "gems,5"}, now);
    ASSERT_TRUE(Call(ann, "claim_mail", Json::Object({{"id", mail}})).Succeeded());
    EXPECT_THAT(gift, testing::StartsWith("gift:"));
    EXPECT_EQ(help, "help:" + request + ":1");

    // The claims' pushes, with their numbers.
    const auto claims = [&](std::int64_t taken) {
        // "pushes" carries the number of the last push the game has taken, and the answer holds
        // those after it. Its "seqs" list runs parallel to "pushes", so the two must be equally
        // long.
        const Json news = Call(ann, "events", Json::Object({{"pushes", taken}})).body;
        EXPECT_EQ(news["seqs"].Count(), news["pushes"].Count());
        std::vector<std::pair<Json, std::int64_t>> found;
        for (int index = 0; index < news["pushes"].Count(); ++index) {
            const std::string text = news["pushes"][index].AsString();
            // Other pushes, such as the one for the new mail, wait in the same queue and are
            // passed over, so the sizes below count claims only.
            if (text.starts_with("reward_claimed|"))
                found.emplace_back(Json::Parse(text.substr(text.find('|') + 1)), news["seqs"][index].AsLong());
        }
        return found;
    };
    const auto waiting = claims(0);
    ASSERT_EQ(waiting.size(), 3u);
    EXPECT_EQ(waiting[0].first.GetString("claim_id"), gift);
    EXPECT_EQ(waiting[0].first.GetString("gift"), ben.account);
    EXPECT_EQ(waiting[1].first.GetString("claim_id"), help);
    EXPECT_EQ(waiting[1].first.GetInt("helps"), 1);
    EXPECT_EQ(waiting[2].first.GetString("claim_id"), "mail:" + std::to_string(mail));
    EXPECT_EQ(waiting[2].first.GetString("rewards"), "gems,5");

    // Taking the gift's leaves the others.
    const auto left = claims(waiting[1].second - 1);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].first.GetString("claim_id"), help);
    // Nothing more is taken here, but "told" says that the game has already received everything up
    // to the mail's push, so none is repeated.
    EXPECT_EQ(Call(ann, "events", Json::Object({{"pushes", waiting[1].second - 1}, {"told", waiting[2].second}}))
                  .body["pushes"]
                  .Count(),
              0);
    EXPECT_EQ(claims(waiting[2].second).size(), 0u);
}

TEST_P(ChatAndMailTest, ACodeIsRedeemedOnceByEachPlayerWhileUsesAreLeft) {
    // Stored as "Spring" and redeemed as "spring": case does not matter, and the claim id uses the
    // lower-case form.
    cloud::operators::AddCode(service.GetStore(), {.code = "Spring", .rewards = "gems,5", .uses = 2, .days = 1}, now);
    // A semicolon divides entries, so "gems;5" has no count for gems. Such a list is refused when
    // the code is added, before any player could redeem it.
    EXPECT_THROW(cloud::operators::AddCode(service.GetStore(), {.code = "x", .rewards = "gems;5"}, now),
                 std::runtime_error);
    const auto redeem = [&](const Player& player) {
        return Call(player, "claim_code", Json::Object({{"code", "spring"}})).status;
    };
    EXPECT_EQ(redeem(ann), cloud::Status::Ok);
    // Ann's second try does not spend one of the two uses, since Ben still gets his. Cat is then
    // refused because none is left.
    EXPECT_EQ(redeem(ann), cloud::Status::Conflict);
    EXPECT_EQ(redeem(ben), cloud::Status::Ok);
    EXPECT_EQ(redeem(Join("Cat")), cloud::Status::Conflict);
    EXPECT_THAT(Pushes(ann), ElementsAre(HasSubstr(R"("claim_id":"code:spring","rewards":"gems,5")")));
    EXPECT_EQ(Call(ann, "claim_code", Json::Object({{"code", "autumn"}})).status, cloud::Status::NotFound);
}

TEST_P(ChatAndMailTest, ABannedPlayerHearsOfItLeavesTheRoomAndIsRefused) {
    ASSERT_TRUE(Say(ann, Json::Object({{"type", "text"}, {"content", "hi"}})).Succeeded());
    // Moves the cursor past Ann's message, so that the check below sees only its removal.
    Heard();
    cloud::operators::Ban(service.GetStore(), ann.tag, "cheating", now);
    // The notice can still be collected after the ban, while ordinary calls such as "mails" are
    // refused.
    EXPECT_THAT(Pushes(ann), ElementsAre(HasSubstr("account_banned|")));
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("onChatMessageRemoved")));
    EXPECT_EQ(Call(ann, "mails").status, cloud::Status::Forbidden);
    EXPECT_FALSE(Ok(ben, "social-search_friend_by_tag", Json::Object({{"tag", ann.tag}})));
}

TEST_P(ChatAndMailTest, WithoutATranslatorALineCannotBeTranslated) {
    const cloud::Reply reply = Call(ann, "translate", Json::Object({{"text", "hello"}, {"target", "de"}}));
    // The call is answered as unavailable, so a game can tell a missing translator from a bad
    // request.
    EXPECT_EQ(reply.status, cloud::Status::Unavailable);
}

} // namespace
