#include "economy/ads/fly_ad_system.h"

#include "engine/core/pending.h"

bool FlyADSystem::CanShowFlyADNow(int) {
    engine::Pending("economy: adverts");
    return {};
}
