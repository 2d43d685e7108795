/*
 * Gives every out-of-line member of the orb the same body: a call to engine::Pending with one
 * shared label, then an empty value where the signature asks for one. No argument is read and no
 * field of the orb is touched, so nothing passes from one method to another. The visibility
 * handlers are not among them, since the header defines those inline and they still set their
 * flag.
 */
#include "data/loot/loot_orb.h"

#include "engine/core/pending.h"

void LootOrb::Describe(Fields&) {
    engine::Pending("data: definitions and loot");
}

// The functions that give a Task are plain functions here, not coroutines, so the braces build the
// Task itself. A body that gains a co_await must also change its return to co_return.
Task<Ref<DrawnObject>> LootOrb::Create(Shared<LootTable>, int) {
    engine::Pending("data: definitions and loot");
    return {};
}

Task<Ref<DrawnObject>> LootOrb::Create(Shared<LootBundle>) {
    engine::Pending("data: definitions and loot");
    return {};
}

Ref<DrawnObject> LootOrb::Create(const std::vector<Shared<SaveData_DrawnObject>>&) {
    engine::Pending("data: definitions and loot");
    return {};
}

Ref<DrawnObject> LootOrb::Create(const std::string&) {
    engine::Pending("data: definitions and loot");
    return {};
}

Ref<DrawnObject> LootOrb::CreateFromInstance(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
    return {};
}

void LootOrb::AddTreasure(const std::string&) {
    engine::Pending("data: definitions and loot");
}

void LootOrb::AddTreasure(const Shared<SaveData_DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void LootOrb::AddTreasures(const std::vector<Shared<SaveData_DrawnObject>>&) {
    engine::Pending("data: definitions and loot");
}

void LootOrb::AddAllTreasures(const Shared<LootBundle>&) {
    engine::Pending("data: definitions and loot");
}

void LootOrb::SetDefaultLootIfNeeded() {
    engine::Pending("data: definitions and loot");
}

void LootOrb::RefreshDynamicSellValue() {
    engine::Pending("data: definitions and loot");
}

Task<> LootOrb::SetTreasureSprite(std::string) {
    engine::Pending("data: definitions and loot");
    return {};
}

Task<> LootOrb::RefreshLootSprite() {
    engine::Pending("data: definitions and loot");
    return {};
}

Task<> LootOrb::RefreshOrbSprite() {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string LootOrb::GetDesiredOrbSpritePrefabNameAndSetTapAudioOverrideIfNeeded() {
    engine::Pending("data: definitions and loot");
    return {};
}

void LootOrb::OnCreated() {
    engine::Pending("data: definitions and loot");
}

void LootOrb::OnStarted() {
    engine::Pending("data: definitions and loot");
}

void LootOrb::Update() {
    engine::Pending("data: definitions and loot");
}

const Shared<LootBundle>& LootOrb::Bundle() const {
    engine::Pending("data: definitions and loot");
    // The method returns a reference, so the empty pointer must outlive the call, and a local
    // would dangle. This one is made on the first call and is shared by all orbs.
    static Shared<LootBundle> neutral{};
    return neutral;
}

void LootOrb::RemoveTreasureSprite() {
    engine::Pending("data: definitions and loot");
}

void LootOrb::HoldStill(const Ref<DrawnObject>&) const {
    engine::Pending("data: definitions and loot");
}

void LootOrb::FitInsideBubble(const Ref<DrawnObject>&) const {
    engine::Pending("data: definitions and loot");
}
