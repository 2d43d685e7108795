#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "economy/currencies.h"
#include "economy/piggy_bank/piggy_bank_system.h"
#include "economy/rewards/reward_item_buff.h"
#include "economy/rewards/reward_pack_system.h"
#include "fx/components/component_object_label.h"
#include "game/facts/wallet_facts.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/objects/drawn_object.h"
#include "platform/common/event_manager.h"
#include "platform/storage/save_utils.h"
#include "services/analytics/econ_types.h"
#include "services/save/drawn_object_record.h"
#include "services/save/object_part_records.h"
#include "services/save/qz_save_load.h"
#include "settings/text/language_manager.h"
#include "settings/text/wording.h"
#include "support/game_test.h"
#include "ui/framework/ui_global.h"

using enum CurrencyID;

namespace {

class Wallet : public GameTest {
protected:
    // A new player's caps, who has no storage yet, where a game that an earlier test in this process left up at home
    // counts its garden's; that game has its own back after the test.
    Wallet() {
        BootToLoaded();
        m_caps = Currencies::CurrencyCaps;
        for (const auto& [id, base] : Globals::CurrencyBaseStorageAmounts)
            Currencies::SetBaseCurrencyCaps(id, base);
    }
    ~Wallet() override { Currencies::CurrencyCaps = m_caps; }

    static std::vector<Ref<DrawnObject>> Named(const std::string& name) {
        return DrawnObject::DrawnObjectLists[MatchObjectDefinition::GetDefinition(name)];
    }
    static void Give(std::string_view rewards) {
        RewardPackSystem::Instance().GiveReward(RewardPackItem::StringToList(rewards), false);
    }

private:
    decltype(Currencies::CurrencyCaps) m_caps;
};

// A new game, as a reload onto a save that holds no player starts, has a new player's caps, not the last player's.
TEST_F(Wallet, ANewGameHasANewPlayersCaps) {
    Currencies::SetBaseCurrencyCaps(Energy, 0);
    Currencies::SetBaseCurrencyCaps(Emblems, 5000);
    Currencies::SetNewGameData();
    for (const CurrencyID id : {Emblems, Stone, Energy})
        EXPECT_EQ(Currencies::GetBaseCurrencyCaps(id), Globals::CurrencyBaseStorageAmounts[id]) << EnumName(id);
    EXPECT_GT(Currencies::Energy(), 0);
}

TEST_F(Wallet, CreditsStopAtTheCapExceptForGems) {
    struct Case {
        CurrencyID id;
        int held, credit, amount, overflow;
    };
    for (const Case& c : {Case{Emblems, 95, 10, 100, 5},
                          {Emblems, 150, 10, 150, 10},
                          {Emblems, 150, -10, 140, 0},
                          {Energy, 5, 10, 7, 0},
                          {Energy, 7, 10, 7, 10},
                          {Premium, 100, 10, 110, 0},
                          {Premium, 100, INT_MAX, INT_MAX, 0},
                          {Rewarded, 0, 3, 0, 3}}) {
        Currencies::RestoreCurrencyAmount(c.id, c.held);
        EXPECT_EQ(Currencies::Credit(c.id, c.credit), c.overflow) << EnumName(c.id) << c.held;
        EXPECT_EQ(Currencies::GetCurrencyAmount(c.id), c.amount) << EnumName(c.id) << c.held;
    }
    EXPECT_EQ(Currencies::GetCurrencyCaps(Premium), INT_MAX);
}

TEST_F(Wallet, WhatIsEarnedIsWhatFittedUnderTheCap) {
    std::vector<std::pair<CurrencyID, int>> earned;
    facts::OnEarned.Subscribe(this,
                              [&](const facts::Earned& fact) { earned.emplace_back(fact.currency, fact.amount); });
    Currencies::RestoreCurrencyAmount(Emblems, 95);
    Currencies::Credit(Emblems, 10);
    Currencies::Credit(Emblems, 10);
    Currencies::RestoreCurrencyAmount(Energy, 14);
    Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(Energy, 3);
    Currencies::Charge(Premium, 5);
    EXPECT_EQ(earned, (std::vector<std::pair<CurrencyID, int>>{{Emblems, 5}, {Energy, 3}}));
}

TEST_F(Wallet, DirectSetsAndShrinkingStorageObeyTheCaps) {
    Currencies::SetEnergy(20);
    EXPECT_EQ(Currencies::Energy(), 15);
    Currencies::SetCurrencyAmount(Emblems, 150, false);
    EXPECT_EQ(Currencies::Emblems(), 100);

    Currencies::UpdateCurrencyCap(Emblems, 200);
    Currencies::Fill(Emblems);
    EXPECT_EQ(Currencies::Emblems(), 300);
    Currencies::UpdateCurrencyCap(Emblems, -500, true);
    EXPECT_EQ(Currencies::GetCurrencyCaps(Emblems), 100);
    EXPECT_EQ(Currencies::Emblems(), 100);
}

TEST_F(Wallet, AChargeStopsAtZeroAndReportsWhatWasAsked) {
    static std::vector<int> spent;
    void (*const hear)(int) = [](int amount) { spent.push_back(amount); };
    EventManager::RegisterEvent(PiggyBankSystem::Event_PiggyBank_SpendCoins, hear);
    Currencies::SetEmblems(20);
    Currencies::Charge(Emblems, -5);
    Currencies::Charge(Emblems, 50);
    // The coins that later tests in this process spend are theirs.
    EventManager::UnregisterEvent(PiggyBankSystem::Event_PiggyBank_SpendCoins, hear);
    EXPECT_EQ(Currencies::Emblems(), 0);
    EXPECT_EQ(spent, std::vector{50});
}

TEST_F(Wallet, EnergyIsRefilledForGemsOrByTime) {
    Currencies::SetEnergy(3);
    Currencies::s_nextEnergyTime = TimeStamp(600);
    EXPECT_EQ(Currencies::GetEnergyToFullTime(), 11400);
    Currencies::SetPremium(31);
    Currencies::Event_EnergyRefillPurchaseRequested();
    EXPECT_EQ(Currencies::Energy(), 3);

    engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(600 + 3600));
    Currencies::UpdateEnergyFromAppointment();
    EXPECT_EQ(Currencies::Energy(), 5);
    Currencies::Event_EnergyRefillPurchaseRequested();
    EXPECT_EQ(Currencies::Energy(), 7);
    EXPECT_EQ(Currencies::Premium(), 15);
}

TEST_F(Wallet, ABuffRewardRaisesTheCapUntilItsMoment) {
    RewardItemBuff reward("Icon", 0, "Dragon_Storage_Capacity,20;nonsense;Dragon_Move_Speed,5");
    EXPECT_EQ(reward.configBuffList.size(), 2u);
    EXPECT_EQ(reward.GetNumText(), "+20%");
    reward.GetRewardLucky();
    EXPECT_EQ(Currencies::GetCurrencyCaps(Emblems), 100);
    reward.SetCutOffTime(TimeStamp(60));
    reward.GetRewardLucky();
    EXPECT_EQ(Currencies::GetCurrencyCaps(Emblems), 120);
    EXPECT_EQ(Currencies::GetCurrencyCaps(Energy), 7);
}

TEST_F(Wallet, CurrenciesComeAtOnceAndObjectsWaitForTheirLevel) {
    EnterLevel("Level_1_1");
    Give("gems,10;Mushroom_3,2;NoSuchThing,1");
    RewardItem("Coins", 500).Receive();
    EXPECT_EQ(Currencies::Premium(), 110);
    EXPECT_EQ(Currencies::Emblems(), 595);
    EXPECT_EQ(SaveUtils::GetString("RewardPackSave_Level_Home"), "Mushroom_3,2;NoSuchThing,1");

    EnterLevel("Level_Home");
    ASSERT_EQ(Named("Loot_Orb_1_Root").size(), 1u);
    const Ref<DrawnObject> orb = Named("Loot_Orb_1_Root").front();
    EXPECT_EQ(orb->CustomLootBundle()->Count(), 2);
    EXPECT_NEAR(orb->X(), Level::Level_Home_Spring_Position.x, 0.1);
    // A kill now would lose the orb, which no save of the home holds yet: the stored list keeps what it brings until
    // one does, and lets it go in that same save.
    EXPECT_EQ(SaveUtils::GetString("RewardPackSave_Level_Home"), "Mushroom_3,2;NoSuchThing,1");
    QzSaveLoad::AutoSaveLevel();
    EXPECT_FALSE(SaveUtils::HasKey("RewardPackSave_Level_Home"));

    // The home has been saved by now, so an orb on its board would be lost.
    Game::Instance()->LoadLevel("Level_1_1");
    Give("Mushroom_3,1");
    WaitForLevel("Level_1_1");
    EXPECT_EQ(SaveUtils::GetString("RewardPackSave_Level_Home"), "Mushroom_3,1");
}

TEST_F(Wallet, RewardsHeldForTheHomeDropAsItOpens) {
    RewardItem::AddItemListToSaveHomeRewardList(
        {MakeShared<RewardItem>("Mushroom_3", 2), MakeShared<RewardItem>("Fruit_4", 1)});
    RewardItem::panelDelayBringHomeList.clear();
    RewardItem::InitHomeRewardList();
    // A game that an earlier test in this process left up came home as it booted: it opens the home again.
    if (Game::IsLevelUp()) {
        Game::Instance()->LoadLevel("Level_Home");
        ASSERT_TRUE(RunUntil([] { return !Game::IsLevelUp(); }));
    }
    BootToHome();
    ASSERT_TRUE(RunUntil([&] { return Named("Mushroom_3").size() == 2 && Named("Fruit_4").size() == 1; }));
    EXPECT_TRUE(RewardItem::panelDelayBringHomeList.empty());
    EXPECT_FALSE(SaveUtils::HasKey("_HomeRewardList"));
    // Until a save of the home holds them, the home's stored rewards keep them for a start after a kill.
    EXPECT_EQ(SaveUtils::GetString("RewardPackSave_Level_Home"), "Mushroom_3,1;Mushroom_3,1;Fruit_4,1");
    QzSaveLoad::AutoSaveLevel();
    EXPECT_FALSE(SaveUtils::HasKey("RewardPackSave_Level_Home"));
}

// The orb of a reward whose tip is a term's words speaks the language chosen afterwards, whether it drops at once or
// waits for the return home, and keeps the term with the garden. An orb that waited from before its tip could be a
// term keeps the words that it was stored with.
TEST_F(Wallet, AnOrbLabelledWithATermSpeaksTheLanguageChosenSince) {
    const auto labels = [] {
        std::map<std::string, std::string> shown; // by the term or the words that the record keeps
        for (const Ref<DrawnObject>& orb : Named("Loot_Orb_1_Root")) {
            if (orb->HasLabel())
                shown[orb->GetSaveDataObject()->m_objectLabelComponent->m_labelText] = orb->ObjectLabel->Text();
        }
        return shown;
    };
    EnterLevel("Level_1_1");
    SaveUtils::SetString("PlayerPrefs_GiveRewardInGarden", "A gift:Mushroom_3,1");
    UIGlobal::GiveReward_WithTip(Wording::Term("Script/RV_Progess"), {{"Mushroom_3", 2}}, EnumEconEarnType::AD_FLY,
                                 false, false);
    ASSERT_EQ(UIGlobal::TryGetGiveRewardInGarden_WithTip().size(), 2u);
    EXPECT_EQ(UIGlobal::TryGetGiveRewardInGarden_WithTip().back().tipTerm, "Script/RV_Progess");

    EnterLevel("Level_Home");
    ASSERT_TRUE(RunUntil([] { return UIGlobal::TryGetGiveRewardInGarden_WithTip().empty(); }));
    UIGlobal::GiveReward_WithTip(Wording::Term("Dialogs/IAP_Bonus_Objects"), {{"Mushroom_3", 1}}, EnumEconEarnType::IAP,
                                 false, false);
    RunFor(1);
    using Shown = std::map<std::string, std::string>;
    EXPECT_EQ(labels(), (Shown{{"A gift", "A gift"},
                               {"Script/RV_Progess", "Video reward"},
                               {"Dialogs/IAP_Bonus_Objects", "Also includes:"}}));

    LanguageManager::PlayerSelectedNewLanguage("de");
    RunFor(0.1f);
    const Shown inGerman = labels();
    LanguageManager::PlayerSelectedNewLanguage("en");
    EXPECT_EQ(inGerman, (Shown{{"A gift", "A gift"},
                               {"Script/RV_Progess", "Video-Belohnung"},
                               {"Dialogs/IAP_Bonus_Objects", "Enthält auch:"}}));
}

} // namespace
