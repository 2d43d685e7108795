/*
 * Checks how a player's offer pack is built from two inputs: the item sets that the remote config
 * holds under the pack's name, and the state stored under that same name, which says which set was
 * shown and when. The tests write one or both, ask UserLayer for the pack, and tell the chosen set
 * by its gem count. They also cover the purchase record, the fallback pack and how long the layer
 * number is kept.
 */
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/user_layer.h"
#include "engine/system/preferences.h"
#include "engine/values/json.h"
#include "services/module/time_system.h"
#include "support/platform_test.h"

namespace {

using engine::Preferences;

class UserLayerTest : public PlatformTest {
protected:
    // A pack with one item set for each gem count.
    void Define(const std::string& name, const std::vector<int>& gems) {
        engine::Json sets = engine::Json::Array();
        // Sets differ in their gems alone, so {5, 6} gives "gems,5" and "gems,6" and the count
        // shows which set was picked.
        for (int count : gems)
            sets.Add(engine::Json::Object({{"item_1", "gems," + std::to_string(count)}, {"item_2", "Bush_3,2"}}));
        device->SetRemoteConfig(name,
                                engine::Json::Object({{"payID", "90"}, {"price", "2.99"}, {"items", sets}}).Dump());
    }
    // The state stored as of `daysAgo` days before now.
    static void Store(const std::string& name, int index, int daysAgo, bool paid = false) {
        UserLayerPackShowData data;
        data.userPackName = name;
        data.itemsIndex = index;
        data.showBeginTime = TimeSystem::ClientDateTimeUtcNow().AddDays(-daysAgo).Ticks();
        data.isPay = paid;
        data.SavePref();
    }
};

TEST_F(UserLayerTest, TheItemSetsRotateOncePerDayAndWrapAround) {
    struct Case {
        std::string name;
        int storedIndex;
        int daysAgo;
        int setCount;
        int gems; // of the set offered
    };
    // Index 0 stored yesterday moves to set 1, 20 gems; index 2 of three wraps to set 0, 10 gems;
    // stored today, index 2 stays at 30. Each case has its own name, as both state and built pack
    // are kept by name.
    const std::vector<Case> cases = {
        {"daily1_101", 0, 1, 3, 20}, {"daily1_102", 1, 1, 3, 30}, {"daily1_103", 2, 1, 3, 10},
        {"daily1_104", 2, 0, 3, 30}, {"daily1_105", 0, 1, 1, 10},
    };
    for (const Case& c : cases) {
        std::vector<int> gems;
        for (int i = 1; i <= c.setCount; ++i)
            gems.push_back(i * 10);
        Define(c.name, gems);
        Store(c.name, c.storedIndex, c.daysAgo, true);
        const auto pack = UserLayer::Instance().GetUserPack(c.name);
        ASSERT_TRUE(pack) << c.name;
        EXPECT_EQ(pack->NumberOfGems, c.gems) << c.name;
        EXPECT_EQ(pack->SaveID, c.name);
        EXPECT_FLOAT_EQ(pack->Cost, 2.99f);
        EXPECT_TRUE(UserLayer::IsUserPackName(c.name));
        // Every case was stored as paid: the mark lasts through the same day and is cleared once
        // the set moves on.
        EXPECT_EQ(UserLayer::Instance().GetShowUserPack(c.name).isPay, c.daysAgo == 0) << c.name;
    }
}

TEST_F(UserLayerTest, APurchaseIsNotedUntilTheNextDay) {
    Define("daily2_100", {5, 6});
    const auto pack = UserLayer::GetDailyPack2(100);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->NumberOfGems, 5);
    UserLayer::OnPaySuccess(*pack);
    const auto stored = UserLayerPackShowData::GetLocalPackShowValue("daily2_100");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isPay);
    EXPECT_GT(stored->payTime, 0);
    EXPECT_EQ(UserLayer::GetDailyPack2(100), pack) << "the catalogue keeps the built pack";
}

TEST_F(UserLayerTest, AMissingOrBrokenDefinitionFallsBackToTheCataloguePack) {
    device->SetRemoteConfig("daily1_300", "not json");
    EXPECT_FALSE(UserLayer::Instance().GetUserPack("daily1_300"));
    EXPECT_FALSE(UserLayer::IsUserPackName("daily1_300"));
    EXPECT_EQ(UserLayer::GetDailyPack1(300), PremiumCurrencyPackDefinition::Get("dailypack"));
    Define("daily1_400", {10});
    // Stored today, so the index stays 4 and is not wrapped, though there is one set.
    Store("daily1_400", 4, 0);
    EXPECT_FALSE(UserLayer::Instance().GetUserPack("daily1_400")) << "an index beyond the sets builds nothing";
}

TEST_F(UserLayerTest, ALayerOfZeroIsAskedForAgain) {
    device->SetRemoteConfig("user_layer", "0");
    EXPECT_EQ(UserLayer::GetUserLayer(), 0);
    device->SetRemoteConfig("user_layer", "300");
    EXPECT_EQ(UserLayer::GetUserLayer(), 300);
    // Zero was not kept, but 300 is, so a later value no longer counts.
    device->SetRemoteConfig("user_layer", "5");
    EXPECT_EQ(UserLayer::GetUserLayer(), 300);
}

} // namespace
