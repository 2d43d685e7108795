// The shop of boosters, and the offer of moves when a level has run out of them.

#include "economy/currencies.h"
#include "engine/canvas/button.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_panel_data.h"
#include "match3/bridge/ui_panel_match3_item_shop.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/view/goals/require.h"
#include "support/match3_test.h"
#include "ui/framework/ui_system.h"

namespace match3::test {
namespace {

class ItemShop : public Match3Test {
protected:
    static Ref<UIPanel_Match3_ItemShop> Shop() {
        return UISystem::Instance().TryGetUI<UIPanel_Match3_ItemShop>(UIPanel_Match3_ItemShop::kName);
    }
    void WaitForShop() {
        ASSERT_TRUE(RunUntil([] { return Shop() && !Shop()->IsShowing; }));
    }
    static void Press(std::string_view name) {
        Shop()->Object()->FindDescendant(name)->GetComponent<engine::Button>()->Click();
    }
    static std::string TextOf(std::string_view path) {
        return Shop()->Object()->Find(path)->GetComponent<engine::Text>()->GetText();
    }
    // Spends the last move on a match that leaves the goal unmet.
    void RunOutOfMoves() {
        Swap({1, 1}, {2, 1});
        WaitForShop();
    }
};

TEST_F(ItemShop, OutOfMovesOffersGrowAndASecondTapChargesNothing) {
    Start("r g r y; g r y p; p y g o", "moves 1; colors b p o y; goal red 30");
    Currencies::SetPremium(100);
    RunOutOfMoves();
    // It waits for the last move's pieces to reach their goal, which then shows what is left.
    ASSERT_TRUE(Controller().topBar);
    ASSERT_FALSE(Controller().topBar->requires_.empty());
    EXPECT_EQ(Controller().topBar->requires_[0]->num(), 27);
    EXPECT_EQ(TextOf("Main/Body/Buttons/Buy/Price/Label"), "25");
    EXPECT_EQ(TextOf("Main/Body/Cards/Card1/Count"), "5");
    EXPECT_FALSE(Shop()->Object()->FindDescendant("Card2")->IsActive());

    Press("Buy");
    RunFor(0.2);
    Press("Buy"); // while the cards fly off
    Press("Close");
    ASSERT_TRUE(RunUntil([] { return !Shop(); }));
    EXPECT_EQ(Currencies::Premium(), 75);
    EXPECT_EQ(Controller().buyItemFailShopCountInCurrent, 1);
    EXPECT_EQ(Controller().levelLog.addFiveStep, 1);
    ASSERT_TRUE(RunUntil([] { return Level().Moves() == 5 && Controller().IsOperatable(); }));

    // A larger offer: its boosters land on the board, not in the stock.
    const int stock = Match3ItemManager::Instance().GetItemNum(PropsType::HoriAndVert);
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_Match3ItemShop>(
        UIPanelData_Match3ItemShop::Items{{PropsType::AddMoves, 5}, {PropsType::HoriAndVert, 1}}, 30));
    WaitForShop();
    EXPECT_EQ(TextOf("Main/Body/Buttons/Buy/Price/Label"), "30");
    EXPECT_TRUE(Shop()->Object()->FindDescendant("Card2")->IsActive());
    EXPECT_FALSE(
        Shop()->Object()->FindDescendant("Advert")->IsActive()); // one advert a level, and none after a purchase
    Press("Buy");
    ASSERT_TRUE(RunUntil([] { return !Shop(); }));
    EXPECT_EQ(Currencies::Premium(), 45);
    EXPECT_EQ(Match3ItemManager::Instance().GetItemNum(PropsType::HoriAndVert), stock);
    ASSERT_TRUE(RunUntil([] { return Level().Moves() == 10 && !Controller().IsShowTutor; }));
    EXPECT_EQ(Controller().levelLog.addFiveStep, 2);
}

TEST_F(ItemShop, AClockRunOutWithMovesLeftBringsAnOfferThatDoesNotSayTheMovesRanOut) {
    Start("r g r y; g r y p; p y g o", "moves 9; colors b p o y; goal red 30");
    Controller().SetLevelFailState(LevelFailReason::ClockTimeUp); // as the clocks' countdown does
    Swap({1, 1}, {2, 1});
    WaitForShop();
    EXPECT_EQ(Level().Moves(), 8);
    EXPECT_EQ(TextOf("Main/Ribbon/Title"), "Don't Give Up!");
    EXPECT_EQ(TextOf("Main/Body/Cards/Card1/Count"), "5");
}

TEST_F(ItemShop, OneBoosterForGemsGoesToTheStock) {
    Start("r g r; g r y; y b g", "moves 5; goal red 9");
    Currencies::SetPremium(31);
    const int before = Match3ItemManager::Instance().GetItemNum(PropsType::Spoon);
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_Match3ItemShop>(PropsType::Spoon, 30, 1));
    WaitForShop();
    EXPECT_EQ(TextOf("Main/Ribbon/Title"), "Spoon");
    Press("Buy");
    Press("Buy");
    ASSERT_TRUE(RunUntil([] { return !Shop(); }));
    EXPECT_EQ(Currencies::Premium(), 1);
    EXPECT_EQ(Match3ItemManager::Instance().GetItemNum(PropsType::Spoon), before + 1);
}

} // namespace
} // namespace match3::test
