/*
 * Asks for the elves' book gift pack as a merge would, through CheckCanPushElvesBookGiftPack, and
 * reads the outcome from the registered pack, its gifts and the stored count of pushes left. The
 * fixture starts each test with a filled count and just enough dragon power. Waiting is replaced
 * by moving stored times back: PushedAgo for the gap between pushes, endDateTimeKey for the day's
 * end.
 */
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/packs/elves_book_gift_pack_system.h"
#include "garden/objects/drawn_object.h"
#include "services/module/time_system.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"

namespace {

class ElvesBookGiftPack : public GameTest {
protected:
    ElvesBookGiftPack() {
        BootToHome();
        DrawnObject::TotalDragonPower = 13;
        System().RefreshLimitTimes(); // a first opening of the book fills the count
    }
    static ElvesBookGiftPackSystem& System() { return ElvesBookGiftPackSystem::Instance(); }
    static bool Push(bool five = false, const std::string& elf = "GardenElf_008_Lv1") {
        return System().CheckCanPushElvesBookGiftPack(five, elf);
    }
    // Moves the last push this far into the past.
    static void PushedAgo(double minutes) {
        const auto then = TimeSystem::ClientDateTimeOffsetUtcNow().AddMinutes(-minutes);
        ElvesBookGiftPackSystem::pushGiftPackCD.Set(then.UtcTicks());
    }
};

TEST_F(ElvesBookGiftPack, AMergeOfThreeOffersTwoElvesOfTheNextLevel) {
    EXPECT_EQ(ElvesBookGiftPackSystem::LimitTimesKey.Get(), 5);
    // With the default arguments this is a merge of three Lv1 elves, so the gift is two of Lv2. An
    // accepted push takes one from the count, 5 to 4.
    ASSERT_TRUE(Push());
    const auto pack = PremiumCurrencyPackDefinition::Get(ElvesBookGiftPackSystem::ElvesBookGiftPack);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->SorrelID, "165");
    EXPECT_FLOAT_EQ(pack->Cost, 4.99f);
    ASSERT_EQ(pack->Gifts().size(), 2u);
    EXPECT_EQ(pack->Gifts()[0].name + " " + std::to_string(pack->Gifts()[0].num), "gems 200");
    EXPECT_EQ(pack->Gifts()[1].name + " " + std::to_string(pack->Gifts()[1].num), "GardenElf_008_Lv2 2");
    EXPECT_EQ(pack->RewardPackList.size(), 2u);
    EXPECT_EQ(ElvesBookGiftPackSystem::LimitTimesKey.Get(), 4);
    RunFor(1);
    EXPECT_TRUE(UISystem::Instance().ContainesUI("UIPanel_GeneralPack"));

    System().RefreshLimitTimes();
    EXPECT_EQ(ElvesBookGiftPackSystem::LimitTimesKey.Get(), 4) << "the day is not over";
}

TEST_F(ElvesBookGiftPack, PushesWaitTenMinutesAndFiveADay) {
    ASSERT_TRUE(Push());
    PushedAgo(9);
    EXPECT_FALSE(Push());
    // The first push left four of the five. Each push here comes eleven minutes after the last, so
    // the refusal after the loop comes from the count and not from the gap.
    for (int i = 0; i < 4; ++i) {
        PushedAgo(11);
        EXPECT_TRUE(Push()) << i;
    }
    PushedAgo(11);
    EXPECT_FALSE(Push()) << "five pushes are used up";
    // An end date that lies in the past lets RefreshLimitTimes fill the count again.
    ElvesBookGiftPackSystem::endDateTimeKey.Set(TimeSystem::ServerUtcNow().AddDays(-1).ToString());
    System().RefreshLimitTimes();
    EXPECT_TRUE(Push());
}

TEST_F(ElvesBookGiftPack, OnlyStrongHomesAndElvesBelowLevelFourGetAnOffer) {
    EXPECT_TRUE(Push(true, "GardenElf_008_Lv3"));
    const auto pack = PremiumCurrencyPackDefinition::Get(ElvesBookGiftPackSystem::ElvesBookGiftPack);
    EXPECT_EQ(pack->SorrelID, "168");
    EXPECT_EQ(pack->Gifts().at(0).num, 1000);
    EXPECT_EQ(pack->Gifts().at(1), (GiftReward{"GardenElf_008_Lv4", 3}));
    // Clears the ten-minute gap, so that the refusals below are due to the elf.
    PushedAgo(11);
    EXPECT_FALSE(Push(false, "GardenElf_008_Lv4"));
    EXPECT_FALSE(Push(false, "NoSuchThing"));
    EXPECT_FALSE(Push(false, ""));
    // The fixture's 13 is enough and 12 is not.
    DrawnObject::TotalDragonPower = 12;
    EXPECT_FALSE(Push());
}

} // namespace
