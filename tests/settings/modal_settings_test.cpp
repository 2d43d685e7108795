/*
 * Boots the game, opens the settings panel and clicks its controls by name. What a click does is
 * read back from the notification settings, the calls the device recorded and the desktop's
 * clipboard. Answers the host is to give are set before the panel opens, so that its first state
 * already follows them.
 */
#include "settings/device/u_push_notification.h"
#include "settings/panels/modal_settings.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"
#include "ui/widgets/toggle_switchers.h"

namespace {

class SettingsPanel : public GameTest {
protected:
    void Open() {
        BootToLoaded();
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_Setting"));
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(UISystem::Instance().TryGetUI("UIPanel_Setting")); }));
        RunFor(0.6);
    }
    static Ref<SceneObject> Control(std::string_view name) {
        return UISystem::Instance().TryGetUI("UIPanel_Setting")->Object()->FindDescendant(name);
    }
    static void Click(std::string_view name) { Control(name)->GetComponent<engine::Button>()->Click(); }

    template <typename Answer>
    void HostAnswers(const std::string& method, Answer answer) {
        // The answer already defined is taken away first, so the bridge holds just the one given
        // here.
        device->GetBridge().Undefine(method);
        device->GetBridge().Define(method, [answer] { return answer; });
    }
};

TEST_F(SettingsPanel, SwitchingRemindersOnWithoutPermissionAsksForIt) {
    HostAnswers("isPostNotificationPermissionGranted", false);
    Open();
    EXPECT_TRUE(Control("Notifications")->GetComponent<ToggleButton>()->Off());
    // Counted once the panel is up, so that anything asked while booting or opening is left out
    // and the click must add exactly one.
    const size_t asked = device.CallsOf("requestPostNotificationPermission").size();

    Click("Notifications");
    EXPECT_TRUE(UPushNotification::Instance()->isLocalNotificationsOn());
    EXPECT_EQ(device.CallsOf("requestPostNotificationPermission").size(), asked + 1);
    Click("Notifications");
    EXPECT_FALSE(UPushNotification::Instance()->isLocalNotificationsOn());
}

TEST_F(SettingsPanel, CopiesTheIdOnlyWhenThereIsOne) {
    Open();
    const auto id = Control("PlayerId")->GetComponent<engine::Text>();
    // With an empty text the click must not reach the device at all, not even with an empty
    // string.
    id->SetText("");
    Click("Copy");
    EXPECT_TRUE(device.CallsOf("copyText").empty());

    id->SetText("fern-42");
    Click("Copy");
    EXPECT_EQ(device.desktop->clipboard, "fern-42");
}

TEST_F(SettingsPanel, OtherStoresHaveNoAchievementsOrLeaderboards) {
    HostAnswers("getAppstore", std::string("corner-shop"));
    Open();
    EXPECT_FALSE(Control("Achievements")->IsActive());
    EXPECT_FALSE(Control("Leaderboards")->IsActive());
    EXPECT_TRUE(Control("Share")->IsActive());
}

} // namespace
