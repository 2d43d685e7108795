/*
 * Gives each method of the key, keyhole and indicator classes that the header leaves open a body
 * that passes one and the same label to engine::Pending. The parameters go unnamed because no body
 * reads them, and no body touches a field, so the calls share no state and need no order.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/fog/cloud_dungeon.h"

#include "engine/core/pending.h"

void Component_KeyIndicator::Describe(Fields&) {
    engine::Pending("garden: board");
}

void Component_KeyIndicator::ShowInfoPopup() {
    engine::Pending("garden: board");
}

void Component_KeyIndicator::ShowAlive(bool) {
    engine::Pending("garden: board");
}

void Component_KeyIndicator::ShowPending(bool) {
    engine::Pending("garden: board");
}

void Component_KeyObject::OnAwake() {
    engine::Pending("garden: board");
}

void Component_KeyObject::SetupSilhouetteVisuals() {
    engine::Pending("garden: board");
}

void Component_KeyObject::PayUnlockKeyObject(bool) const {
    engine::Pending("garden: board");
}

void Component_KeyObject::OnDestroyed() {
    engine::Pending("garden: board");
}

void Component_KeyObject::Tell(void (Component_KeyIndicator::*)()) const {
    engine::Pending("garden: board");
}

bool CloudDungeon::FitsKeyhole(const Ref<DrawnObject>&, const Ref<const Cell>&) {
    engine::Pending("garden: board");
    // Value-initialised, so the answer is false: no object fits a keyhole. The two finders below
    // give an empty Ref in the same way, which callers must test before use.
    return {};
}

Ref<Cell> CloudDungeon::FindKeyholeCellForFogId(FogGroupID) {
    engine::Pending("garden: board");
    return {};
}

void CloudDungeon::MakeCellKeyhole(const MetaCell&, FogGroupID, Shared<MatchObjectDefinition>) {
    engine::Pending("garden: board");
}

Ref<Component_KeyObject> CloudDungeon::CreateSilhoutte(const std::string&, const MetaCell&) {
    engine::Pending("garden: board");
    return {};
}

bool CloudDungeon::IsThereAnyCellWithFogAndDead() {
    engine::Pending("garden: board");
    return {};
}
