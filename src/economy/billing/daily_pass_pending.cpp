/*
 * Answers the daily pass queries with empty values after a call to engine::Pending: no instance,
 * false, or zero days, so a caller of Instance must expect an empty pointer.
 */
#include "economy/billing/daily_pass.h"

#include "engine/core/pending.h"

Shared<DailyPass> DailyPass::Instance() {
    engine::Pending("economy: daily pass");
    return {};
}

bool DailyPass::IsDailyPassEnabled() {
    engine::Pending("economy: daily pass");
    return {};
}

bool DailyPass::HasGemsToCollectToday() {
    engine::Pending("economy: daily pass");
    return {};
}

int DailyPass::DaysLeftToCollect() const {
    engine::Pending("economy: daily pass");
    return {};
}

bool DailyPass::CollectedToday() const {
    engine::Pending("economy: daily pass");
    return {};
}
