#include "engine/assets/content.h"
#include "engine/interop/host_messages.h"
#include "engine/locale/locale.h"
#include "engine/log.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/values/numbers.h"
#include "engine/values/random.h"
#include "engine/values/strings.h"
#include "host/bridge.h"
#include "host/services/store_service.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/config/config_service.h"
#include "support/platform_test.h"

#include <map>
#include <set>

namespace {

using Listener = Qelm::PlatformSdkListener;
using testing::ElementsAre;
using testing::IsEmpty;

class StoreTest : public PlatformTest {
protected:
    StoreTest() {
        Listener::OnPaymentSuccessWithPurchase.Subscribe(
            this, [this](const std::string& report) { reports.push_back(report); });
        Listener::OnConsumeSuccess.Subscribe(this,
                                             [this](const std::string& token) { answers.push_back("ok " + token); });
        Listener::OnConsumeError.Subscribe(this,
                                           [this](const std::string& text) { answers.push_back("error " + text); });
    }

    // Buys pay id 184 and confirms it on the card; gives the purchase token.
    std::string BuyAndConfirm() {
        Qelm::PlatformSdk::Instance().PayWithPayload2(184, "event_pack_1", "the payload");
        TestHost::RunFrames(2);
        const auto cards = engine::World::FindComponents<host::StoreCard>();
        EXPECT_EQ(cards.size(), 1u);
        cards.at(0)->OnBuyTapped();
        TestHost::RunFrames(2);
        return engine::Split(reports.at(reports.size() - 1), '|').at(2);
    }

    std::vector<std::string> reports;
    std::vector<std::string> answers;
};

// As a phone's store does, an order that was paid and not consumed is reported again at every launch, and once
// consumed never again.
TEST_F(StoreTest, AnUnconsumedOrderIsReportedAgainAtLaunchUntilConsumed) {
    const std::string token = BuyAndConfirm();
    EXPECT_THAT(reports, ElementsAre("184|SANDBOX." + token.substr(8, 8) + "|" + token + "|the payload"));

    device.Restart();
    TestHost::RunFrames(2);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports.back(), reports.front());

    Qelm::PlatformSdk::Instance().ConsumePurchase(token);
    Qelm::PlatformSdk::Instance().ConsumePurchase(token);
    TestHost::RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("ok " + token, testing::StartsWith("error " + token + "|")));

    device.Restart();
    Qelm::PlatformSdk::Instance().HasPaid(0);
    TestHost::RunFrames(2);
    EXPECT_EQ(reports.size(), 2u);
}

// A store's tokens never repeat: a run that follows the seed of an earlier one, as a test or a play script does, buys
// under a token of its own, where the game took its first order for the earlier run's first and consumed it unpaid.
TEST_F(StoreTest, APurchaseTokenNeverComesAgainWhateverTheRunsSeed) {
    engine::Random::SetSeed(7);
    const std::string first = BuyAndConfirm();
    engine::Random::SetSeed(7);
    EXPECT_NE(BuyAndConfirm(), first);
}

// At a launch before the game listens, as after a kill in the middle of a purchase, the order waits in the store's
// records and the log says so, where it said that the message was lost; the game's question for its orders brings it.
TEST_F(StoreTest, AnOrderReportedBeforeTheGameListensWaitsForItsQuestion) {
    const std::string token = BuyAndConfirm();
    std::vector<std::string> logged;
    // The game listens from just after the store's report at the launch.
    engine::Log::SetObserver([&logged](engine::Log::Level, std::string_view text) {
        logged.emplace_back(text);
        if (text.find("waits in the store's records") != std::string_view::npos)
            engine::HostMessages::SetReceiver(host::Bridge::ListenerName, Listener::Receive);
    });
    device.Stop();
    engine::HostMessages::SetReceiver(host::Bridge::ListenerName, {});
    device.Restart();
    TestHost::RunFrames(2);
    engine::Log::SetObserver({});
    engine::HostMessages::SetReceiver(host::Bridge::ListenerName, Listener::Receive);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("SANDBOX." + token.substr(8, 8) +
                                                             ", paid and not consumed, waits in the store's records")));
    EXPECT_THAT(logged, testing::Not(testing::Contains(testing::HasSubstr("is lost"))));

    Qelm::PlatformSdk::Instance().HasPaid(0);
    TestHost::RunFrames(2);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports.back(), reports.front());
}

// A phone's store names every product in the phone's language, and the game shows that name on its cards and in the
// purchase sheet: a product without a term of its own would stay in English.
TEST_F(StoreTest, EveryProductIsNamedInThePlayersLanguage) {
    const std::optional<engine::Json> products =
        engine::Json::TryParse(engine::content::ReadText("host_store.json").value_or(""));
    ASSERT_TRUE(products && products->Count() > 0);
    const auto titleAsked = [](int payID) {
        return engine::Json::Parse(Qelm::PlatformSdk::Instance().GetPaymentData(payID)).GetString("title");
    };
    engine::Locale::Select("de");
    for (const auto& [payID, product] : products->Members()) {
        const std::string term = product.GetString("term");
        EXPECT_EQ(engine::Locale::Text(term, "en"), product.GetString("title")) << "pay id " << payID;
        EXPECT_EQ(titleAsked(engine::ParseInt(payID)), engine::Locale::Text(term, "de")) << "pay id " << payID;
    }
    EXPECT_EQ(titleAsked(184), "Event-Paket I");
    EXPECT_EQ(titleAsked(1606), "Goldene Wiese");
    engine::Locale::Select("en");
    EXPECT_EQ(titleAsked(184), "Event Pack I");
}

// The confirmation shows the picture of the product's own card, and none for a product whose card has none: a gem
// over a pass or a bundle would tell the player they are buying gems.
TEST_F(StoreTest, TheCardShowsTheProductsOwnPicture) {
    const engine::Json products = engine::Json::Parse(engine::content::ReadText("host_store.json").value_or("{}"));
    for (const auto& [payID, product] : products.Members()) {
        if (const std::string path = product.GetString("picture"); !path.empty())
            EXPECT_TRUE(engine::Picture::Find(path)) << "pay id " << payID << " shows " << path;
    }
    const auto shownFor = [](int payID, const std::string& saveID) {
        Qelm::PlatformSdk::Instance().PayWithPayload2(payID, saveID, "");
        TestHost::RunFrames(2);
        const auto cards = engine::World::FindComponents<host::StoreCard>();
        EXPECT_EQ(cards.size(), 1u);
        const Ref<SceneObject> shown = cards.at(0)->Object()->Find("TestPurchase/Picture");
        const Shared<engine::Picture> picture = shown->GetComponent<engine::Image>()->picture;
        const std::string path = shown->IsActive() && picture ? picture->path : "";
        cards.at(0)->OnCancelTapped();
        TestHost::RunFrames(2);
        return path;
    };
    EXPECT_EQ(shownFor(1101, "gems_pouch"), "shop/PremiumPack_Tiny");
    EXPECT_EQ(shownFor(1701, "battlepass"), "hud/gold_pass_ticket");
    EXPECT_EQ(shownFor(184, "event_pack_1"), "");
}

// The card darkens the game from the frame that asks for it, while what it holds waits for its pictures before it
// rises, so that no tap meanwhile reaches the game under it.
TEST_F(StoreTest, TheDimIsUpBeforeTheCardRises) {
    Qelm::PlatformSdk::Instance().PayWithPayload2(184, "event_pack_1", "");
    const auto cards = engine::World::FindComponents<host::StoreCard>();
    ASSERT_EQ(cards.size(), 1u);
    const Ref<SceneObject> card = cards.at(0)->Object();
    EXPECT_FALSE(card->Find("TestPurchase")->IsActive());
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(card->Find("Dim")->IsActive()) << "frame " << frame;
        TestHost::RunFrames(1);
    }
    EXPECT_TRUE(card->Find("TestPurchase")->IsActive());
    cards.at(0)->OnCancelTapped();
    TestHost::RunFrames(2);
}

} // namespace

// A pay id that two products share sells one of them under the other's price, and the catalogue's lookups by pay id
// find whichever came first.
TEST_F(StoreTest, EachPayIdIsOneProductOfTheStoreAndOnePackOfTheCatalogue) {
    const std::string store = engine::content::ReadText("host_store.json").value_or("");
    std::map<std::string, int> listed;
    for (const std::string& line : engine::Split(store, '\n')) {
        const std::size_t open = line.find('"');
        const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close != std::string::npos && line.find(':', close) != std::string::npos &&
            line.find("title") != std::string::npos)
            ++listed[line.substr(open + 1, close - open - 1)];
    }
    ASSERT_FALSE(listed.empty());
    for (const auto& [payID, count] : listed)
        EXPECT_EQ(count, 1) << "the store lists pay id " << payID << " " << count << " times";

    TestHost::LoadTables();
    engine::Json rows;
    ASSERT_TRUE(ConfigService::TryGetValue("Catalog_Gems", rows));
    std::map<std::string, std::set<std::string>> packs;
    for (const engine::Json& row : rows.Items())
        packs[row.GetString("Sorrel ID")].insert(row.GetString("Save ID"));
    ASSERT_FALSE(packs.empty());
    for (const auto& [payID, saveIDs] : packs)
        EXPECT_EQ(saveIDs.size(), 1u) << "pay id " << payID << " is " << engine::Join(", ", saveIDs);
}
