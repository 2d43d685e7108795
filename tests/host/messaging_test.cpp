// The desktop's messaging service: the shipped campaigns, each sent once its time has come.

#include "engine/values/json.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "support/platform_test.h"

#include <gmock/gmock.h>

namespace {

using Listener = Qelm::PlatformSdkListener;
using testing::ElementsAre;
using testing::IsEmpty;

class MessagingTest : public PlatformTest {
protected:
    MessagingTest() {
        Listener::OnInAppMessageDisplayed.Subscribe(this, [this](const std::string& message) {
            const std::optional<engine::Json> json = engine::Json::TryParse(message);
            sent.push_back(json ? json->GetString("id") : "not JSON");
        });
        TestHost::RunFrames(2);
    }
    static void Pass(engine::TimeSpan span) {
        engine::DeviceClock::Advance(span);
        TestHost::RunFrames(2);
    }
    std::vector<std::string> Sent() { return std::exchange(sent, {}); }

    std::vector<std::string> sent;
};

TEST_F(MessagingTest, ACampaignComesOnceItsHoursHavePassedAndAgainEachPeriodUnderAnIdOfItsOwn) {
    EXPECT_THAT(Sent(), IsEmpty());
    Pass(engine::TimeSpan::FromHours(19.9));
    EXPECT_THAT(Sent(), IsEmpty());
    Pass(engine::TimeSpan::FromHours(0.2));
    EXPECT_THAT(Sent(), ElementsAre("garden_gift_1"));
    Pass(engine::TimeSpan::FromHours(1));
    EXPECT_THAT(Sent(), IsEmpty());

    // A round is sent once, also over a restart.
    device.Restart();
    TestHost::RunFrames(2);
    EXPECT_THAT(Sent(), IsEmpty());

    Pass(engine::TimeSpan::FromDays(7));
    EXPECT_THAT(Sent(), ElementsAre("garden_gift_2", "gem_sale_1"));

    // Rounds missed while the game was closed are not made up: the last one comes as it starts.
    device.Stop();
    engine::DeviceClock::Advance(engine::TimeSpan::FromDays(30));
    device.Restart();
    TestHost::RunFrames(2);
    EXPECT_THAT(Sent(), ElementsAre("garden_gift_6", "gem_sale_3"));
}

} // namespace
