/*
 * Covers two ways the game reaches the player through the device: vibration and local
 * notifications. VibrateTest records the haptics the engine plays, while NotificationTest swaps in
 * an SDK that writes down its calls. Both turn the player's switch on and off partway to see what
 * is let through and what is held back.
 */
#include "game/game.h"
#include "platform/bridge/platform_sdk.h"
#include "settings/device/u_push_notification.h"
#include "settings/device/vibrate_system.h"
#include "support/engine_test.h"
#include "support/world_aside.h"

using enum HapticType;
using testing::ElementsAre, testing::IsEmpty;

namespace {

class VibrateTest : public EngineTest {
protected:
    VibrateTest() {
        // The switch is static and may have been left off by an earlier test.
        Game::ShakeOn = true;
        // Such as the flight of a reward's icons to the HUD of a game left up, whose arrival is felt.
        PlayOutWhatIsUnderWay();
        engine::Haptics::Played().Subscribe(this, [this](HapticType type) { m_felt.push_back(type); });
    }

    std::vector<HapticType> Felt() { return std::exchange(m_felt, {}); }

private:
    std::vector<HapticType> m_felt;
};

TEST_F(VibrateTest, AFiveMergeHoldsOffThreeMergesEvenWhileSwitchedOff) {
    Game::ShakeOn = false;
    // Nothing is felt, yet the hold-off starts. A three merge 0.2 seconds later is swallowed, and
    // one after 0.4 seconds is felt.
    VibrateSystem::PlayMerge5();
    Game::ShakeOn = true;
    RunFor(0.2);
    VibrateSystem::PlayMerge3();
    EXPECT_THAT(Felt(), IsEmpty());

    RunFor(0.2);
    VibrateSystem::PlayMerge3();
    // The hold-off works one way: a five merge right after a three merge is still felt.
    VibrateSystem::PlayMerge5();
    EXPECT_THAT(Felt(), ElementsAre(Selection, Selection));
}

TEST_F(VibrateTest, PatternsRunInGameTimeAndObeyTheSwitchMidway) {
    VibrateSystem::MatchCombo(2);
    RunFor(0.2);
    EXPECT_THAT(Felt(), ElementsAre(LightImpact, LightImpact, MediumImpact));

    // With game time standing still the first impact comes at once, and the rest of the pattern
    // waits.
    Time::SetScale(0);
    VibrateSystem::MergeBig();
    RunFor(1);
    EXPECT_THAT(Felt(), ElementsAre(HeavyImpact));
    Time::SetScale(1);
    Tick(8);
    // The next impact has been played by now; what might follow must respect the switch.
    Game::ShakeOn = false;
    RunFor(1);
    EXPECT_THAT(Felt(), ElementsAre(MediumImpact));
}

struct RecordingSdk : Qelm::PlatformSdkBase {
    void PushLocalNotification(Text key, Text title, Text, int pushTime, int, bool, Text, Text) override {
        calls.push_back(fmt::format("{} in {}: {}", key, pushTime, title));
    }
    void CancelLocalNotification(Text key) override { calls.push_back(fmt::format("cancel {}", key)); }
    bool IsPostNotificationPermissionGranted() override { return false; }
    void RequestPostNotificationPermission() override { calls.push_back("permission"); }

    // Static, as the SDK object itself is given away to PlatformSdk.
    static inline std::vector<std::string> calls;
};

// The houses of a game that an earlier test in this process left up sleep meanwhile, where the wake-up of their elves
// was scheduled among the test's notices.
class NotificationTest : public EngineTest {
    const WorldAside m_aside;
};

TEST_F(NotificationTest, SchedulesCancelsAndKeepsQuietWhileSwitchedOff) {
    Qelm::PlatformSdk::SetInstance(std::make_unique<RecordingSdk>());
    UPushNotification* notifications = UPushNotification::Instance();
    // The notice is set five seconds after the time left, 605 for 600. With no time left, the one
    // pending is cancelled instead.
    notifications->SendPushBoxHomeTimeOver(600);
    notifications->SendPushBoxHomeTimeOver(0);
    notifications->SendPushMonsterWakeUP();

    notifications->ToggleLocalNotifications();
    notifications->SendPushBoxHomeTimeOver(600);
    notifications->SendPushEnergyFull();
    notifications->SendPushMonsterWakeUP();
    // Switching on again asks for the permission, which the fake reports as not granted. The three
    // sends before it leave no call at all.
    notifications->ToggleLocalNotifications();

    EXPECT_THAT(RecordingSdk::calls, ElementsAre("boxhome_timeover in 605: Your chest is unlocked!",
                                                 "cancel boxhome_timeover", "cancel elves_wakeup", "permission"));
}

} // namespace
