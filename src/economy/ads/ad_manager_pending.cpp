#include "economy/ads/ad_manager.h"

#include "engine/core/pending.h"

bool AdManager::CanShowAD_Normal() const {
    engine::Pending("economy: adverts");
    return {};
}

void AdManager::PlayAd(ADTag, std::function<void()>, bool, const std::string&, bool) {
    engine::Pending("economy: adverts");
}

int AdManager::TryGetDayWatchTimes(const std::string&) const {
    engine::Pending("economy: adverts");
    return {};
}
