// Requests that a hostile or broken game might send: each is refused, or pays nothing, and changes nothing stored.

#include "cloud/schema.h"
#include "support/cloud_fixture.h"

#include <gmock/gmock.h>

using engine::Json;

namespace {

// Ann and Ben are friends; Cat is neither's. Ann's mail, code, helps, gift and referrer have been paid once.
class HostileRequestsTest : public CloudFixture {
public:
    // Everything that pays is done once here, so that the replays in the test meet a gift, mail,
    // code, help and referrer already paid. The order matters: the friendship comes before the
    // gift, and the help is added before it is claimed.
    void SetUp() override {
        CloudFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to leave by
        // itself.
        if (IsSkipped())
            return;
        ASSERT_TRUE(Ok(ann, "social-invite_friend", Uid(ben)));
        ASSERT_TRUE(Ok(ben, "social-accept_friend", Uid(ann)));
        ASSERT_TRUE(Ok(ben, "social-send_gift", Uid(ann)));
        ASSERT_TRUE(Ok(ann, "social-accept_gift", Uid(ben)));
        mail = cloud::operators::SendMail(service.GetStore(), {.to = ann.tag, .title = "Hi", .rewards = "gems,5"}, now);
        ASSERT_TRUE(Call(ann, "claim_mail", Json::Object({{"id", mail}})).Succeeded());
        cloud::operators::AddCode(service.GetStore(), {.code = "spring", .rewards = "gems,5"}, now);
        ASSERT_TRUE(Call(ann, "claim_code", Json::Object({{"code", "spring"}})).Succeeded());
        // Both requests ask for five helps. Ann's gets one, from Ben, and is claimed; Cat's gets
        // none, so the case that helps in Ben's name meets a request still open.
        annsRequest = Say(ann, Json::Object({{"type", "helps"}, {"need_helps", 5}}));
        catsRequest = Say(cat, Json::Object({{"type", "helps"}, {"need_helps", 5}}));
        ASSERT_TRUE(Ok(ben, "friends-helps_add", Help(annsRequest, ben)));
        ASSERT_TRUE(Ok(ann, "friends-helps_claim", Json::Object({{"message_id", annsRequest}})));
        ASSERT_TRUE(Ok(ben, "confirm_referrer", Json::Object({{"inviter_tag", ann.tag}})));
        // The result is dropped: this takes the pushes that the setup itself caused, so that the
        // test's check for empty pushes sees only what a case brings about.
        for (const Player* player : {&ann, &ben, &cat})
            Pushes(*player);
    }

    static Json Uid(const Player& player) { return Json::Object({{"friend_uid", player.account}}); }
    // The helper named in the body is separate from the player who makes the call, which lets a
    // case have Ann call with Ben's account.
    static Json Help(const std::string& request, const Player& as) {
        return Json::Object({{"add_helps", 1}, {"message_id", request}, {"player_id", as.account}});
    }
    // An empty uid stands for the speaker's own account. The returned _id is what the help calls
    // take as their message_id.
    std::string Say(const Player& player, Json message, const std::string& uid = {}) {
        message.Set("uid", uid.empty() ? player.account : uid).Set("name", "Someone");
        const cloud::Reply reply = Call(player, "chat_send", Room().Set("message", message));
        return reply.body["message"].GetString("_id");
    }
    static Json Room() { return Json::Object({{"database", "bramble_quests"}, {"path", "global"}}); }

    // Every row of every table, as text.
    std::string Stored() {
        std::string text;
        for (const std::string& table : cloud::TableNames()) {
            text += table + ":\n";
            // Sorting by the first two columns keeps the rows in a repeatable order, so that two
            // snapshots can be compared as plain text.
            for (const cloud::Row& row : service.GetStore().Run("SELECT * FROM " + table + " ORDER BY 1, 2")) {
                for (const cloud::Value& value : row.values) {
                    std::visit(
                        [&text](const auto& held) {
                            using Held = std::decay_t<decltype(held)>;
                            // The branches are chosen at compile time because each compiles only
                            // for its own types: std::to_string takes no string, and a number has
                            // no size(). A null matches no branch and leaves its cell empty, while
                            // a blob adds just its length, such as "12 bytes".
                            if constexpr (std::is_same_v<Held, std::string>)
                                text += held;
                            else if constexpr (std::is_arithmetic_v<Held>)
                                text += std::to_string(held);
                            else if constexpr (!std::is_same_v<Held, std::monostate>)
                                text += std::to_string(held.size()) + " bytes";
                        },
                        value);
                    text += " | ";
                }
                text += "\n";
            }
        }
        return text;
    }

    // The players join while the fixture is being constructed, after its CloudFixture base and
    // before SetUp runs.
    Player ann = Join("Ann");
    Player ben = Join("Ben");
    Player cat = Join("Cat");
    std::int64_t mail = 0;
    std::string annsRequest;
    std::string catsRequest;
};

CLOUD_TEST_ON_BOTH_STORES(HostileRequestsTest);

TEST_P(HostileRequestsTest, AreRefusedOrPayNothingAndChangeNothing) {
    // The call is kept as a function, so that it is made in the loop, after the snapshot, and not
    // while the table is being built.
    struct Case {
        const char* what;
        std::function<cloud::Reply()> send;
    };
    // The inner lambda copies the player and the parameters, since it is called after this helper
    // has returned and its arguments are gone.
    const auto function = [this](const Player& player, const char* name, Json params) {
        return [=, this] { return Call(player, "function", Json::Object({{"name", name}, {"params", params}})); };
    };
    const auto call = [this](const Player& player, const char* operation, Json body) {
        return [=, this] { return Call(player, operation, body); };
    };
    // Sends the text as it stands, without building a Json first, which is how broken or oversized
    // bodies get in. The closure owns the string that the view points into.
    const auto raw = [this](const Player& player, const char* operation, std::string body) {
        return [=, this] { return service.Call(operation, player.token, std::string_view(body)); };
    };
    // The brackets balance, so the text is well-formed JSON whose only oddity is being 10,000
    // levels deep.
    const std::string nested = std::string(10'000, '[') + std::string(10'000, ']');
    // The cases share one store and must each leave it alone, so none depends on those before it.
    // The code claimed as "spring" is replayed as "SPRING", because a change of case must not earn
    // a second payment. Each oversized body is a single byte over its limit.
    const Case cases[] = {
        {"no token", [this] { return service.Call("mails", "", Json::Object()); }},
        {"a forged token", [this] { return service.Call("mails", "0123456789abcdef", Json::Object()); }},
        {"helping as another player", function(ann, "friends-helps_add", Help(catsRequest, ben))},
        {"speaking as another player",
         call(ann, "chat_send",
              Room().Set("message",
                         Json::Object({{"uid", ben.account}, {"name", "Ben"}, {"type", "text"}, {"content", "hi"}})))},
        {"claiming another player's helps",
         function(cat, "friends-helps_claim", Json::Object({{"message_id", annsRequest}}))},
        {"visiting a stranger's camp", function(cat, "social-visit_camp", Uid(ann))},
        {"a gift to a stranger", function(cat, "social-send_gift", Uid(ann))},
        {"accepting a gift never sent", function(cat, "social-accept_gift", Uid(ann))},
        {"accepting a friend who never asked", function(cat, "social-accept_friend", Uid(ann))},
        {"a replayed gift", function(ann, "social-accept_gift", Uid(ben))},
        {"a replayed mail", call(ann, "claim_mail", Json::Object({{"id", mail}}))},
        {"another's mail", call(cat, "claim_mail", Json::Object({{"id", mail}}))},
        {"a replayed code", call(ann, "claim_code", Json::Object({{"code", "SPRING"}}))},
        {"a replayed help claim", function(ann, "friends-helps_claim", Json::Object({{"message_id", annsRequest}}))},
        {"a replayed help", function(ben, "friends-helps_add", Help(annsRequest, ben))},
        {"a replayed referrer", function(ben, "confirm_referrer", Json::Object({{"inviter_tag", ann.tag}}))},
        {"a second help request today",
         call(ann, "chat_send",
              Room().Set("message",
                         Json::Object({{"uid", ann.account}, {"name", "Ann"}, {"type", "helps"}, {"need_helps", 5}})))},
        {"a blocked name",
         function(ann, "social-update_profile", Json::Object({{"name", "badword"}, {"power", 1}, {"star", 1}}))},
        {"an oversized call", raw(ann, "function", std::string(cloud::Service::MaxBodyBytes + 1, ' '))},
        {"an oversized document", raw(ann, "document_set", std::string(cloud::Service::MaxLargeBodyBytes + 1, ' '))},
        {"malformed JSON", raw(ann, "claim_mail", "{\"id\": ")},
        {"JSON that is not an object", raw(ann, "claim_code", "[\"spring\"]")},
        {"deeply nested JSON", raw(ann, "document_set", nested)},
        {"a text where a number belongs", call(ann, "claim_mail", Json::Object({{"id", "1 OR 1=1"}}))},
        {"a quote in a code", call(ann, "claim_code", Json::Object({{"code", "x' OR '1'='1"}}))},
        {"an unknown call", call(ann, "drop_tables", Json::Object())},
        {"an unknown function", function(ann, "social-everything", Json::Object())},
    };
    // Taken once, after the setup. A case that changed something would therefore fail itself and
    // every case after it, so the first one reported is the one to look at.
    const std::string before = Stored();
    for (const Case& hostile : cases) {
        const cloud::Reply reply = hostile.send();
        // A refusal comes in two forms: a reply whose status is a failure, or a successful reply
        // whose body has the result "error".
        const bool refused = !reply.Succeeded() || reply.body.GetString("result") == "error";
        // A call may also succeed, as long as the claim in its data lists nothing.
        const bool paysNothing = reply.body["data"]["claim"].Count() == 0;
        EXPECT_TRUE(refused || paysNothing) << hostile.what << ": " << reply.body.Dump();
        // Checked whether or not the call was refused, since a refusal that had already written
        // something would be as wrong as a payment.
        EXPECT_EQ(Stored(), before) << hostile.what;
        for (const Player* player : {&ann, &ben, &cat})
            EXPECT_THAT(Pushes(*player), testing::IsEmpty()) << hostile.what;
    }
}

} // namespace
