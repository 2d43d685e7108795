/*
 * Hands each call to engine::Pending and leaves the HUD alone; the visibility check has false as
 * its result.
 */
#include "ui/widgets/dragon_book_pip.h"

#include "engine/core/pending.h"

bool DragonBookPip::ShouldDragonBookButtonBeVisible() {
    engine::Pending("ui: framework");
    return {};
}

void DragonBookPip::TryUpdateDragonBookPIP(const Ref<DrawnObject>&) {
    engine::Pending("ui: framework");
}

void DragonBookPip::ForceUpdatePIPCount() {
    engine::Pending("ui: framework");
}
