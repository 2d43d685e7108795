// The mailbox and the reward codes over the bridge, and the mailbox record's JSON.

#include "platform/bridge/platform_sdk_listener.h"
#include "social/mail/mail_manager.h"
#include "social/mail/reward_code_manager.h"
#include "support/platform_test.h"

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Listener = Qelm::PlatformSdkListener;

namespace {

using MailManagerTest = PlatformTest;

TEST_F(MailManagerTest, OnlyTheLatestFetchIsAnsweredAndOnlyOnce) {
    std::vector<std::string> heard;
    // Makes a success callback that notes who was answered and with how many mails. The name is
    // captured by copy because the callback outlives this call, while the list it writes to lasts
    // for the whole test.
    const auto listed = [&](const std::string& who) {
        return [&heard, who](const std::vector<MailInfo>& mails) {
            heard.push_back(who + " " + std::to_string(mails.size()));
        };
    };
    MailManager::GetMails(listed("first"), [&](const std::string& error) { heard.push_back("first " + error); });
    // Asking again before an answer replaces both callbacks of the first request, so the one mail
    // below is heard as "second 1" and "first" hears neither success nor failure.
    MailManager::GetMails(listed("second"), [&](const std::string& error) { heard.push_back("second " + error); });
    Listener::Receive("onGetMailsSuccess", R"({"mails":[{"id":7,"title":"KEY_Welcome","is_claimed":false}]})");
    // The first answer has used up the waiting callbacks; if they had stayed, this one would add
    // "second 0".
    Listener::Receive("onGetMailsSuccess", "{}");
    EXPECT_THAT(heard, ElementsAre("second 1"));

    MailManager::GetMails(listed("empty"), {});
    // An answer without a "mails" member is a success with an empty list, not a parse failure.
    Listener::Receive("onGetMailsSuccess", "{}");
    MailManager::GetMails(listed("bad"), [&](const std::string& error) { heard.push_back(error); });
    // Text that cannot be parsed goes to the failure callback with a fixed prefix, and the success
    // callback stays silent.
    Listener::Receive("onGetMailsSuccess", "not json");
    EXPECT_EQ(heard.at(1), "empty 0");
    EXPECT_THAT(heard.at(2), testing::StartsWith("Parse mails failed: "));
}

TEST_F(MailManagerTest, ClaimsAndCodesHearTheirAnswersOnce) {
    std::vector<std::string> heard;
    // An answer that nobody waits for is dropped, and must not be kept for the claim made next.
    Listener::Receive("onClaimMailFail", "nothing waits");
    MailManager::ClaimMail(7, [&] { heard.push_back("claimed"); }, [&](const std::string& e) { heard.push_back(e); });
    Listener::Receive("onClaimMailFail", "already claimed");
    // The failure has already ended this claim, so a late success adds no "claimed".
    Listener::Receive("onClaimMailSuccess", "7");
    RewardCodeManager::Claim("", {}, [&](const std::string& e) { heard.push_back(e); });
    // The callbacks may be left out even where the claim fails at once.
    RewardCodeManager::Claim("", {}, {});
    RewardCodeManager::Claim("Spring", [&] { heard.push_back("redeemed"); }, {});
    Listener::Receive("onClaimRewardCodeSuccess", "Spring");
    EXPECT_THAT(heard, ElementsAre("already claimed", "Reward code is empty", "redeemed"));
    // Of the three claims only "Spring" reaches the bridge; the other two are refused before any
    // call is made.
    EXPECT_EQ(device.CallsOf("claimRewardCode").size(), 1u);
}

TEST(MailData, AMailboxRecordReadsWhatItCanAndWritesItsMembersInOrder) {
    using Qelm::Mail::MailDataJsonConverter;
    struct Case {
        const char* gift;
        std::vector<std::string> rewards;
    };
    // A reward needs a name and a number above zero. The text "x" and the number 0 give none, the
    // text "5" is read as 5, and the entry without a name is skipped while its neighbour is kept.
    for (const Case& each : {Case{R"([{"name":"coin","num":"x"}])", {}}, Case{R"([{"name":"coin","num":0}])", {}},
                             Case{R"([{"name":"gems","num":"5","target":"Level_2"},{"num":1}])", {"gems,5"}}}) {
        const auto mail = MailDataJsonConverter::ReadJson(
            Json::Object({{"id", "12"}, {"is_read", "TRUE"}, {"gift", Json::Parse(each.gift)}}));
        std::vector<std::string> rewards;
        for (const RewardPack& pack : mail.gift.Rewards)
            rewards.push_back(pack.Name() + "," + std::to_string(pack.Num));
        EXPECT_EQ(rewards, each.rewards) << each.gift;
        EXPECT_EQ(mail.id, 12);
        EXPECT_TRUE(mail.is_read);
        EXPECT_EQ(mail.gift.Source, "mail");
    }
    // An id that is no number spoils the whole record: even the readable title "T" is lost, and
    // the result has the members of a new mail.
    const auto broken = MailDataJsonConverter::ReadJson(Json::Object({{"title", "T"}, {"id", "twelve"}}));
    EXPECT_EQ(broken.title, "");
    EXPECT_EQ(broken.type, "default");

    Qelm::Mail::MailData mail;
    mail.gift.AddReward(RewardPack("gems", 3, "", "Level_2"));
    const Json written = MailDataJsonConverter::WriteJson(&mail);
    std::vector<std::string> keys;
    // Members are walked in the order they were written, so the comparison below fails on a
    // changed order as well as on a missing key.
    for (const auto& [key, value] : written.Members())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("type", "id", "record_time", "expired_time", "is_read", "is_delete", "subtype",
                                  "title", "content", "link", "received", "gift", "para1", "para2"));
    EXPECT_EQ(written["gift"].Dump(), R"([{"name":"gems","num":3,"target":"Level_2"}])");
    EXPECT_TRUE(MailDataJsonConverter::WriteJson(nullptr).IsNull());
}

} // namespace
