/*
 * Checks how settings from remote config, shipped assets and the local database turn into offers,
 * rewards and limits, and what is used when a value is missing or unreadable. RemoteConfig is a
 * singleton that keeps what it has read, so the fixture resets it around each test, and a test
 * sets a key on the device before its first read. Rewards are compared as short texts made by
 * Spell(). The last two tests cover countdown texts and analytics.
 */
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/rewards/reward_item.h"
#include "services/analytics/qz_analytics_helper.h"
#include "services/config/app_config.h"
#include "services/config/qz_event_definition.h"
#include "services/config/remote_config.h"
#include "services/module/qz_services.h"
#include "support/platform_test.h"

using engine::TimeSpan;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class GameConfigTest : public PlatformTest {
protected:
    // The game reads its settings once a run and keeps them; each test here is a run of its own, also when several
    // share one process, and what it read goes with it, where a later test's game kept this test's offers.
    GameConfigTest() { config = RemoteConfig(); }
    ~GameConfigTest() override { config = RemoteConfig(); }

    // Writes a reward as name, count and source, such as "ax1(s)", and an empty slot as "-", so
    // that gaps and their places show in the comparison.
    static std::string Spell(const RemoteConfig::Rewards& rewards) {
        std::string text;
        for (const Shared<RewardItem>& reward : rewards)
            text += reward ? fmt::format("{}x{}({})", reward->prefabName, reward->num, reward->source) : "-";
        return text;
    }

    // A reference to the singleton, so assigning to it in the constructor and destructor resets
    // the shared object itself and not a copy.
    RemoteConfig& config = RemoteConfig::Instance();
};

// A key without a value is not remembered: the default 1 is replaced as soon as the device has 2.
// Once read, the value stays, and the later 3 is ignored. A field missing in the JSON keeps its
// default, as the probability of 10 does.
TEST_F(GameConfigTest, AKeyIsAskedForUntilItHasAValueAndIsThenKept) {
    EXPECT_EQ(config.GetDumpADLimit().limit, 1);
    device->SetRemoteConfig("ad_bubble_limit", R"({"limit": 2})");
    EXPECT_EQ(config.GetDumpADLimit().limit, 2);
    EXPECT_EQ(config.GetDumpADLimit().probability, 10);
    device->SetRemoteConfig("ad_bubble_limit", R"({"limit": 3})");
    Tick();
    EXPECT_EQ(config.GetDumpADLimit().limit, 2);
}

TEST_F(GameConfigTest, UnreadableValuesLeaveTheDefaults) {
    for (const char* key : {"conversion_levels", "ad_float_event", "battle_pass_offer", "level_shoptag", "group_a",
                            "ad_timespan_reward", "market_discount"})
        device->SetRemoteConfig(key, "{broken");
    // Filled beforehand to show that a failed read also empties the list it was given, so a caller
    // never goes on with old tags.
    RemoteConfig::Names tags{"old"};
    EXPECT_TRUE(config.IsDotCompleteLevel(11));
    EXPECT_FALSE(config.TryGetFlyADReward_InEvent());
    EXPECT_THAT(config.TryGetBattlePassLastPayOffer(), SizeIs(0));
    EXPECT_FALSE(config.TryGetCloudLevelShopTagDict("Level_Home", tags));
    EXPECT_THAT(tags, SizeIs(0));
    EXPECT_EQ(config.TryGetGroupRewardRandom("group_a"), "");
    EXPECT_EQ(Spell(config.ADReward_mergeAd()), "Premium_1_Rootx2(merge)");
    EXPECT_EQ(config.MarketDiscount(), 0.1f);
}

TEST_F(GameConfigTest, OffersAreReadWhetherNestedOrQuoted) {
    // The cost comes as text and is read as a number. Items sit at their numbered places among
    // twelve slots: 1 is a, 2 stays empty, 3 is b, and nine empty ones follow.
    device->SetRemoteConfig("battle_pass_offer",
                            R"({"goldpass":{"type":"gems","gems":"40","items":{"1":"a,1","3":"b,2"}}})");
    const auto& offers = config.TryGetBattlePassLastPayOffer();
    ASSERT_THAT(offers, SizeIs(2));
    EXPECT_EQ(Spell(offers[0].rewardItems), "");
    EXPECT_EQ(offers[1].gemsCost, 40);
    EXPECT_EQ(Spell(offers[1].rewardItems), "ax1(lastOffer)-bx2(lastOffer)---------");

    // Here the list is itself a quoted JSON text. "b" has no count and is dropped, while the empty
    // object still yields an entry, with no rewards.
    device->SetRemoteConfig("ad_float_level", R"({"limit":4,"items":"[{\"item_2\":\"a,3\",\"item_3\":\"b\"},{}]"})");
    const auto flying = config.TryGetFlyADReward_InNormalLevel();
    EXPECT_EQ(flying->limitCountOneDay, 4);
    EXPECT_THAT(flying->rewardItemsList, ElementsAre(testing::ResultOf(Spell, "ax3(secret)"), SizeIs(0)));

    // Pack "1" has no content and is left out; the other keeps its own key, 3, in its SaveID.
    device->SetRemoteConfig("starter_pack", R"({"1":{},"3":{"payID":"x","items":[{"item_1":"a,5"}]}})");
    const auto& packs = config.TryGetInAppmessagePushUIPack();
    ASSERT_THAT(packs, SizeIs(1));
    EXPECT_EQ(packs[0]->SaveID + " " + packs[0]->SorrelID, "IAM_PushUIPack_3 0");
    EXPECT_THAT(packs[0]->Gifts(), ElementsAre(GiftReward{"a", 5}));

    // Entries are split at semicolons. "b,x" has no readable count and "c" has none, and both are
    // skipped without leaving an empty slot.
    EXPECT_EQ(Spell(RemoteConfig::GetRewardItemInfo("a,1;b,x;c;d,2", "s")), "ax1(s)dx2(s)");
}

// No key is set on the device here, so the offers come from the assets; only their shape is
// checked, not their contents.
TEST_F(GameConfigTest, ShippedAssetsStandInForUnsetOffers) {
    EXPECT_THAT(config.TryGetBattlePassLastPayOffer().at(0).rewardItems, SizeIs(12));
    EXPECT_GT(config.TryGetFlyADReward_InGarden()->limitCountOneDay, 0);
}

TEST_F(GameConfigTest, PersistedSwitchesHaveTheirDefaultsUntilSet) {
    // Asked for before the database is set up, the switch still answers with its default. It is
    // read anew on each call, so the stored 60 shows at once, while a switch that was not stored
    // keeps its default.
    EXPECT_EQ(MergeGameAppConfig::PROGRESSION_HOME_DUPE_DURATION(), 3600);
    QzServices::Init();
    QzServices::GetDB()->SetItem("progressionDupeDurationHome", 60);
    EXPECT_EQ(MergeGameAppConfig::PROGRESSION_HOME_DUPE_DURATION(), 60);
    EXPECT_EQ(MergeGameAppConfig::LOCKED_CHEST_TIER_CONST(), 2);
}

TEST_F(GameConfigTest, CountdownsShowTheirTwoLargestUnits) {
    // Two days and five minutes: the second unit is hours even when it is 0, and the minutes are
    // dropped.
    EXPECT_EQ(QzEventDefinition::FormatTimeSpan(TimeSpan(2, 0, 5, 0)), "2 days, 0 hours");
    EXPECT_EQ(QzEventDefinition::FormatTimeSpan(TimeSpan(0, 0, 59)), "59 seconds");
    // This form has no days, so they are turned into hours: 2 x 24 = 48. A negative span is shown
    // as zero.
    EXPECT_EQ(QzEventDefinition::FormatTimeSpanWithUnits(TimeSpan(2, 0, 30, 0)), "48h 30m");
    EXPECT_EQ(QzEventDefinition::FormatTimeSpanWithUnits(TimeSpan(0, -3, -5)), "0s");
}

TEST_F(GameConfigTest, TheRegistrationIsReportedOnceAndReasonsHaveTheirCodes) {
    QzAnalyticsHelper::login_completed();
    // The restart shows that the mark of a reported registration is stored on the device and not
    // just kept in memory.
    device.Restart();
    QzAnalyticsHelper::login_completed();
    EXPECT_THAT(device.CallsOf("logCompletedRegistrationEvent"), SizeIs(1));

    using Earn = EnumEconEarnType;
    using Spend = EnumEconSpendType;
    // Reasons without a code of their own fall back to the enum name, as AD_CARD does. Earning and
    // spending have separate codes, so BUY_STONE gives "stone" in one and "buy_stone" in the
    // other.
    EXPECT_THAT(
        (Texts{QzAnalyticsHelper::ConvertEarnType(Earn::CRM_OFFER), QzAnalyticsHelper::ConvertEarnType(Earn::AD_CARD),
               QzAnalyticsHelper::ConvertEarnType(Earn::BUY_STONE),
               QzAnalyticsHelper::ConvertSpendType(Spend::BUY_STONE)}),
        ElementsAre("crm_offer", "AD_CARD", "stone", "buy_stone"));
}

} // namespace
