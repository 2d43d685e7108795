/*
 * Boots the game to its home level and drives three purchase panels: the confirmation card, the
 * premium land panel and the event pack panel. Each test builds a request, puts it on the UI stack
 * with Open, then reads labels and presses buttons by name. Those lookups go to the panel on top
 * of the stack, so a panel must be closed before the next one is examined. Results are read from
 * the panel's labels, the callback counters, the currency balances and the registered pack.
 */
#include "core/globals/bundle_item.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/shop_requests.h"
#include "economy/shops/ui_panel_data_pack.h"
#include "economy/shops/ui_panel_premium_land_info.h"
#include "engine/canvas/ui.h"
#include "engine/scene/world.h"
#include "host/services/store_service.h"
#include "platform/time/timer_system.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"

namespace {

class PremiumOffers : public GameTest {
protected:
    PremiumOffers() { BootToHome(); }
    // The bookkeeping of the game's purchases comes back for the tests that follow in this process, where the lands
    // that these buy opened more cells in every later test's meadow.
    ~PremiumOffers() override { ShopSaveManager::InitFromSaveData(m_bookkeeping); }

    void Open(const Shared<UIDataBase>& request) {
        UISystem::Instance().ShowUI(request);
        RunFor(1.5);
    }
    // By a path whose first name is looked for at any depth of the top panel.
    static Ref<SceneObject> Part(std::string_view path) {
        // "Slot1/Count" looks for Slot1 at any depth and then for Count below it. "Sub" has no
        // slash, so the whole string is the first name and that object is the answer.
        const size_t slash = path.find('/');
        const Ref<SceneObject> first =
            UISystem::Instance().Stack().back()->Object()->FindDescendant(path.substr(0, slash));
        return slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
    }
    static std::string TextOf(std::string_view name) { return Part(name)->GetComponent<engine::Text>()->GetText(); }
    static void Click(std::string_view name) { Part(name)->GetComponent<engine::Button>()->Click(); }
    static bool Shown(std::string_view name) { return Part(name)->IsActiveInHierarchy(); }

    // Both callbacks count into the fixture, so a test can tell which way the card was closed and
    // how often.
    Shared<UIDataBase> Card(std::vector<BundleItem> items) {
        const auto pack = PremiumCurrencyPackDefinition::Register("test_card", "1001", 100, std::move(items));
        return MakeShared<ModalDefinition_DailyPassConfirm_v2>(
            pack, "Title", "Body", "And these", UIBtnType::Blue, [this] { ++confirmed; }, [this] { ++cancelled; });
    }
    static BundleItem Item(std::string name, int amount) {
        BundleItem item;
        item.BundleItemID = std::move(name);
        item.Amount = amount;
        return item;
    }

    int confirmed = 0, cancelled = 0;

private:
    // Member initialisers run before the constructor's body, so this is taken before BootToHome
    // starts the game.
    const Shared<SaveData_Shop> m_bookkeeping = ShopSaveManager::GetSaveDataObject();
};

// Without the unknown name five items remain for four slots. Dreamflower_2 takes Slot1, and the
// two chests take Slot2 as "x2". If NoSuchThing used up a slot, the flower would stand in Slot2
// and its count would be blank.
TEST_F(PremiumOffers, ACardShowsUpToFourOfItsObjectsSkippingWhatIsNoObject) {
    Open(Card({Item("NoSuchThing", 3), Item("Dreamflower_2", 1), Item("Treasure_Chest_1", 2), Item("Water_2", 1),
               Item("Hill_2", 5), Item("Bush_3", 1)}));
    EXPECT_EQ(TextOf("Slot1/Count"), "") << "one of them needs no count";
    EXPECT_EQ(TextOf("Slot2/Count"), "x2");
    EXPECT_TRUE(Shown("Slot4"));
    EXPECT_EQ(TextOf("Sub"), "And these");
    EXPECT_EQ(TextOf("Buy/Label"), "$4.99") << "the store's price of its product";

    Click("Buy");
    RunFor(1);
    EXPECT_EQ(confirmed, 1);
    // Closing after a purchase must not run the cancel callback as well.
    EXPECT_EQ(cancelled, 0);
}

TEST_F(PremiumOffers, ACardWithNothingBesidesHidesItsSlotsAndItsSubText) {
    // A card without items, and the monthly card, whose row of the catalogue keeps its empty columns as items that
    // name nothing.
    for (const std::vector<BundleItem>& items : {std::vector<BundleItem>(), {Item("", 0), Item("", 0)}}) {
        Open(Card(items));
        for (const char* slot : {"Slot1", "Slot2", "Slot3", "Slot4"})
            EXPECT_FALSE(Shown(slot)) << slot;
        // Card passes "And these" every time, so a blank label means that the panel dropped the
        // text for want of items to show.
        EXPECT_EQ(TextOf("Sub"), "") << items.size() << " items";
        Click("Main/Close");
        RunFor(1);
    }
    // One for each round of the loop: the close button counts as a cancel.
    EXPECT_EQ(cancelled, 2);
}

TEST_F(PremiumOffers, TheFourthLandIsPaidOnceInGems) {
    // One gem more than the price of 699, so the purchase leaves exactly 1.
    Currencies::RestoreCurrencyAmount(CurrencyID::Premium, 700);
    Open(MakeShared<UIPanelData_PremiumLand>("premium_land_4", true));
    EXPECT_EQ(TextOf("Price/Gems"), "699");
    EXPECT_EQ(TextOf("Discount/Label"), "-65%");
    Click("Body/Buy");
    EXPECT_TRUE(ShopSaveManager::DidPurchasePremiumLand4);
    EXPECT_EQ(Currencies::Premium(), 1);
    // The balance is filled again so that the second press could be paid. The gems then stay
    // because the land is owned, not because they are short.
    Currencies::RestoreCurrencyAmount(CurrencyID::Premium, 700);
    Click("Body/Buy");
    EXPECT_EQ(Currencies::Premium(), 700) << "a land is bought once";
}

TEST_F(PremiumOffers, AStoreLandShowsItsPriceAndOffersToBuyOnlyOnceItsGoalIsReached) {
    Open(MakeShared<UIPanelData_PremiumLand>("premium_land_2", false));
    EXPECT_EQ(TextOf("Price/Store"), "$2.99");
    EXPECT_EQ(TextOf("Discount/Label"), "-79%");
    // The price and the discount are shown even while the goal is unmet; just the button is held
    // back.
    EXPECT_FALSE(Shown("Body/Buy"));
    EXPECT_TRUE(Shown("Land2"));
    EXPECT_FALSE(Shown("Land1"));
}

// An event's pack goes to the store as its gifts, but the weekend's special pack keeps its rewards as they are, targets
// and all, so that what is meant for the weekend's map lands there.
TEST_F(PremiumOffers, TheWeekendsSpecialPackIsSoldWithItsRewardsWhereAnotherPackIsSoldAsItsGifts) {
    for (const std::string saveID : {"weekend_special", "Jigsaw_Pack"}) {
        RewardPackContainer rewards;
        rewards.AddReward({"Gems", 50});
        // The target level is what tells the two sales apart: it survives in RewardPackList for
        // the weekend's pack and is absent from the gifts of the other.
        rewards.AddReward({"Magic_Coin_3_Root", 2, "", "Level_Weekend"});
        Open(MakeShared<UIPanelData_Pack>("UIPanel_Pack", Wording(), Wording(),
                                          TimerSystem::ServerUtcNow() + engine::TimeSpan::FromHours(5), rewards, saveID,
                                          211, "-75%", nullptr));
        Click("Buy");
        RunFor(0.5);
        // The pack is found under its save ID once Buy has been pressed.
        const auto pack = PremiumCurrencyPackDefinition::Get(saveID);
        ASSERT_TRUE(pack) << saveID;
        if (saveID == "weekend_special") {
            EXPECT_FALSE(pack->HasGifts());
            EXPECT_EQ(pack->RewardPackList,
                      (std::vector<RewardPackItem>{{"Gems", 50}, {"Magic_Coin_3_Root", 2, "Level_Weekend"}}));
        } else {
            EXPECT_EQ(pack->Gifts(), (std::vector<GiftReward>{{"Gems", 50}, {"Magic_Coin_3_Root", 2}}));
        }
        // Buy leaves the store's card waiting for an answer. It is cancelled and the panels are
        // closed, so that the next round finds its own panel on top.
        for (const Ref<host::StoreCard>& card : engine::World::FindComponents<host::StoreCard>())
            card->OnCancelTapped();
        UISystem::Instance().CloseAllUI();
        RunFor(1);
    }
}

} // namespace
