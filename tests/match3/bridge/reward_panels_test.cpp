// The panels that close a won match-3 level: the coins, and the choice of what to take home.

#include "camp/victory_chests/victory_chest_manager.h"
#include "camp/victory_chests/victory_chest_vo.h"
#include "economy/currencies.h"
#include "economy/piggy_bank/piggy_bank_system.h"
#include "engine/canvas/button.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_reward_manager.h"
#include "match3/bridge/ui_panel_match3_energy.h"
#include "match3/bridge/ui_panel_match3_select_reward.h"
#include "match3/bridge/ui_panel_match3_win.h"
#include "platform/common/event_manager.h"
#include "platform/storage/save_utils.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"

using Kind = Match3SelectRewardType;

namespace {

int g_gemsReported = 0;
void OnGemsSpent(int gems) {
    g_gemsReported += gems;
}

class RewardPanels : public GameTest {
protected:
    // The chest room's slots start empty, as a new player's, where a reload on this test's device keeps those of a game
    // that an earlier test in this process left up, and have that game's chests back as the test ends.
    RewardPanels() {
        BootToLoaded();
        VictoryChestManager::DeleteChestsInventory();
        g_gemsReported = 0;
        EventManager::RegisterEvent(PiggyBankSystem::Event_PiggyBank_SpendGems, &OnGemsSpent);
    }
    ~RewardPanels() override { VictoryChestManager::chestsInventory = m_inventory; }

    // Opens a panel as the level flow does, once the stored level is the one after the won level.
    template <class Panel>
    Ref<Panel> Open(int wonLevel) {
        SaveUtils::SetInt("Level", wonLevel + 1);
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(Panel::kName));
        Ref<Panel> panel;
        const bool up = RunUntil([&] {
            panel = UISystem::Instance().TryGetUI<Panel>(Panel::kName);
            return panel && !panel->IsShowing;
        });
        EXPECT_TRUE(up);
        RunFor(1.5); // the cards' appear sequence
        return panel;
    }

    static std::vector<Ref<Match3_SelectRewardSlot>> Cards(const Ref<UIPanel_Match3_SelectReward>& panel) {
        std::vector<Ref<Match3_SelectRewardSlot>> cards;
        for (const Ref<SceneObject>& child : panel->Object()->Find("Main/Cards/Row")->Children())
            cards.push_back(child->GetComponent<Match3_SelectRewardSlot>());
        return cards;
    }
    static Ref<Match3_SelectRewardSlot> CardOf(const Ref<UIPanel_Match3_SelectReward>& panel, Kind kind) {
        for (const auto& card : Cards(panel)) {
            if (card->RewardType() == kind)
                return card;
        }
        return nullptr;
    }
    static void Tap(const Ref<SceneObject>& object) { object->GetComponent<engine::Button>()->Click(); }

private:
    const std::vector<Shared<VictoryChestVO>> m_inventory = VictoryChestManager::chestsInventory;
};

// The choice of rewards is made, and its cards' faces and strips read, while the win panel shows.
TEST_F(RewardPanels, TheWinPanelReadsTheCardsAheadOfTheChoice) {
    engine::Atlas::Instance().Reset();
    Open<UIPanel_Match3_Win>(5);
    for (const std::string_view path : {"ui/card_gold", "ui/card_green", "ui/button_cream", "ui/icon_tick"}) {
        const engine::Texture& texture = *engine::Picture::Get(path)->texture;
        EXPECT_TRUE(texture.IsReadingAhead()) << path;
    }
}

TEST_F(RewardPanels, FreeCardsStartChosenAndTheChestGoesStraightToTheRoom) {
    const auto panel = Open<UIPanel_Match3_SelectReward>(6);
    ASSERT_TRUE(panel);
    const auto cards = Cards(panel);
    ASSERT_EQ(static_cast<int>(cards.size()), panel->totalRewardCount);

    int free = 0;
    for (const auto& card : cards)
        free += card->RewardType() == Kind::Free ? 1 : 0;
    const auto chest = CardOf(panel, Kind::ForceChoose);
    ASSERT_TRUE(chest);
    EXPECT_EQ(VictoryChestManager::NumberOfOccupiedSlots(), 1);
    EXPECT_EQ(VictoryChestManager::chestsInventory.at(0)->m_chestPrefabName, chest->Reward().Name);
    EXPECT_EQ(panel->selectedRewardCount(), free + 1);
    EXPECT_EQ(panel->selectedRewardsWithoutChestRoom.size(), static_cast<size_t>(free));

    // The chest is chosen for good; tapping it changes nothing.
    Tap(chest->Object()->FindDescendant("Body"));
    EXPECT_EQ(panel->selectedRewardCount(), free + 1);
}

TEST_F(RewardPanels, ToggledGemCardsRefundAndOnlyTheGemsStillSpentCountAsSpending) {
    const auto panel = Open<UIPanel_Match3_SelectReward>(6);
    const auto rare = CardOf(panel, Kind::CostGems);
    ASSERT_TRUE(rare);
    const int price = rare->Gems();
    Currencies::SetPremium(price + 5);
    const Ref<SceneObject> body = rare->Object()->FindDescendant("Body");

    for (int toggle = 0; toggle < 5; ++toggle)
        Tap(body);
    EXPECT_EQ(Currencies::Premium(), 5); // five taps: chosen at the end
    Tap(body);
    Tap(body);
    EXPECT_EQ(Currencies::Premium(), 5);
    EXPECT_EQ(g_gemsReported, 0); // nothing is reported while the player is still choosing

    Tap(panel->Object()->FindDescendant("Continue"));
    Tap(panel->Object()->FindDescendant("Continue")); // a second tap while the panel goes changes nothing
    Tap(body);
    EXPECT_EQ(g_gemsReported, price);
    EXPECT_EQ(Currencies::Premium(), 5);
}

TEST_F(RewardPanels, TooFewGemsLeaveAGemCardUnchosen) {
    const auto panel = Open<UIPanel_Match3_SelectReward>(6);
    const auto rare = CardOf(panel, Kind::CostGems);
    ASSERT_TRUE(rare);
    Currencies::SetPremium(rare->Gems() - 1);
    const int chosen = panel->selectedRewardCount();
    Tap(rare->Object()->FindDescendant("Body"));
    EXPECT_FALSE(rare->isSelected);
    EXPECT_EQ(panel->selectedRewardCount(), chosen);
    EXPECT_EQ(Currencies::Premium(), rare->Gems() - 1);
}

TEST_F(RewardPanels, ASecondTapOnTheWinPanelPaysTheCoinsOnceAndKeepsWhatDoesNotFit) {
    const int cap = Currencies::GetCurrencyCaps(CurrencyID::Emblems);
    Currencies::SetEmblems(cap - 3);
    const auto panel = Open<UIPanel_Match3_Win>(6);
    ASSERT_TRUE(panel);
    const int coins = panel->coins;
    ASSERT_GE(coins, 10);
    const Ref<SceneObject> mask = panel->Object()->FindDescendant("Mask");
    Tap(mask);
    RunFor(0.3);
    Tap(mask);
    RunFor(0.4);
    Tap(mask);
    ASSERT_TRUE(RunUntil([] { return UISystem::Instance().IsFirstUI(UIPanel_Match3_SelectReward::kName); }));
    EXPECT_EQ(Currencies::Emblems(), cap);
    EXPECT_EQ(Match3RewardManager::Instance().excessCoinNum, coins - 3);
}

TEST_F(RewardPanels, LivesAreBoughtOneByOneUpToTheMost) {
    Match3EnergyManager& lives = Match3EnergyManager::Instance();
    lives.SetEnergyCount(0);
    bool changed = false;
    lives.RefreshData(changed, true);
    Currencies::SetPremium(110);
    const auto panel = Open<UIPanel_Match3_Energy>(6);
    ASSERT_TRUE(panel);
    const Ref<SceneObject> buy = panel->Object()->FindDescendant("Gems");
    ASSERT_TRUE(buy->IsActive());
    Tap(buy);
    EXPECT_EQ(lives.EnergyCount(), 1);
    EXPECT_EQ(Currencies::Premium(), 60);
    EXPECT_TRUE(buy->IsActive()); // still below the most lives
    Tap(buy);
    Tap(buy);
    EXPECT_EQ(lives.EnergyCount(), 2); // the third is beyond the wallet
    EXPECT_EQ(Currencies::Premium(), 10);
}

} // namespace
