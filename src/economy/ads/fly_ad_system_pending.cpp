/*
 * Gives four FlyADSystem methods bodies that report to engine::Pending under one label and leave
 * the members unchanged.
 */
#include "economy/ads/fly_ad_system.h"

#include "engine/core/pending.h"

bool FlyADSystem::CanShowFlyADNow(int) {
    engine::Pending("economy: adverts");
    // The empty value is false: no bubble.
    return {};
}

void FlyADSystem::RefreshGardenData() {
    engine::Pending("economy: adverts");
}

void FlyADSystem::RefreshEventData() {
    engine::Pending("economy: adverts");
}

void FlyADSystem::RefreshNormalLevelData() {
    engine::Pending("economy: adverts");
}
