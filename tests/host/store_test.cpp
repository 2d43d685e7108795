#include "engine/scene/world.h"
#include "engine/values/strings.h"
#include "host/services/store_service.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "support/platform_test.h"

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

} // namespace
