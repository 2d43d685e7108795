/*
 * Each body here hands the same subject to engine::Pending and does nothing more: the parameters
 * are unnamed and unread, and no member is set.
 */
#include "data/taps/on_tap_behavior_definition.h"

#include "engine/core/pending.h"

OnTapBehaviorDefinition::OnTapBehaviorDefinition(const ExcelRow&, bool) {
    engine::Pending("data: definitions and loot");
}

// The result is an empty Shared whatever the row holds, so callers must be ready for a definition
// without tap behavior.
Shared<OnTapBehaviorDefinition> OnTapBehaviorDefinition::CreateIfHasBehaviors(const ExcelRow&, bool) {
    engine::Pending("data: definitions and loot");
    return {};
}

void OnTapBehaviorDefinition::ActivateTapBehavior(const Ref<DrawnObject>&) const {
    engine::Pending("data: definitions and loot");
}

void OnTapBehaviorDefinition::TryCollectTapPayment(const Ref<DrawnObject>&) const {
    engine::Pending("data: definitions and loot");
}

void OnTapBehaviorDefinition::PlayTapClip(Vector2) const {
    engine::Pending("data: definitions and loot");
}

void OnTapBehaviorDefinition::TryOfferRecharge(const Ref<DrawnObject>&) const {
    engine::Pending("data: definitions and loot");
}
