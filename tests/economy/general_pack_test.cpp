/*
 * Hands bought packs straight to GeneralPackManager's success action and compares the gem balance
 * before and after. The prefix of the pack's SaveID decides whether anything is granted, so one
 * test uses a name with a known prefix and the other a name without.
 */
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/ui_panel_general_pack.h"
#include "economy/currencies.h"
#include "economy/offers/general_pack_manager.h"
#include "support/game_test.h"

namespace {

class GeneralPacks : public GameTest {
protected:
    GeneralPacks() { BootToLoaded(); }

    // Sets only the id and the gifts. RewardPackList stays empty, so that the manager has to build
    // it.
    static Shared<PremiumCurrencyPackDefinition> Pack(std::string saveId, std::vector<GiftReward> gifts) {
        auto pack = MakeShared<PremiumCurrencyPackDefinition>();
        pack->SaveID = std::move(saveId);
        pack->GiftRewards = std::move(gifts);
        return pack;
    }
};

TEST_F(GeneralPacks, AnElfBookPackCreditsItsGemsAndKeepsTheListItWasGiven) {
    const auto pack = Pack("GeneralPack_elvesBook", {{"gems", 50}, {"GardenElf_009_Lv1", 1}, {"GardenElf_008_Lv1", 1}});
    const int gems = Currencies::GetCurrencyAmount(CurrencyID::Premium);
    GeneralPackManager::Instance().OnPaySuccessAction(pack);
    // The grant may take a few frames, so the balance is read after them.
    Tick(3);
    EXPECT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Premium), gems + 50);
    ASSERT_EQ(pack->RewardPackList.size(), 3) << "the list built from the gifts stays with the pack";
    EXPECT_EQ(pack->RewardPackList[0], RewardPackItem("gems", 50));
    // The success action also cuts the prefix off the id, in the caller's own pack.
    EXPECT_EQ(pack->SaveID, "elvesBook");
}

TEST_F(GeneralPacks, ASaveIdThatNamesNoPackTypeGrantsNothing) {
    const auto pack = Pack("fogchest_sprouts", {{"gems", 50}});
    const int gems = Currencies::GetCurrencyAmount(CurrencyID::Premium);
    GeneralPackManager::Instance().OnPaySuccessAction(pack);
    Tick(3);
    EXPECT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Premium), gems);
    // A name that is not recognised must stay whole.
    EXPECT_EQ(pack->SaveID, "fogchest_sprouts");
}

} // namespace
