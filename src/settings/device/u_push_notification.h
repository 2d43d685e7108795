#pragma once

#include <string>

// Schedules the game's three reminders on the device. Each replaces the earlier one of its kind, and is cancelled
// when there is no time left to wait.
class UPushNotification {
public:
    static UPushNotification* Instance();

    // Switching off stops the scheduling; it leaves what is already scheduled.
    bool isLocalNotificationsOn() const;
    void SetIsLocalNotificationsOn(bool on);
    void ToggleLocalNotifications();
    bool isPermissionGranted() const;

    void SendPushEnergyFull();
    void SendPushBoxHomeTimeOver(int leftTime);
    void SendPushMonsterWakeUP();

    std::string LOCATE_PUSH_Title_Key() const;
    static float GetMaxHomeSleepSecondsLeftForAllOccupants();
};
