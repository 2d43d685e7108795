// The built-in bundles: their statuses, their countdowns, the chests that the camp's stars let fall, and the loot of a
// chest that carries one.

#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "economy/bundles/bundle_service.h"
#include "garden/objects/drawn_object.h"
#include "platform/storage/save_utils.h"
#include "services/module/context.h"
#include "services/module/qz_services.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

using Harrowick::Garden::EnumTimerStatus;
using testing::ElementsAre;

namespace {

class Bundles : public GameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BootToHome());
        service = QzServices::GetBundleService().As<BundleService>();
        ASSERT_TRUE(service);
        Context::GetInstance()->CreateContext("qvsettingsctx");
    }
    template <class T>
    static void Configure(const char* key, T value) {
        Context::GetInstance()->PutData("qvsettingsctx", key, value, true);
    }
    static int Saved(const std::string& key) { return QzServices::GetDB()->GetInt(key, -1); }
    static int Count(const std::string& name) {
        int count = 0;
        for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects())
            count += object && object->Definition && object->Definition->PrefabName == name ? 1 : 0;
        return count;
    }
    void Enable(std::string stat, int value) {
        const Task<> enabling = service->statValueChangeListener(std::move(stat), value);
        ASSERT_TRUE(RunUntil([&] { return enabling.IsDone(); }));
        RunFor(1);
    }

    Shared<BundleService> service;
};

TEST_F(Bundles, EveryBuiltInBundleStartsActiveAndIsFoundInAnyCase) {
    for (const char* id : {"starter_pack_bundle", "starter_pack_expired_bundle", "starter_pack_goldchest_bundle",
                           "TimedBundleChest_1", "timedbundlechest_9", "remotetimedbundle_test", "baby_dragons_2"})
        EXPECT_EQ(service->GetBundleStatus(id), BundleStatus::ACTIVE) << id;
    EXPECT_EQ(service->GetBundleStatus("no_such_bundle"), BundleStatus::EXPIRED);
    EXPECT_EQ(service->GetBundleStatus(""), BundleStatus::EXPIRED);
    EXPECT_FALSE(service->GetBundle("no_such_bundle"));

    const Shared<BundleData> third = service->GetBundle("TimedBundleChest_3");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->ID, "timedbundlechest_3");
    EXPECT_EQ(third->Config.PremiumPackID, "timedbundlechest_3");
    EXPECT_EQ(third->Config.InGameItemID, "TimedBundleChest_3");
    EXPECT_EQ(third->Config.GemCost, 150);
    EXPECT_EQ(third->EnableConfig->StatValue, 40);
    EXPECT_EQ(third->BundleItems.size(), 7u);

    const Shared<BundleData> starter = service->GetBundle("starter_pack_bundle");
    ASSERT_TRUE(starter);
    EXPECT_EQ(starter->Config.PurchaseType, BundlePurchaseType::IAP);
    EXPECT_EQ(starter->Config.ExpiredBundleId, "starter_pack_expired_bundle");
    EXPECT_EQ(starter->BundleItems.back().Type, BundleItemType::GEM);
    EXPECT_EQ(starter->BundleItems.back().Amount, 250);
    EXPECT_EQ(service->GetBundle("starter_pack_goldchest_bundle")->BundleItems.back().BundleItemID, "Gold_Vault_1");
}

TEST_F(Bundles, ASavedStatusIsReadOnTheNextRefresh) {
    service->SetBundleStatus("TimedBundleChest_2", BundleStatus::PURCHASED);
    service->SetBundleStatus("no_such_bundle", BundleStatus::PURCHASED);
    EXPECT_EQ(SaveUtils::GetInt("bundlestatus/timedbundlechest_2", -1), 2);
    EXPECT_EQ(SaveUtils::GetInt("bundlestatus/no_such_bundle", -1), -1);
    EXPECT_EQ(service->GetBundleStatus("timedbundlechest_2"), BundleStatus::ACTIVE);
    service->RefreshBundleData();
    EXPECT_EQ(service->GetBundleStatus("timedbundlechest_2"), BundleStatus::PURCHASED);
}

TEST_F(Bundles, AnOffersCountdownStartsOnceAndItsEndMarksItExpired) {
    const auto timers = QzServices::GetTimerService();
    service->StartBundleTimer("TimedBundleChest_3", true); // the id as the bundle holds it, in lower case
    EXPECT_FALSE(timers->GetTimer("TimedBundleChest_3"));
    EXPECT_FALSE(timers->GetTimer("timedbundlechest_3"));

    service->StartBundleTimer("timedbundlechest_3", false);
    const Shared<Harrowick::Garden::TimerData> first = timers->GetTimer("timedbundlechest_3");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Duration, 900);
    const auto started = first->ActivationTime;
    engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(300));
    service->StartBundleTimer("timedbundlechest_3", true);
    EXPECT_EQ(timers->GetTimer("timedbundlechest_3")->ActivationTime, started);
    EXPECT_TRUE(timers->HasListener("timedbundlechest_3"));

    // The timer service tells of the end in its once-a-second count; anything short of it changes nothing.
    service->timerListener("timedbundlechest_3", 900, 1, EnumTimerStatus::STARTED);
    EXPECT_EQ(Saved("timedbundlechest_3"), -1);
    EXPECT_TRUE(timers->GetTimer("timedbundlechest_3"));
    service->timerListener("timedbundlechest_3", 900, 0, EnumTimerStatus::EXPIRED);
    EXPECT_EQ(Saved("timedbundlechest_3"), 3);
    EXPECT_FALSE(timers->GetTimer("timedbundlechest_3"));
}

// The camp's stars let a chest fall at exactly its number, and only the chests of the kind that the configuration
// sells: gems while the premium state is above 0, none of the gem chests while the paid chests are on.
TEST_F(Bundles, AChestFallsAtExactlyItsStarsWhenTheConfigurationSellsItsKind) {
    Enable("hometotalstar", 10);
    EXPECT_EQ(Count("TimedBundleChest_1"), 0);

    Configure("premium_timed_bundle_chests_state", 1);
    Enable("hometotalstar", 11);
    Enable("campstars", 10);
    EXPECT_EQ(Count("TimedBundleChest_1"), 0);
    EXPECT_FALSE(QzServices::GetTimerService()->GetTimer("timedbundlechest_1"));

    Enable("hometotalstar", 10);
    EXPECT_EQ(Count("TimedBundleChest_1"), 1);
    EXPECT_EQ(Saved("timedbundlechest_1"), 1);
    EXPECT_TRUE(QzServices::GetTimerService()->GetTimer("timedbundlechest_1"));

    Configure("timed_bundle_chests_enabled", true);
    Enable("hometotalstar", 25);
    EXPECT_EQ(Count("TimedBundleChest_2"), 0);
    Configure("timed_bundle_chests_enabled", false);
    Configure("premium_timed_bundle_chests_state", 0);
}

TEST_F(Bundles, AChestCarriesTheBundlesObjectsButNotItsGems) {
    const Task<Ref<DrawnObject>> made = DrawnObject::CreateInFreeCell("Gold_Chest_1");
    ASSERT_TRUE(RunUntil([&] { return made.IsDone(); }));
    const Ref<DrawnObject> chest = made.Result();
    ASSERT_TRUE(chest);
    chest->CustomLootBundle()->AddLoot("Bones 1");
    service->CreateLootContentsFromBundle(service->GetBundle("starter_pack_bundle"), chest);
    EXPECT_EQ(chest->AssignedBundleID, "starter_pack_bundle");
    EXPECT_THAT(chest->CustomLootBundle()->PrefabLoot,
                ElementsAre("GardenElf_009_Nest", "GardenElf_009_Nest", "GoldStorage_5", "GardenElf_018_Nest",
                            "GardenElf_018_Nest", "GardenElf_018_Nest"));
}

} // namespace
