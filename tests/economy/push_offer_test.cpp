// A pushed offer reaches the main panel, and is taken there once.

#include "economy/billing/in_app_message_system.h"
#include "economy/currencies.h"
#include "economy/offers/ui_panel_push_offer.h"
#include "engine/scene/world.h"
#include "engine/values/date_time.h"
#include "engine/values/format.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_entry.h"

namespace {

class PushOffer : public GameTest {
protected:
    PushOffer() { BootToHome(); }

    void Push(const std::string& id, const std::string& offer) {
        InAppMessageSystem::Debug_SendInAppMessage(engine::Format(
            R"({{"id": "{0}", "title": "T", "body": "B", "action": "x://inappmessage?{1}"}})", id, offer));
        RunFor(2);
    }
    static bool ButtonShows() {
        const Ref<HudEntry> entry = hud::FindEntry("btnPushOffer");
        return entry && entry->Object()->IsActive();
    }
    static Ref<UIPanel_PushOffer> Panel() {
        const auto panel = UISystem::Instance().TryGetUI<UIPanel_PushOffer>("UIPanel_PushOffer");
        return panel && panel->Object()->IsActive() ? panel : nullptr;
    }
    Ref<UIPanel_PushOffer> Open() {
        hud::TapEntry("btnPushOffer");
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Panel()); }));
        RunFor(1);
        return Panel();
    }
};

TEST_F(PushOffer, AFreeGiftShowsOnTheHudAndIsGrantedOnce) {
    Currencies::SetPremium(100);
    EXPECT_FALSE(ButtonShows());
    Push("gift", "type=free&lt=3600&rewards=gems:25");
    ASSERT_TRUE(ButtonShows());

    Ref<UIPanel_PushOffer> panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(InAppMessageSystem::Instance().CurrentPackData->HasShow());
    panel->OnTake();
    panel->OnTake();
    RunFor(3);
    EXPECT_EQ(Currencies::Premium(), 125);
    EXPECT_FALSE(InAppMessageSystem::Instance().CurrentPackData);
    EXPECT_FALSE(ButtonShows());
}

TEST_F(PushOffer, AGemOfferChargesOnlyWhatCanBePaidAndAnOfferThatRanOutGivesNothing) {
    Currencies::SetPremium(10);
    Push("sale", "type=gems&num=50&lt=600&rewards=Bush_3:2");
    Ref<UIPanel_PushOffer> panel = Open();
    ASSERT_TRUE(panel);
    panel->OnTake();
    RunFor(1);
    EXPECT_EQ(Currencies::Premium(), 10);
    EXPECT_TRUE(InAppMessageSystem::Instance().CurrentPackData);

    UISystem::Instance().HideAllUI();
    RunFor(1);
    Currencies::SetPremium(100);
    panel = Open();
    ASSERT_TRUE(panel);
    panel->OnTake();
    RunFor(3);
    EXPECT_EQ(Currencies::Premium(), 50);
    EXPECT_FALSE(InAppMessageSystem::Instance().CurrentPackData);

    // Opened, it lasts its ten minutes and then closes with nothing.
    Push("later", "type=free&lt=600&rewards=gems:25");
    panel = Open();
    ASSERT_TRUE(panel);
    engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(601));
    engine::World::Tick(601);
    RunFor(2);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(ButtonShows());
    EXPECT_EQ(Currencies::Premium(), 50);
}

} // namespace
