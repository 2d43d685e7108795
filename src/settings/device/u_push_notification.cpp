/*
 * Turns three game timers into local notifications on the device. Each sender first checks the
 * stored switch, then passes its own key, its remaining seconds and its texts to one helper, which
 * either schedules the notification or cancels the one under that key. The senders work from the
 * time left at the moment of the call, so they have to be called again when that time changes.
 */
#include "settings/device/u_push_notification.h"

#include "economy/currencies.h"
#include "garden/creatures/component_monster_home.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/storage/save_utils.h"
#include "platform/storage/stored_key.h"
#include "settings/text/script_localization.h"

using Qelm::PlatformSdk, Qelm::SaveData::SaveUtils;

namespace {

const StoredFlag kSwitchKey{"local_notif_toggle"};
constexpr int kTitleConfigId = 23;
// So that the thing has really happened by the time the player looks.
constexpr int kGraceSeconds = 5;

void ScheduleOrCancel(const std::string& key, int secondsLeft, const std::string& title, std::string_view bodyTerm) {
    // Nothing left to wait for also covers negative times, and the cancel keeps an earlier
    // reminder from firing late.
    if (secondsLeft < 1)
        return PlatformSdk::Instance().CancelLocalNotification(key);
    // With 60 seconds left the delay is 65. The sum is made in double because an int near its
    // upper limit would overflow.
    const int delay = engine::TruncateToInt(static_cast<double>(secondsLeft) + kGraceSeconds);
    PlatformSdk::Instance().PushLocalNotification(key, title, ScriptLocalization::Get(bodyTerm), delay, 0, false, "",
                                                  "");
}

} // namespace

UPushNotification* UPushNotification::Instance() {
    static UPushNotification instance;
    return &instance;
}

bool UPushNotification::isLocalNotificationsOn() const {
    // The switch counts as on until a value has been stored.
    return kSwitchKey.Get(true);
}

void UPushNotification::SetIsLocalNotificationsOn(bool on) {
    kSwitchKey.Set(on);
}

void UPushNotification::ToggleLocalNotifications() {
    SetIsLocalNotificationsOn(!isLocalNotificationsOn());
    // Permission is asked for only on the way to on. The switch has been stored by then and does
    // not wait for the answer.
    if (isLocalNotificationsOn() && !isPermissionGranted())
        PlatformSdk::Instance().RequestPostNotificationPermission();
}

bool UPushNotification::isPermissionGranted() const {
    return PlatformSdk::Instance().IsPostNotificationPermissionGranted();
}

void UPushNotification::SendPushEnergyFull() {
    if (!isLocalNotificationsOn())
        return;
    ScheduleOrCancel("energy_full", Currencies::GetEnergyToFullTime(), LOCATE_PUSH_Title_Key(),
                     "Script/Notifications_Energy_Full");
}

void UPushNotification::SendPushBoxHomeTimeOver(int leftTime) {
    if (!isLocalNotificationsOn())
        return;
    ScheduleOrCancel("boxhome_timeover", leftTime,
                     ScriptLocalization::Get("Script/Notifications_Chest_Room_Ready_Title"),
                     "Script/Notifications_Chest_Room_Ready");
}

void UPushNotification::SendPushMonsterWakeUP() {
    if (!isLocalNotificationsOn())
        return;
    // The fraction is dropped, so 0.9 seconds becomes 0 and cancels the reminder.
    ScheduleOrCancel("elves_wakeup", engine::TruncateToInt(GetMaxHomeSleepSecondsLeftForAllOccupants()),
                     ScriptLocalization::Get("Script/Notifications_Dragons_Awake_Title"),
                     "Script/Notifications_Dragons_Awake");
}

std::string UPushNotification::LOCATE_PUSH_Title_Key() const {
    return PlatformSdk::Instance().GetConfig(kTitleConfigId);
}

float UPushNotification::GetMaxHomeSleepSecondsLeftForAllOccupants() {
    // The reminder waits for the last home to wake. Starting from 0 means that no active homes, or
    // none asleep, gives 0 and so a cancel.
    float longest = 0;
    for (const Ref<Component_MonsterHome>& home : Component_MonsterHome::ActiveHomes())
        longest = std::max(longest, home->GetSleepSecondsLeftForAllOccupants());
    return longest;
}
