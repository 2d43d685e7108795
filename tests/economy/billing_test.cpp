/*
 * Tests billing from both of its ends: purchases go in through Billing, and the phone's store is
 * played by handing raw text to the platform listener. A recording store takes the place of the
 * real SDK, so outgoing requests are read from its static lists, while results are checked in the
 * wallet, the purchase records and the pack catalogue. The fixture's order matters: boot, clear
 * the lists, install the store, empty the wallet, register a pack, then start billing. The launch
 * test builds on GameTest directly, because it must send its report before any level is up.
 */
#include "core/formats/excel_cell.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "engine/values/json.h"
#include "game/game.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/storage/save_utils.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "support/game_test.h"

#include <chrono>
#include <future>

using testing::ElementsAre, testing::IsEmpty;

namespace {

using Pack = PremiumCurrencyPackDefinition;
using Listener = Qelm::PlatformSdkListener;

// A store that remembers what it was asked and answers prices from a table.
struct StoreSdk : Qelm::PlatformSdkBase {
    void PayWithPayload2(int billingId, Text itemId, Text payloadData) override {
        // The payload goes last, so it can be cut off again at the final bar; this holds as long
        // as no payload contains a bar itself.
        paid.push_back(fmt::format("{}|{}|{}", billingId, itemId, payloadData));
    }
    void ConsumePurchase(Text purchaseToken) override { consumed.emplace_back(purchaseToken); }
    std::string GetPaymentData(int billingId) override {
        ++lookups;
        // Only id 7 has a price. Every other id gets an empty object, which is what the price test
        // needs for its answer without a price.
        return billingId == 7 ? R"j({"price":"$4.99","usd":"4.99","title":"Gems (Fernhollow)"})j" : "{}";
    }
    void GetPaymentDataAsyn(int billingId) override { asked.push_back(billingId); }
    void TrackEventWithJson(Text eventId, const engine::Json& dict) override {
        events.push_back(std::string(eventId) + dict.Dump());
    }
    // Static, because the store object is handed over to PlatformSdk and the tests keep no pointer
    // to it. The lists therefore outlive each store.
    static inline std::vector<std::string> events;

    static inline std::vector<std::string> paid;
    static inline std::vector<std::string> consumed;
    static inline std::vector<int> asked;
    // Counts every direct price lookup, including those answered with an empty object, so a cached
    // price shows as a count that does not move.
    static inline int lookups = 0;
};

class BillingTest : public GameTest {
protected:
    BillingTest() {
        BootToHome();
        // What the store heard of an earlier test in this process was said to that test's store.
        StoreSdk::events.clear();
        StoreSdk::paid.clear();
        StoreSdk::consumed.clear();
        StoreSdk::asked.clear();
        StoreSdk::lookups = 0;
        Qelm::PlatformSdk::SetInstance(std::make_unique<StoreSdk>());
        Currencies::SetPremium(0);
        // Pay id 7 ties three things together: this pack, the reports sent by Report and the one
        // price that StoreSdk knows.
        gems = Pack::Register("gems_100", "7", std::vector<GiftReward>(), 100, 4.99f);
        Billing::Instance().InitSystem();
    }

    // The host's report of a paid order, as a phone's store sends it.
    void Report(const std::string& token, const std::string& payload) {
        // Four fields: pay id, order, token and payload. The frames run afterwards give billing
        // time to handle the report before a test looks at the results.
        Listener::Receive("onPaymentSuccessWithPurchase", "7|order-1|" + token + "|" + payload);
        RunFor(0.3);
    }
    // Makes a real purchase and returns the payload that billing sent, so later reports carry
    // exactly what the store would hand back. The purchase must reach the store: with nothing in
    // the paid list, back() would have no element to return.
    std::string PayloadOf(const Shared<Pack>& pack) {
        Billing::Instance().TryMakePurchase(pack);
        return std::string(engine::Split(StoreSdk::paid.back(), '|', engine::SplitOptions::None).back());
    }

    Shared<Pack> gems;
};

TEST_F(BillingTest, AnOrderIsDeliveredOnceRecordedAndConsumedAgainWhenReportedAgain) {
    std::vector<std::string> finished;
    // The callback writes to a local list by reference, so every report that can trigger it has to
    // be handled before the test ends.
    Billing::Instance().TryMakePurchase(gems, [&](const Shared<Pack>& pack) { finished.push_back(pack->SaveID); });
    const std::string payload = engine::Split(StoreSdk::paid.back(), '|').back();

    Report("token-1", payload);
    // The repeat finds token-1 already recorded: the wallet stays at 100 instead of reaching 200
    // and the callback stays silent, but the store is asked once more to consume the order.
    Report("token-1", payload);
    Report("token-1", "not json"); // a payload that does not read is left alone, recorded or not

    EXPECT_EQ(Currencies::Premium(), 100);
    EXPECT_THAT(finished, ElementsAre("gems_100"));
    EXPECT_THAT(StoreSdk::consumed, ElementsAre("token-1", "token-1"));
    const auto& orders = Billing::ConsumePurchaseOrders();
    ASSERT_EQ(orders.Count(), 1);
    // Asking for consumption is not enough to mark the record; that takes the store's
    // onConsumeSuccess, which this test never sends.
    EXPECT_FALSE(orders.At("token-1").IsConsumed());
    EXPECT_TRUE(ShopSaveManager::IsBuyToday(*gems));
    EXPECT_EQ(gems->Cost, 4.99f); // the store's dollar price
}

// The store forgets an order once it is consumed: that waits until what the delivery wrote is in the store, here a
// board whose text a worker is still making.
TEST_F(BillingTest, AnOrderIsConsumedOnlyOnceItsDeliveryIsStored) {
    std::promise<void> open;
    // A shared future can be copied, which both nested callbacks need since each captures the gate
    // by value.
    const std::shared_future<void> gate = open.get_future().share();
    Billing::Instance().TryMakePurchase(gems, [gate](const Shared<Pack>&) {
        SaveUtils::SetStringLater("level", [gate] {
            // The wait is bounded, so a test that stops before opening the gate cannot hold the
            // worker for ever.
            gate.wait_for(std::chrono::seconds(10));
            return std::string("the board");
        });
    });
    Report("token-6", engine::Split(StoreSdk::paid.back(), '|').back());
    // The gems arrive at once; only the consumption waits for the pending board text.
    EXPECT_EQ(Currencies::Premium(), 100);
    EXPECT_THAT(StoreSdk::consumed, IsEmpty());

    open.set_value();
    // The worker finishes in its own time, so frames are run until the request appears rather than
    // for a fixed span.
    ASSERT_TRUE(TestHost::RunUntil([] { return !StoreSdk::consumed.empty(); }));
    EXPECT_THAT(StoreSdk::consumed, ElementsAre("token-6"));
}

TEST_F(BillingTest, AnOrderWithoutTokenIsDeliveredEachTimeAndNeverRecorded) {
    const std::string payload = PayloadOf(gems);
    Report("", payload);
    Report("", payload);
    // Without a token a repeat cannot be told from a new order, so both count: 100 + 100 = 200.
    EXPECT_EQ(Currencies::Premium(), 200);
    EXPECT_TRUE(Billing::ConsumePurchaseOrders().IsEmpty());
    EXPECT_THAT(StoreSdk::consumed, IsEmpty());
}

TEST_F(BillingTest, BadReportsAndBadPayloadsChangeNothing) {
    // In turn: no text, no fields, three fields, a pay id that is not a number, and five fields. A
    // usable report has exactly four, starting with a number.
    for (const char* report : {"", "{}", "7|a|b", "x|a|b|{}", "7|a|b|c|d"})
        Listener::Receive("onPaymentSuccessWithPurchase", report);
    // This report is well formed and only its payload is unreadable. Its frames also give the
    // malformed ones above time to show any effect.
    Report("token-2", "not json");
    EXPECT_EQ(Currencies::Premium(), 0);
    EXPECT_TRUE(Billing::ConsumePurchaseOrders().IsEmpty());
    EXPECT_THAT(StoreSdk::consumed, IsEmpty()); // left for the store to report again
}

TEST_F(BillingTest, ConsumeAnswersUpdateOrCreateTheRecordOfTheirToken) {
    // The delivery creates the record of token-3, which the success below then marks as consumed.
    Report("token-3", PayloadOf(gems));
    Listener::Receive("onConsumeSuccess", "token-3");
    // No order was delivered for token-4, so the first error creates its record and the second
    // raises the count to 2.
    Listener::Receive("onConsumeError", "token-4|1|billing unavailable");
    Listener::Receive("onConsumeError", "token-4|1|billing unavailable");
    // A failure that comes after the success does not count: consumeFail stays 0.
    Listener::Receive("onConsumeError", "token-3|1|late");
    // Two fields where an error needs three, so no record is made.
    Listener::Receive("onConsumeError", "token-5|too few");
    RunFor(0.3);

    const auto& orders = Billing::ConsumePurchaseOrders();
    EXPECT_TRUE(orders.At("token-3").IsConsumed());
    EXPECT_EQ(orders.At("token-3").consumeFail, 0);
    EXPECT_EQ(orders.At("token-4").consumeFail, 2);
    EXPECT_FALSE(orders.Contains("token-5"));

    // The records are kept on the device, and read back whole.
    const engine::Json stored = engine::Json::Parse(SaveUtils::GetString("billings_purchase_token"));
    // Reads the saved text through the converter instead of the live records, so a field lost in
    // writing would show here.
    const auto record = Qelm::Purchase::BillingInfoJsonConvert::Read(stored["token-3"]);
    EXPECT_EQ(record.payload, orders.At("token-3").payload);
    EXPECT_TRUE(record.IsConsumed());
}

TEST_F(BillingTest, APurchaseOfABlankSaveIdSendsNothing) {
    // The id is a single space, not an empty string: blank ids are stopped before the store is
    // called.
    Billing::Instance().TryMakePurchase(MakeShared<Pack>(" ", "9", 1.0f));
    EXPECT_THAT(StoreSdk::paid, IsEmpty());
}

TEST_F(BillingTest, ThePayloadDecidesWhatIsGrantedAndTheCatalogueKeepsItsPrice) {
    auto bundle =
        Pack::Register("bundle", "8", 5, std::vector<BundleItem>{{"Acorn_Root", BundleItemType::IN_GAME_ITEM, 2}});
    bundle->GiftRewards = std::vector<GiftReward>{{"coins", 10}};
    bundle->Cost = 1.99f;
    const std::string payload = PayloadOf(bundle);
    // The bundle has both items and a gift, yet only the items are written: "gift" is missing from
    // the text although GiftRewards is set.
    EXPECT_EQ(payload,
              R"({"id":"bundle","gems":5,"cost":1.99,"item":[{"BundleItemID":"Acorn_Root","Type":0,"Amount":2,)"
              R"("RewardTarget":0}],"double":false})");

    struct Case {
        std::string payload;
        int gems;
        size_t items;
        size_t gifts;
    };
    // Both rows run against the same catalogue pack, so each starts from what the last one left.
    // Gems go from 5 to 3, then to 0 because "x" is not a number; the one item is gone after the
    // first row.
    const Case cases[] = {
        {R"({"id":"bundle","gems":3,"item":[],"gift":[{"name":"coins","num":4}]})", 3, 0,
         0}, // "gift" only without "item"
        {R"({"id":"bundle","gems":"x","gift":[{"name":"coins","num":4}],"double":true})", 0, 0, 1},
    };
    for (const Case& c : cases) {
        Billing::Item parsed;
        ASSERT_TRUE(Billing::Instance().ParsePayLoadData(8, c.payload, parsed));
        EXPECT_EQ(parsed.Get(), bundle.Get()) << "the catalogue's pack is delivered";
        EXPECT_EQ(bundle->NumberOfGems, c.gems);
        EXPECT_EQ(bundle->BundleItems.size(), c.items);
        EXPECT_EQ(bundle->Gifts().size(), c.gifts);
        // Neither payload names a cost, and the catalogue's price stays as it was.
        EXPECT_EQ(bundle->Cost, 1.99f);
    }

    Billing::Item unknown;
    // For an id outside the catalogue a pack is built from the payload, with the pay id as its
    // SorrelID. It is not registered, so looking it up afterwards finds nothing.
    ASSERT_TRUE(Billing::Instance().ParsePayLoadData(12, R"({"id":"elsewhere","gems":9,"cost":2})", unknown));
    const auto pack = unknown.As<Pack>();
    EXPECT_EQ(pack->SorrelID, "12");
    EXPECT_EQ(pack->NumberOfGems, 9);
    EXPECT_FALSE(Pack::Get("elsewhere"));
}

TEST_F(BillingTest, PricesAreCachedAndAnUnusableAnswerIsAskedForAgain) {
    std::vector<std::string> heard;
    const auto note = [&](const Qelm::Purchase::BillingPriceInfo& info) {
        heard.push_back(info.Title + " " + info.Price);
    };
    Billing::AddToPriceInfoWaitSearchList(20, note, false);
    Billing::AddToPriceInfoWaitSearchList(20, note, true);
    // Two callers wait for id 20, but the store is asked once.
    EXPECT_THAT(StoreSdk::asked, ElementsAre(20));

    // None of these settles the request: a zero price, an empty body, no bar, an id that is not a
    // number, an empty object and a title without a price.
    for (const char* answer :
         {"20|{\"price\":\"$0\"}", "20|", "20", "x|{\"price\":\"1\"}", "20|{}", "20|{\"title\":\"a\"}"})
        Listener::Receive("onPaymentData", answer);
    EXPECT_THAT(heard, IsEmpty());
    // The next caller asks the store again, and everyone who waits hears the answer.
    Billing::AddToPriceInfoWaitSearchList(20, note, true);
    EXPECT_THAT(StoreSdk::asked, ElementsAre(20, 20));

    Listener::Receive("onPaymentData", R"j(20|{"usd":"4.99","title":"Bag of gems (Fernhollow)"})j");
    // With no "price" field the text is made from "usd". Cutting the bracketed part off the title
    // leaves its trailing blank, hence the two spaces.
    EXPECT_THAT(heard, ElementsAre("Bag of gems  US$4.99", "Bag of gems  US$4.99", "Bag of gems  US$4.99"));
    // The price is known by now, so this caller is answered at once, without another
    // onPaymentData.
    Billing::AddToPriceInfoWaitSearchList(20, note, false);
    EXPECT_EQ(heard.size(), 4u);

    EXPECT_EQ(Billing::SearchPriceInfo(7).Title, "Gems (Fernhollow)"); // the direct road keeps the whole title
    EXPECT_EQ(Billing::SearchPriceInfo(99).Price, "???");
    // Both ids have been looked up once by now. Asking again costs one lookup, for 99 alone, since
    // 7 comes from the cache.
    const int lookups = StoreSdk::lookups;
    Billing::SearchPriceInfo(7);
    Billing::SearchPriceInfo(99);
    EXPECT_EQ(StoreSdk::lookups, lookups + 1) << "a reply without a price is not kept";
}

TEST_F(BillingTest, ACatalogueRowReadsItsColumnsAndTheFirstRowOfASaveIdWins) {
    ExcelRow::Cells cells;
    for (const auto& [column, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Sorrel ID", "31"},
                                                                    {"Save ID", "pack_a"},
                                                                    {"Cost", "0.99"},
                                                                    {"Amount", "250"},
                                                                    {"Limite to One?", "X"},
                                                                    {"Tag", "b, c"},
                                                                    {"Bundle Item 2", ""}})
        cells.Set(column, ExcelCell(value));
    const auto pack = Pack::Parse(ExcelRow(cells));
    EXPECT_EQ(pack->PayID(), 31);
    EXPECT_TRUE(pack->LimitToOneTimeOneDay);
    EXPECT_THAT(pack->Tags, ElementsAre("b", "c"));
    // The row's only bundle column is an empty cell, and still one item with an amount of 1 comes
    // out.
    ASSERT_EQ(pack->BundleItems.size(), 1u);
    EXPECT_EQ(pack->BundleItems[0].Amount, 1);
    EXPECT_EQ(pack->IconPrefab(), "");
    // The icon is not chosen while parsing; it stays empty until this call.
    pack->UpdateUserPackIconPrefab();
    EXPECT_EQ(pack->IconPrefab(), "PremiumPack_Small");
    EXPECT_EQ(Pack::GetPackByPayID(7), gems);
    EXPECT_FALSE(Pack::GetPackByPayID(404));
}

// A phone's store reports unconsumed orders as soon as the game starts, before the player's record is read. They wait
// for a level, and are then granted on top of the stored wallet, which is saved with them.
TEST_F(GameTest, OrdersReportedAtLaunchWaitForTheLoadedGameAndAddToTheStoredWallet) {
    // The report has to come before the game exists, which cannot be arranged again once an
    // earlier test has started one.
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, which has long been launched";
    // A wallet of 50 written before the boot shows whether the grant adds to the stored sum or
    // replaces it.
    const auto stored = MakeShared<SaveData_PlayerData>();
    stored->m_premium = 50;
    QzSaveLoad::SavePlayerData(stored, true);
    Listener::Receive("onPaymentSuccessWithPurchase",
                      R"(1|order-1|token-launch|{"id":"gems_pouch","gems":80,"cost":0.99,"double":false})");

    BootToLoaded();
    RunFor(0.5);
    EXPECT_EQ(Currencies::Premium(), 50) << "nothing is granted before a level is up";
    EXPECT_TRUE(Billing::ConsumePurchaseOrders().IsEmpty());

    BootToHome();
    RunFor(0.5);
    // 50 stored + 80 from the payload = 130.
    EXPECT_EQ(Currencies::Premium(), 130);
    EXPECT_TRUE(Billing::ConsumePurchaseOrders().Contains("token-launch"));
    // Read back from storage, because the wallet in memory would not show whether the grant was
    // saved.
    EXPECT_EQ(QzSaveLoad::LoadPlayerData(true)->m_premium, 130);
}

} // namespace
