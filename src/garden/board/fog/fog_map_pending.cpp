/*
 * Gives the FogMap members defined here one body: a call to engine::Pending with the label
 * "garden: board", then a value-initialized result where one is due. No body reads its parameters
 * or the map's fields, so nothing is carried from one call to the next. Members such as Set and
 * GetFogGoalId are defined in fog_map.cpp too, and a program may hold only one definition of each,
 * so the two files cannot be linked together.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/fog/fog_map.h"

#include "engine/core/pending.h"

FogMap::FogMap(const Ref<Board>&) {
    engine::Pending("garden: board");
}

void FogMap::FinishInitialization(const TiledReplacements&) {
    engine::Pending("garden: board");
}

void FogMap::SetVisibilityOfFogUI() {
    engine::Pending("garden: board");
}

void FogMap::Set(int, int, FogGroupID) {
    engine::Pending("garden: board");
}

int FogMap::CountLiftedGroups() const {
    engine::Pending("garden: board");
    return {};
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea() const {
    engine::Pending("garden: board");
    return {};
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea2() const {
    engine::Pending("garden: board");
    return {};
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea3() const {
    engine::Pending("garden: board");
    return {};
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea4() const {
    engine::Pending("garden: board");
    return {};
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea5() const {
    engine::Pending("garden: board");
    return {};
}

GameActionTypeID FogMap::GetFogGoalId(FogGroupID) const {
    engine::Pending("garden: board");
    // Empty braces give an enum the value 0, whichever name has that number.
    return {};
}

std::string FogMap::GetFogPrefabName(GameActionTypeID) {
    engine::Pending("garden: board");
    // An empty name, whatever goal type is passed.
    return {};
}

Shared<SaveData_FogMap> FogMap::GetSaveDataObject() const {
    engine::Pending("garden: board");
    return {};
}

FogGroupID FogMap::GroupInMap(Vector2Int) const {
    engine::Pending("garden: board");
    // Here the value 0 is FogGroupID::NONE, the first name in the enum.
    return {};
}

void FogMap::VerifyLoadedFogMapData_RemoveOutdatedFog() {
    engine::Pending("garden: board");
}

void FogMap::VerifyLoadedFogMapData_AddNewFog() {
    engine::Pending("garden: board");
}

void FogMap::CreateFogObjectAtIndex(Vector2Int, bool, const TiledReplacements&) {
    engine::Pending("garden: board");
}

void FogMap::AddToFogAreas(const Ref<DrawnObject>&, FogGroupID) {
    engine::Pending("garden: board");
}

Ref<Component_FogArea> FogMap::FirstAreaWithGoal(GameActionTypeID) const {
    engine::Pending("garden: board");
    return {};
}

int FogMap::GetShowMaxPower() const {
    engine::Pending("garden: board");
    // Zero, the value-initialized int.
    return {};
}
