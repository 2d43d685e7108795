#include "core/globals/globals.h"
#include "data/definitions/category_id.h"
#include "economy/currencies.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/fog_group_id.h"
#include "garden/extras/elf_store_house_manager.h"
#include "garden/extras/fog_chest_system.h"
#include "garden/extras/save_load.h"
#include "garden/objects/meadow_test.h"
#include "platform/storage/save_utils.h"
#include "services/module/persistency_service.h"
#include "services/module/qz_services.h"
#include "services/save/home_records.h"
#include "services/save/qz_save_load.h"

namespace {

using Storehouse = ElfStoreHouseManager;

class BoardExtras : public MeadowTest {
protected:
    // The chest that lifting fog E leaves, for gems, up to twice.
    Ref<DrawnObject> GiveFogChest() {
        chests.TryGiveFogChest(FogGroupID::E, FootprintAt({2, 2})->Center);
        RunFor(2);
        const DrawnObjects* given = DrawnObject::GetDefObject("Fog_Chest");
        return given && !given->empty() ? given->front() : nullptr;
    }

    FogChestSystem& chests = FogChestSystem::Instance();
};

TEST_F(BoardExtras, ThePremiumPassLendsMoreSlotsThanTheGoldOne) {
    BattlePassActivity::Instance().m_isPayGoldPass = true;
    EXPECT_EQ(Storehouse::Instance().GetNowUnlockCellNum(), 8);
    SaveUtils::SetBool("is_premium_pass", true);
    EXPECT_EQ(Storehouse::Instance().GetNowUnlockCellNum(), 14);
    EXPECT_EQ(Storehouse::GetNeedGems(15), 10);
}

TEST_F(BoardExtras, EggsInLostSlotsMoveDownOrComeHome) {
    Storehouse::SaveID_Eggs.Set(R"({"1":"GardenElf_008_Egg","5":"GardenElf_009_Egg","6":"GardenElf_003_Egg"})");
    Storehouse::Instance().ReInfo();
    EXPECT_EQ(Storehouse::Instance().GetEgg(2), "GardenElf_009_Egg");
    EXPECT_EQ(QzSaveLoad::LoadBringHomeData()->m_drawnObjectsData.size(), 1u);
}

TEST_F(BoardExtras, AnInterruptedIntroductionStillPlacesTheStorehouse) {
    Storehouse::SaveKey_TipElfHouse.Set(true);
    DrawnObject::CheatDragonPowerTo(Storehouse::LimitElfPower);
    Storehouse::Instance().TryOpenTip();
    RunFor(3);
    EXPECT_EQ(Count("Elf_house"), 1);
}

TEST_F(BoardExtras, AFogChestIsSoldUpToItsLimit) {
    Currencies::SetPremium(100);
    const Ref<DrawnObject> chest = GiveFogChest();
    ASSERT_TRUE(chest);

    // A purchase that is delivered after a restart knows no chest.
    chests.OnPayFogChestRewardSuccess(
        chests.fogChestConfigDataDict.At(chest->ExtrasOrNone().FogChest_ID)->PayDefinition());
    for (const int chestsLeft : {1, 0}) {
        EXPECT_TRUE(chests.BuyFogChest(chest));
        RunFor(2);
        EXPECT_EQ(Count("Fog_Chest"), chestsLeft);
    }
    EXPECT_EQ(Currencies::Premium(), 40);
    EXPECT_FALSE(GiveFogChest());
}

// A restored save brings another player's store and reloads the game on it: the chests that the earlier player bought
// count no more, where their counts stayed and refused the restored game the chest of the fog that it lifts.
TEST_F(BoardExtras, ARestoredStoreCountsTheChestsOfItsOwn) {
    Currencies::SetPremium(100);
    const Ref<DrawnObject> chest = GiveFogChest();
    ASSERT_TRUE(chest);
    for (int bought = 0; bought < 2; ++bought) {
        ASSERT_TRUE(chests.BuyFogChest(chest));
        RunFor(2);
    }
    ASSERT_FALSE(GiveFogChest()) << "sold up to its limit";

    FogChestSystem::fogChestLimitDataStr.Delete();
    FogChestSystem::fogChestIDDataStr.Delete();
    Game::Instance()->ReloadFromSave();
    ASSERT_TRUE(RunUntil([] { return Game::IsLevelUp() && Level::IsHomeLevel(Game::CurrentLevelID()); }, 30));
    EXPECT_TRUE(chests.fogChestLimitDataDic.IsEmpty());
    EXPECT_TRUE(GiveFogChest());
}

TEST_F(BoardExtras, APaymentSettlesTheChestWhoseOfferWasOpenedOnce) {
    const Ref<DrawnObject> chest = GiveFogChest();
    ASSERT_TRUE(chest);
    const auto pack = chests.fogChestConfigDataDict.At(chest->ExtrasOrNone().FogChest_ID)->PayDefinition();
    const auto otherPack = chests.fogChestConfigDataDict.At("hatchlings")->PayDefinition();
    const std::string bought = chest->ExtrasOrNone().FogChest_ID + "E";

    chest->Tapped();
    RunFor(1);
    chests.OnPayFogChestRewardSuccess(otherPack);
    EXPECT_EQ(chests.fogChestLimitDataDic.Get(bought), 0);
    chests.OnPayFogChestRewardSuccess(pack);
    EXPECT_EQ(chests.fogChestLimitDataDic.Get(bought), 1);
    // Delivered twice, it is counted once.
    chests.OnPayFogChestRewardSuccess(pack);
    EXPECT_EQ(chests.fogChestLimitDataDic.Get(bought), 1);
    RunFor(2);
    EXPECT_EQ(Count("Fog_Chest"), 1);
}

TEST_F(BoardExtras, AFogChestBoughtBelowItsLimitCountsDownAfresh) {
    Currencies::SetPremium(100);
    const Ref<DrawnObject> chest = GiveFogChest();
    ASSERT_TRUE(chest);
    const double offer = chests.fogChestConfigDataDict.At(chest->ExtrasOrNone().FogChest_ID)->DurationSec;

    // In one long frame, as when the game comes back from the background.
    const auto passOver = [&](double fraction) {
        engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(offer * fraction));
        engine::World::Tick(offer * fraction);
        RunFor(3);
    };
    passOver(0.5);
    ASSERT_TRUE(chests.BuyFogChest(chest));
    RunFor(2);
    passOver(0.75); // past the end of the first offer
    EXPECT_EQ(Count("Fog_Chest"), 1);
    passOver(0.5); // and of the second
    EXPECT_EQ(Count("Fog_Chest"), 0);
}

TEST_F(BoardExtras, StorageCapsAreRaisedToWhatTheStoresHoldAndNeverLowered) {
    using FixUp = CurrencyStorage_FixUp;
    // The first visit home has already made the one forced repair.
    EXPECT_TRUE(QzServices::GetDB()->GetBool("sttg/homecapvaluefixexecuted", false));
    ASSERT_TRUE(DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::CoinStorage).empty());
    ASSERT_TRUE(DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::StoneStorage).empty());

    Place("GoldStorage_1", {{0, 0}});
    Place("GoldStorage_2", {{2, 0}});
    Currencies::SetBaseCurrencyCaps(CurrencyID::Emblems, 10);
    Currencies::SetBaseCurrencyCaps(CurrencyID::Stone, 5);
    FixUp::CheckStorage();
    EXPECT_EQ(Currencies::GetBaseCurrencyCaps(CurrencyID::Emblems),
              Globals::CurrencyBaseStorageAmounts[CurrencyID::Emblems] + 100 + 350);
    // Without a stone store the stone's cap is left alone.
    EXPECT_EQ(Currencies::GetBaseCurrencyCaps(CurrencyID::Stone), 5);

    Currencies::SetBaseCurrencyCaps(CurrencyID::Emblems, 99999);
    FixUp::CheckStorage();
    EXPECT_EQ(Currencies::GetBaseCurrencyCaps(CurrencyID::Emblems), 99999);
}

} // namespace
