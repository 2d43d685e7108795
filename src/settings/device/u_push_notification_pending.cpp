/*
 * Defines the methods of `UPushNotification` so that each one only reports a pending feature and,
 * where it has a result, returns an empty value: false, 0 or an empty string. Nothing is stored or
 * scheduled. These are the same members that `u_push_notification.cpp` defines, so a program can
 * link one of the two files but not both.
 */
#include "settings/device/u_push_notification.h"

#include "engine/core/pending.h"

UPushNotification* UPushNotification::Instance() {
    engine::Pending("settings: sound and device");
    // For a pointer the empty value is null, whereas the other definition returns its static
    // object.
    return {};
}

bool UPushNotification::isLocalNotificationsOn() const {
    engine::Pending("settings: sound and device");
    return {};
}

void UPushNotification::SetIsLocalNotificationsOn(bool) {
    engine::Pending("settings: sound and device");
}

void UPushNotification::ToggleLocalNotifications() {
    engine::Pending("settings: sound and device");
}

bool UPushNotification::isPermissionGranted() const {
    engine::Pending("settings: sound and device");
    return {};
}

void UPushNotification::SendPushEnergyFull() {
    engine::Pending("settings: sound and device");
}

void UPushNotification::SendPushBoxHomeTimeOver(int) {
    engine::Pending("settings: sound and device");
}

void UPushNotification::SendPushMonsterWakeUP() {
    engine::Pending("settings: sound and device");
}

std::string UPushNotification::LOCATE_PUSH_Title_Key() const {
    engine::Pending("settings: sound and device");
    return {};
}

float UPushNotification::GetMaxHomeSleepSecondsLeftForAllOccupants() {
    engine::Pending("settings: sound and device");
    return {};
}
