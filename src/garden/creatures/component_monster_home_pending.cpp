/*
 * These house methods only report themselves as pending under one shared label. They read and
 * change no sleepers, relaxers or times, and those with a result give back an empty or zero value
 * that says nothing about the house.
 */
#include "garden/creatures/component_monster_home.h"

#include "engine/core/pending.h"

void Component_MonsterHome::Application_UnSuspended() {
    engine::Pending("garden: creatures");
}

Shared<SaveData_MonsterHome> Component_MonsterHome::GetSaveDataObject() const {
    engine::Pending("garden: creatures");
    return {};
}

void Component_MonsterHome::InitFromSaveData(const Shared<SaveData_MonsterHome>&) {
    engine::Pending("garden: creatures");
}

float Component_MonsterHome::GetSleepSecondsLeftForAllOccupants() const {
    engine::Pending("garden: creatures");
    return {};
}

void Component_MonsterHome::Tapped() {
    engine::Pending("garden: creatures");
}

void Component_MonsterHome::EjectAllMonstersWithoutRest() {
    engine::Pending("garden: creatures");
}
