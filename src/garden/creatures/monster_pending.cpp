/*
 * Gives a group of Monster methods bodies that pass one shared tag to engine::Pending and do
 * nothing else with the creature or their arguments. Those that return a value then hand back a
 * value-initialised one, which a caller can't tell from a real answer of zero or "no".
 */
#include "garden/creatures/monster.h"

#include "engine/core/pending.h"

int Monster::TryGetCampTotalStars() {
    engine::Pending("garden: creatures");
    // Empty braces make this 0 for an int, and false in the bool methods below.
    return {};
}

void Monster::Monster_SceneChangeCleanup() {
    engine::Pending("garden: creatures");
}

void Monster::LevelLoadComplete() {
    engine::Pending("garden: creatures");
}

void Monster::SetBestDragons(std::string&, std::string&, std::string&) {
    engine::Pending("garden: creatures");
}

void Monster::TrySendAttackerToTarget(const Ref<DrawnObject>&) {
    engine::Pending("garden: creatures");
}

void Monster::TrySendDragonToInteractWithTarget_FromDoubleTap(const Ref<DrawnObject>&) {
    engine::Pending("garden: creatures");
}

bool Monster::SetToIdleIfInterruptible(bool) {
    engine::Pending("garden: creatures");
    return {};
}

bool Monster::IsActive() const {
    engine::Pending("garden: creatures");
    return {};
}

bool Monster::Summoned() const {
    engine::Pending("garden: creatures");
    return {};
}

Shared<SaveData_Monster> Monster::GetMonsterSaveDataObject() {
    engine::Pending("garden: creatures");
    // An empty Shared, so a caller has to test it before reading through it.
    return {};
}

void Monster::InitMonsterFromSaveData(const Shared<SaveData_Monster>&) {
    engine::Pending("garden: creatures");
}

void Monster::InitiatePlayerDirectedAttackOn(const Ref<DrawnObject>&) {
    engine::Pending("garden: creatures");
}

bool Monster::AllMonstersAlseep() {
    engine::Pending("garden: creatures");
    return {};
}
