/*
 * Covers what the gem shop sells and remembers: the order of its rows, lifetime and monthly cards,
 * the purchase bookkeeping, remote gift packs and the map's shortcut to the shop. Most of this
 * state is static and is shared by the tests of one process, so the fixture takes copies before it
 * boots and puts them back at the end. Days are crossed with Leap from a fixed late evening, and
 * balances are set to zero first so that a payment can be read off directly.
 */
#include "economy/billing/billing.h"
#include "economy/billing/daily_pass.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/gift_pack_manager.h"
#include "economy/premium_shop_system.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/ui_panel_premium_shop.h"
#include "engine/scene/world.h"
#include "engine/values/json.h"
#include "game/levels/level_data_manager.h"
#include "host/host.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/common/event_manager.h"
#include "platform/storage/save_utils.h"
#include "services/save/progress_records.h"
#include "services/save/shop_records.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"

using engine::DateTimeOffset, engine::DeviceClock, engine::TimeSpan;
using testing::ElementsAre;

namespace {

using Pack = PremiumCurrencyPackDefinition;

// Makes a pack that is not registered with the game, for the calls that take the pack itself. Zero
// days means that it is no subscription.
Shared<Pack> Row(std::string saveID, float cost, std::vector<std::string> tags, int days = 0, bool oncePerDay = false) {
    auto pack = MakeShared<Pack>(std::move(saveID), "1", cost);
    pack->Tags = std::move(tags);
    pack->SubscriptionDays = days;
    pack->LimitToOneTimeOneDay = oncePerDay;
    return pack;
}

// Keeps the order of the list, so a comparison with ElementsAre checks the sorting as well as the
// contents.
std::vector<std::string> Ids(const std::vector<Shared<Pack>>& packs) {
    std::vector<std::string> ids;
    for (const auto& pack : packs)
        ids.push_back(pack->SaveID);
    return ids;
}

class GemShop : public GameTest {
protected:
    GemShop() {
        // One hour before midnight UTC, so that a leap of a single hour reaches the next day.
        DeviceClock::Set(DateTimeOffset(2026, 3, 4, 23, 0, 0));
        BootToLoaded();
    }
    // The game's own number of lifetime cards and the bookkeeping of its purchases, such as the lands bought, come back
    // for the tests that follow in this process.
    ~GemShop() override {
        PremiumShopSystem::PermanentCardCount = m_cards;
        ShopSaveManager::InitFromSaveData(m_bookkeeping);
    }
    static PremiumShopSystem& Shop() { return PremiumShopSystem::Instance(); }

    // Lets time pass at a stroke, for the device and the server.
    static void Leap(TimeSpan span) {
        DeviceClock::Advance(span);
        // The world's tick carries the same span in seconds to the clocks that run with the game.
        // Moving the device's clock alone would leave the server's time behind.
        engine::World::Tick(span.TotalSeconds());
    }

private:
    // Members are initialised before the constructor's body runs, so both copies hold the state
    // from before this test's boot.
    const int m_cards = PremiumShopSystem::PermanentCardCount;
    const Shared<SaveData_Shop> m_bookkeeping = ShopSaveManager::GetSaveDataObject();
};

TEST_F(GemShop, RowsGoToTheAreaOfTheirFirstTagSubscriptionsFirstThenByPrice) {
    const auto a = Row("pack_cheap", 0.99f, {"b"});
    const auto b = Row("pack_daily_limit", 0.99f, {"c"}, 0, true);
    const auto c = Row("month", 9.99f, {"b", "a"}, 30);
    // A negative result puts the first argument earlier. The 30-day card at 9.99 comes before the
    // 0.99 pack, so being a subscription outweighs the price.
    EXPECT_LT(PremiumShopSystem::Comparer_SortLowToHigh(c, a), 0);
    EXPECT_LT(PremiumShopSystem::Comparer_SortLowToHigh(a, b), 0) << "unlimited before limited at one price";
    EXPECT_EQ(PremiumShopSystem::Comparer_SortLowToHigh(a, a), 0);

    Shop().RefreshPremiumCurrencyPack();
    EXPECT_THAT(Ids(Shop().MonthlyCardDefList()), ElementsAre("dailypass1"));
    EXPECT_THAT(Ids(Shop().PackCardDefList()), ElementsAre("pack_gardener", "pack_grove"));
    EXPECT_THAT(Ids(Shop().DiamondCardDefList()),
                ElementsAre("gems_pouch", "gems_bag", "gems_box", "gems_chest", "gems_vault"));
    EXPECT_TRUE(Shop().DailyCardDefList().empty()); // no row carries the daily tag; the lands carry "land"
}

TEST_F(GemShop, WithoutLifetimeCardsEveryQuestionIsNoAndABoughtCardOnlyGrantsItsGifts) {
    Shop().ForceReloadPermanentCardData();
    EXPECT_TRUE(Shop().HasLoaded_PermanentCardData());
    EXPECT_TRUE(Shop().PermanentCardDataList().empty());
    EXPECT_FALSE(Shop().HasPaidPermanentCardInAll());
    EXPECT_FALSE(Shop().CanCollectPermanentCardTodayInAll());
    EXPECT_FALSE(Shop().HasPaidPermanentCard("lt_card_1"));
    // The question about an unknown card answers no and logs one error. ElementsAre with a single
    // matcher also proves that the questions before it logged nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("cannot find this saveID:lt_card_1")));
    // A purchase for a card that is not in the list must leave no key behind, or a later reload
    // could find a card bought that the shop does not have.
    Shop().SavePermanentCardData_BuyInfo("lt_card_1", true, 50, true);
    EXPECT_FALSE(SaveUtils::HasKey("PC_IsBuy_lt_card_1"));
}

TEST_F(GemShop, ALifetimeCardPaysOncePerServerDayAndACopyWithMorePurchasesWins) {
    // The count decides which cards the reload builds: two give lt_card_1 and lt_card_2. The
    // fixture's destructor restores the game's own number.
    PremiumShopSystem::PermanentCardCount = 2;
    Shop().ForceReloadPermanentCardData();
    ASSERT_EQ(Shop().PermanentCardDataList().size(), 2u);
    EXPECT_FALSE(Shop().HasPaidPermanentCardInAll());

    // A cloud copy that knows of a purchase replaces the local keys; one that knows of fewer does not.
    const std::map<std::string, std::string> cloud{{"PC_IsBuy_lt_card_2", "true"}, {"PC_Gems_lt_card_2", "40"}};
    Shop().ParseFirestoreData_PermanentCard(&cloud);
    EXPECT_TRUE(SaveUtils::GetBool("PC_IsBuy_lt_card_2"));
    EXPECT_EQ(SaveUtils::GetInt("PC_Gems_lt_card_2"), 40);
    // An empty copy knows of no purchase against the one held locally, so it must not erase that
    // one.
    const std::map<std::string, std::string> older;
    Shop().ParseFirestoreData_PermanentCard(&older);
    EXPECT_TRUE(SaveUtils::GetBool("PC_IsBuy_lt_card_2"));

    // The cloud copy was written to the stored keys. The reload builds the card list from them
    // before the questions below are asked.
    Shop().ForceReloadPermanentCardData();
    EXPECT_TRUE(Shop().HasPaidPermanentCard("lt_card_2"));
    EXPECT_TRUE(Shop().CanCollectPermanentCardTodayInAll()); // never collected

    Currencies::SetPremium(0);
    EXPECT_TRUE(Shop().TryGiveTodayGemsReward("lt_card_2"));
    EXPECT_EQ(Currencies::Premium(), 40);
    EXPECT_TRUE(Shop().HasCollectedPermanentCardToday("lt_card_2"));
    EXPECT_FALSE(Shop().CanCollectPermanentCardTodayInAll());
    // Only lt_card_2 came with the cloud copy, so lt_card_1 has no gems stored.
    EXPECT_FALSE(Shop().TryGiveTodayGemsReward("lt_card_1")) << "a card with no gems pays nothing";

    Leap(TimeSpan::FromHours(1)); // past midnight UTC
    EXPECT_TRUE(Shop().CanCollectPermanentCardTodayInAll());
    // Reading the cards anew from the store shows that the collection was saved and not merely
    // held in memory. Index 1 is lt_card_2, collected on one day so far.
    Shop().ForceReloadPermanentCardData();
    EXPECT_EQ(Shop().PermanentCardDataList()[1].totalCollectedDays, 1);
}

TEST_F(GemShop, TheMonthlyCardLosesTheDaysThatWereMissedAndPaysOnceADay) {
    Currencies::SetPremium(0);
    DailyPass::NewDailyPassPurchased(*Pack::GetMonthlyCardDefinition());
    const Shared<DailyPass> card = DailyPass::Instance();
    ASSERT_TRUE(card);
    EXPECT_TRUE(DailyPass::HasGemsToCollectToday());
    // Called twice on one day: the first call pays 100 gems and takes the card from 30 days to 29,
    // the second must change neither.
    DailyPass::ShowDailyGemsCollectedDialogAndTryGiveGems();
    DailyPass::ShowDailyGemsCollectedDialogAndTryGiveGems();
    EXPECT_EQ(Currencies::Premium(), 100);
    EXPECT_EQ(card->DaysLeftToCollect(), 29);

    // A second purchase does not extend a card with days left.
    DailyPass::NewDailyPassPurchased(*Pack::GetMonthlyCardDefinition());
    EXPECT_EQ(DailyPass::Instance(), card);

    // Day 0 is collected. Of the three days that follow, the first two have passed uncollected and
    // the third can still be claimed, so 29 becomes 27.
    Leap(TimeSpan::FromDays(3));
    EXPECT_TRUE(DailyPass::HasGemsToCollectToday());
    EXPECT_EQ(card->DaysLeftToCollect(), 27); // three days on: two lost
    EXPECT_EQ(card->DaysMissed(), 2);

    // An exhausted card is not saved, and a saved one that runs out while away is dropped.
    const Shared<SaveData_DailyPass> saved = DailyPass::GetSaveDataObject();
    ASSERT_TRUE(saved);
    // Five days away cost more than the two that are left, so restoring this record must give no
    // card at all.
    saved->DaysLeftToCollect = 2;
    saved->LastUpdatedTime = saved->LastUpdatedTime.AddDays(-5);
    DailyPass::InitFromSaveData(saved);
    EXPECT_FALSE(DailyPass::Instance());
    EXPECT_FALSE(DailyPass::GetSaveDataObject());
}

// A game reloaded on the record of a player without a monthly card has none, whatever the last player had.
TEST_F(GemShop, ARecordWithoutAMonthlyCardLeavesNone) {
    DailyPass::NewDailyPassPurchased(*Pack::GetMonthlyCardDefinition());
    ASSERT_TRUE(DailyPass::Instance());
    // An empty record stands for a player who never bought the card. Loading it has to clear the
    // static card and not just skip it.
    ShopSaveManager::InitFromSaveData(MakeShared<SaveData_Shop>());
    EXPECT_FALSE(DailyPass::Instance());
}

// The last day collected, the card stays for the rest of that day; past midnight it pays nothing and the buy view
// shows again, also when the days ran out while the player was away.
TEST_F(GemShop, AUsedUpMonthlyCardPaysNoMore) {
    Currencies::SetPremium(0);
    DailyPass::NewDailyPassPurchased(*Pack::GetMonthlyCardDefinition());
    // Jumps to the last day of the card without living through the other 29.
    DailyPass::Debug_SetDaysLeft(1);
    DailyPass::ShowDailyGemsCollectedDialogAndTryGiveGems();
    EXPECT_EQ(Currencies::Premium(), 100);
    // Nothing is left to collect, yet the card must remain until the day turns, since it still
    // says that today was collected.
    ASSERT_TRUE(DailyPass::Instance()) << "collected today";

    Leap(TimeSpan::FromDays(1));
    EXPECT_FALSE(DailyPass::HasGemsToCollectToday());
    DailyPass::ShowDailyGemsCollectedDialogAndTryGiveGems();
    EXPECT_EQ(Currencies::Premium(), 100);
    EXPECT_FALSE(DailyPass::Instance());

    DailyPass::NewDailyPassPurchased(*Pack::GetMonthlyCardDefinition());
    // Here the days are lost and not collected: four days on, three have been missed, more than
    // the two that were left.
    DailyPass::Debug_SetDaysLeft(2);
    Leap(TimeSpan::FromDays(4));
    EXPECT_FALSE(DailyPass::HasGemsToCollectToday());
    EXPECT_FALSE(DailyPass::Instance());
}

// The handler is registered as a plain function, so it counts in a variable of namespace scope
// that lives longer than the test's own frame.
int announcements = 0;
void Announced() {
    ++announcements;
}

TEST_F(GemShop, TheMonthlyCardIsAnnouncedOnlyTheFirstTime) {
    EventManager::RegisterEvent("JustOpenDailyPass", &Announced);
    DailyPass::EnableDailyPass();
    DailyPass::EnableDailyPass();
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(DailyPass::IsDailyPassEnabled());
}

// Walks through the separate records of the bookkeeping, then saves, resets and restores them to
// show that one record carries them.
TEST_F(GemShop, ThePurchaseDayEndsAtMidnightUtcAndTheListsHoldEachIdOnce) {
    const auto pack = Row("pack_a", 1, {"b"});
    ShopSaveManager::PurchaseNow(*pack);
    EXPECT_TRUE(ShopSaveManager::IsBuyToday(*pack));
    EXPECT_GT(ShopSaveManager::GetBuyTime("pack_a"), 0);
    Leap(TimeSpan::FromHours(1));
    EXPECT_FALSE(ShopSaveManager::IsBuyToday(*pack));
    // An id that was never bought gives 0, not an error.
    EXPECT_EQ(ShopSaveManager::GetBuyTime("never"), 0);

    ShopSaveManager::NewUnlockActivated("egg");
    ShopSaveManager::NewUnlockActivated("egg");
    ShopSaveManager::NewUnlockActivated("");
    // The repeated egg is held once, and the empty id takes an entry too, which makes two. Asked
    // about, the empty id still counts as not activated.
    EXPECT_EQ(ShopSaveManager::PlayerActivatedUnlocks.Count(), 2);
    EXPECT_FALSE(ShopSaveManager::DidPlayerActivateUnlock(""));
    ShopSaveManager::PurchasedProgressionDupe("case");
    // Removing an id that is not in the list must leave the others alone.
    ShopSaveManager::RemovePurchasedProgressionDupe("other");
    EXPECT_TRUE(ShopSaveManager::HasPurchasedProgressionDupe("case"));
    ShopSaveManager::RemovePurchasedProgressionDupe("case");
    EXPECT_FALSE(ShopSaveManager::HasPurchasedProgressionDupe("case"));

    PurchaseHistoryManager::IncPurchaseCount("Shovel");
    PurchaseHistoryManager::IncPurchaseCount("Shovel");
    EXPECT_EQ(PurchaseHistoryManager::GetPurchaseCount("Shovel"), 2);
    // Increments of one tag add up: 5 and 5 give 10.
    PermaCostIncManager::ItemPurchasedWithIncrementTag("PermInc_Egg", 5);
    PermaCostIncManager::ItemPurchasedWithIncrementTag("PermInc_Egg", 5);
    EXPECT_EQ(PermaCostIncManager::GetIncrementValue("PermInc_Egg"), 10);

    // The record carries it all, and restores it.
    ShopSaveManager::DidPurchasePremiumLand2 = true;
    const auto record = ShopSaveManager::GetSaveDataObject();
    // The record is taken before the reset and must not share its lists with the live state, or
    // the reset would empty it as well.
    ShopSaveManager::Reset();
    EXPECT_FALSE(ShopSaveManager::DidPurchasePremiumLand2);
    ShopSaveManager::InitFromSaveData(record);
    EXPECT_TRUE(ShopSaveManager::DidPurchasePremiumLand2);
    EXPECT_TRUE(ShopSaveManager::DidPlayerActivateUnlock("egg"));
    // The second land is bought and the first is not, so the first is offered. Once both are
    // bought, the third follows: the lands are asked for in order, whatever order they were bought
    // in.
    EXPECT_EQ(Pack::GetFirstNotPurchasedPremiumland(), "premium_land");
    ShopSaveManager::DidPurchasePremiumLand = true;
    EXPECT_EQ(Pack::GetFirstNotPurchasedPremiumland(), "premium_land_3");
}

TEST_F(GemShop, AGiftPackOpensInItsWindowUntilBoughtAsOftenAsItsLimit) {
    // The test's clock stands at 4 March 2026, inside the windows of spring and summer and before
    // that of closed. The order of this list matters, since a later open pack replaces an earlier
    // one.
    GiftPackManager::needInfoPackArray = {"gift_spring", "gift_closed", "gift_summer"};
    auto& host = *host::Host::Current();
    host.SetRemoteConfig("gift_spring", R"({"startDate":"2026-03-01","endDate":"2026-03-10","id":"5","price":"1.99",
        "limit":"2","rewards":"gems,50;Green_Tree_4,1","title":"Spring"})");
    host.SetRemoteConfig("gift_closed", R"({"startDate":"2026-04-01","endDate":"2026-04-10","id":"6","limit":"1"})");
    host.SetRemoteConfig("gift_summer", R"({"startDate":"2026-03-01","endDate":"2026-03-10","id":"7","limit":"1"})");
    GiftPackManager& gifts = GiftPackManager::Instance();
    gifts.Info();
    EXPECT_TRUE(gifts.isOpeningPack());
    EXPECT_EQ(GiftPackManager::now_packStr, "gift_summer") << "the last open pack in the list wins";

    const auto spring = Pack::Register("gift_spring", "5", std::vector<GiftReward>{{"gems", 50}}, 0, 1.99f);
    EXPECT_TRUE(GiftPackManager::IsGiftPack(spring));
    gifts.ReInfo();
    // Two payments reach the limit of 2 in spring's config. The count is also stored as JSON under
    // giftpack_limit, keyed by the pack's name.
    gifts.PaySuccess(spring);
    gifts.PaySuccess(spring);
    EXPECT_EQ(gifts.PurchaseCount("gift_spring"), 2);
    EXPECT_EQ(engine::Json::Parse(SaveUtils::GetString("giftpack_limit")).GetInt("gift_spring"), 2);

    host.SetRemoteConfig("gift_summer", "");
    gifts.ReInfo();
    EXPECT_FALSE(gifts.isOpeningPack()) << "spring is sold out, and an empty text ends the pass";
}

} // namespace

namespace {

// The gardens' map shows its gem shortcut from the thirtieth star of the levels; a tap opens the gem shop.
TEST_F(GemShop, TheMapsShortcutShowsFromThirtyLevelStarsAndOpensTheShop) {
    const int stars = LevelDataManager::TotalLevelStarsEarned;
    std::vector<Ref<SceneObject>> pickers;
    // Sets the stars before it makes the panel, so that the panel starts with that number, and
    // gives it half a second to set itself up. Each panel is noted in pickers, to be destroyed at
    // the end.
    const auto picker = [&](int starsEarned) {
        LevelDataManager::TotalLevelStarsEarned = starsEarned;
        const Ref<SceneObject> panel = Instantiate("UIPanel_MergeLevelInfo", UISystem::Instance().ugui_popupTran());
        pickers.push_back(panel);
        RunFor(0.5);
        return panel->Find("Main/Body/GemShortcut");
    };
    EXPECT_FALSE(picker(29)->IsActive());
    const Ref<SceneObject> shortcut = picker(30);
    ASSERT_TRUE(shortcut->IsActive());
    EXPECT_TRUE(shortcut->Find("Icon")->GetComponent<engine::Image>()->picture);
    shortcut->GetComponent<Component_NGUI_WorldPremiumShortcut>()->Event_Tapped();
    // The tap only starts the opening, so the test runs frames until the shop is found.
    EXPECT_TRUE(RunUntil(
        [] { return static_cast<bool>(UISystem::Instance().TryGetUI<UIPanel_PremiumShop>("UIPanel_PremiumShop")); }));

    // The shop and the pickers go, and the stars are the game's again, for the tests that follow in this process,
    // where the shop stayed up in the game left up over what they opened.
    UISystem::Instance().CloseAllUI(false, false);
    for (const Ref<SceneObject>& panel : pickers)
        Destroy(panel);
    LevelDataManager::TotalLevelStarsEarned = stars;
    // Lets the closing and the destroying take effect before the next test begins.
    RunFor(1);
}

} // namespace
