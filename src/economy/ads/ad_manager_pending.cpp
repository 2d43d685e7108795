/*
 * Each body hands one subject to engine::Pending and returns at most a value-initialised result,
 * false or 0, without reading its arguments or keeping anything.
 */
#include "economy/ads/ad_manager.h"

#include "engine/core/pending.h"

bool AdManager::CanShowAD_Normal() const {
    engine::Pending("economy: adverts");
    return {};
}

// The completion passed in is dropped without being run.
void AdManager::PlayAd(ADTag, std::function<void()>, bool, const std::string&, bool) {
    engine::Pending("economy: adverts");
}

int AdManager::TryGetDayWatchTimes(const std::string&) const {
    engine::Pending("economy: adverts");
    return {};
}

// The time argument is left untouched, so callers must not rely on it after the false returned
// here.
bool AdManager::TryGetLastWatchDateTime(const std::string&, engine::DateTime&) const {
    engine::Pending("economy: adverts");
    return {};
}

bool AdManager::JustifyCanWatchADNow_ByServerTime(const std::string&, engine::TimeSpan, engine::DateTime) const {
    engine::Pending("economy: adverts");
    return {};
}

void AdManager::SaveAD_DateTime_ByServerTime(const std::string&, engine::DateTime) {
    engine::Pending("economy: adverts");
}
