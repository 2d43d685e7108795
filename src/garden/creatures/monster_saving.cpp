/*
 * Turns a creature into a save record and back. Loading applies the plain fields, activates the
 * creature, then either gives it back what it carried or tries to put it back into its house. The
 * house is not in the record but in two GUID maps, one for sleepers and one for relaxers, which
 * have to be filled before this runs.
 */
#include "garden/creatures/monster.h"

#include "game/game.h"
#include "garden/creatures/component_monster_home.h"
#include "services/save/drawn_object_record.h"
#include "services/save/object_part_records.h"

Shared<SaveData_Monster> Monster::GetMonsterSaveDataObject() {
    const auto record = MakeShared<SaveData_Monster>();
    FillMonsterSaveData(*record);
    return record;
}

void Monster::FillMonsterSaveData(SaveData_Monster& record) const {
    record.m_homeLevelID = m_homeLevelID;
    record.m_currentLevelID = m_currentLevelID;
    // Loading goes by this flag and not by the pointer below.
    record.m_exists_carryObject = static_cast<bool>(m_carryObject);
    record.m_carryObject = m_carryObject ? m_carryObject->GetSaveDataObject() : nullptr;
    record.m_workCapacityLeft = m_workCapacityLeft;
    record.m_name = FirstName;
}

void Monster::InitMonsterFromSaveData(const Shared<SaveData_Monster>& data) {
    m_currentLevelID = data->m_currentLevelID;
    m_homeLevelID = data->m_homeLevelID;
    FirstName = data->m_name;
    SetActiveState(true);
    if (data->m_exists_carryObject) {
        GoIntoCarryOfSavedCarryObject(data->m_carryObject);
    } else {
        InitMonsterFromSaveData_TryRestoreSleepingOrRelaxingState();
    }
    // The record holds only what was left, so that becomes the initial amount too: 2 left of 5
    // loads as 2 of 2.
    m_workCapacityLeft = m_workCapacityInitial = data->m_workCapacityLeft;
}

void Monster::GoIntoCarryOfSavedCarryObject(const Shared<SaveData_DrawnObject>& savedCarryObject) {
    if (const Ref<DrawnObject> load = LoadFromSave_Entity(savedCarryObject, false))
        CarryAndDrop(load);
}

void Monster::InitMonsterFromSaveData_TryRestoreSleepingOrRelaxingState() {
    if (!Game::InAHomeArea())
        return;
    const bool asleep = LoadingSleeperToHomeGuidMap.Contains(GUID());
    auto& houses = asleep ? LoadingSleeperToHomeGuidMap : LoadingRelaxerToHomeGuidMap;
    const Ref<DrawnObject> house = TryGetFromGuidMap(houses.Get(GUID(), k_NO_GUID));
    // The entry is used up even if its house can't be found.
    houses.Remove(GUID());
    if (!house || !house->Home())
        return;

    // These fields are set as if the creature had already walked in, which skips the trip and the
    // animation.
    m_actionTarget = house;
    MonsterState = asleep ? MonsterStateID::Sleep : MonsterStateID::Relax;
    BeingSubState_UseObjectState = UseStep::UsingObject;
    house->Home()->EnterHome(this, asleep ? HomeEnterReasonID::Sleep : HomeEnterReasonID::Relax, asleep);
}
