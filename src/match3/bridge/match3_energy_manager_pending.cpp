/*
 * Gives the lives methods bodies that hand one fixed text to engine::Pending and touch no count,
 * timer or stored key. Init and others are also defined in match3_energy_manager.cpp, so one
 * program can link only one of the two.
 */
#include "match3/bridge/match3_energy_manager.h"

#include "engine/core/pending.h"

void Match3EnergyManager::Init() {
    engine::Pending("match3: lives, boosters and rewards");
}

void Match3EnergyManager::ReloadAction() {
    engine::Pending("match3: lives, boosters and rewards");
}

void Match3EnergyManager::RewardMatch3Energy(int) {
    engine::Pending("match3: lives, boosters and rewards");
}

void Match3EnergyManager::AddInfiniteTime(int) {
    engine::Pending("match3: lives, boosters and rewards");
}

void Match3EnergyManager::AddEnergy(int, bool) {
    engine::Pending("match3: lives, boosters and rewards");
}

int Match3EnergyManager::EnergyCount() const {
    engine::Pending("match3: lives, boosters and rewards");
    // Reached only if Pending returns; the empty braces give a count of 0, which a caller reads as
    // no lives.
    return {};
}

bool Match3EnergyManager::InInfiniteEnergy() const {
    engine::Pending("match3: lives, boosters and rewards");
    return {};
}

bool Match3EnergyManager::InCountDown() const {
    engine::Pending("match3: lives, boosters and rewards");
    return {};
}

bool Match3EnergyManager::IsCanEnterMatch3() const {
    engine::Pending("match3: lives, boosters and rewards");
    return {};
}

void Match3EnergyManager::LoseEnergy() {
    engine::Pending("match3: lives, boosters and rewards");
}

engine::DateTimeOffset Match3EnergyManager::InfiniteEnergy_EndTime() const {
    engine::Pending("match3: lives, boosters and rewards");
    // The default instant, which the class treats as unset, so no window appears to be open.
    return {};
}

int Match3EnergyManager::MaxEnergyCount() const {
    engine::Pending("match3: lives, boosters and rewards");
    return {};
}
