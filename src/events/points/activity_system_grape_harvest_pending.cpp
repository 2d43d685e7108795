/*
 * Defines three of the grape harvest's methods, each of which only calls engine::Pending with the
 * same label.
 */
#include "events/points/activity_system_grape_harvest.h"

#include "engine/core/pending.h"

void ActivitySystem_GrapeHarvest::RecordMatch3ContinueWin() {
    engine::Pending("events: harvest");
}

void ActivitySystem_GrapeHarvest::ResetMatch3ContinueWin() {
    engine::Pending("events: harvest");
}

void ActivitySystem_GrapeHarvest::AutoClaimReward() {
    engine::Pending("events: harvest");
}
