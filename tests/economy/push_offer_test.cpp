// A pushed offer reaches the main panel, and is taken there once.

#include "economy/billing/in_app_message_system.h"
#include "economy/currencies.h"
#include "economy/offers/ui_panel_push_offer.h"
#include "engine/scene/world.h"
#include "engine/values/date_time.h"
#include "engine/values/encoding.h"
#include "engine/values/format.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "platform/bridge/platform_sdk.h"
#include "services/cloud/cloud_backup.h"
#include "services/cloud/server_manager.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_entry.h"

#include <filesystem>
#include <fstream>

namespace {

// Offers are pushed as in-app messages, opened from the HUD button and taken on the panel, with
// the gem balance as the main witness of what was granted or charged.
class PushOffer : public GameTest {
protected:
    PushOffer() { BootToHome(); }

    void Push(const std::string& id, const std::string& offer) {
        // Doubled braces stand for literal ones in the format, so only {0} and {1} are filled in.
        // The offer travels as the query part of the action, for example
        // "type=free&lt=3600&rewards=gems:25".
        InAppMessageSystem::Debug_SendInAppMessage(engine::Format(
            R"({{"id": "{0}", "title": "T", "body": "B", "action": "x://inappmessage?{1}"}})", id, offer));
        RunFor(2);
    }
    static bool ButtonShows() {
        const Ref<HudEntry> entry = hud::FindEntry("btnPushOffer");
        // An entry that is missing and one that is inactive both count as not showing.
        return entry && entry->Object()->IsActive();
    }
    static Ref<UIPanel_PushOffer> Panel() {
        const auto panel = UISystem::Instance().TryGetUI<UIPanel_PushOffer>("UIPanel_PushOffer");
        // A hidden panel may still be known to the UI system, so one that is inactive is reported
        // as null.
        return panel && panel->Object()->IsActive() ? panel : nullptr;
    }
    Ref<UIPanel_PushOffer> Open() {
        hud::TapEntry("btnPushOffer");
        // An ASSERT cannot be used in a function that returns a value. If the panel never comes up
        // this records a failure and returns null, which is why callers check the result.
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
    // The second take comes before any frame has run. The balance must end at 100 + 25 = 125, not
    // 150.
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
    // With 10 gems against a price of 50 the take is refused: nothing is charged and the offer
    // stays current, so it can be opened again below.
    panel->OnTake();
    RunFor(1);
    EXPECT_EQ(Currencies::Premium(), 10);
    EXPECT_TRUE(InAppMessageSystem::Instance().CurrentPackData);

    // The panel is hidden first so that Open has to bring it up again through the HUD button.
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
    // Both the device's clock and the world's time move 601 seconds, one past the offer's lt=600.
    engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(601));
    engine::World::Tick(601);
    RunFor(2);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(ButtonShows());
    // Still the 50 left from the paid offer: the 25 gems of the expired one were not granted.
    EXPECT_EQ(Currencies::Premium(), 50);
}

TEST_F(PushOffer, AnOfferShownToOnePlayerIsGoneOnceAnotherPlayersSaveIsRestored) {
    // What the cloud keeps for the account that the player signs in to, whose gems tell that the restore took place.
    Currencies::SetPremium(300);
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    RunFor(1);
    const std::filesystem::path folder = PlatformSdk::Instance().GetDownloadFolder();
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the download is announced.
    std::ofstream(folder / "backup.gz", std::ios::binary)
        << engine::BytesToString(engine::GzipCompress(engine::AsBytes(CloudBackup::BuildText())));

    // The backup already holds 300 gems. Changing the balance now means that 300 can come back
    // only through the restore.
    Currencies::SetPremium(5);
    Push("sale", "type=gems&num=50&lt=600&rewards=Bush_3:2");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ButtonShows());
    // The first of the starter offer's packs, bought by this player.
    InAppMessageSystem::Instance().PushPack_PaySuccessCB({{"gems", 1}}, "IAM_PushUIPack_1", "1", 1.99f);
    ASSERT_EQ(InAppMessageSystem::Instance().BuySaveIDList().size(), 1U);

    // The simulated host is kept from answering the download, so the test sends the answer itself,
    // pointing at the file written above.
    device.SetFault("downloadSave", host::Fault::NeverAnswer);
    ServerManager::Instance()->LoadGameSaveData();
    device->GetBridge().Send("onDownloadSuccess", "all|" + (folder / "backup.gz").string());
    // The gems alone are not enough to wait for: the home level must also be up again before the
    // HUD can be judged.
    ASSERT_TRUE(RunUntil(
        [] { return Currencies::Premium() == 300 && Game::IsLevelUp() && Level::IsHomeLevel(Game::CurrentLevelID()); },
        30));
    RunFor(2);
    EXPECT_FALSE(InAppMessageSystem::Instance().CurrentPackData);
    EXPECT_FALSE(ButtonShows());
    EXPECT_TRUE(InAppMessageSystem::Instance().BuySaveIDList().empty());
}

} // namespace
