/*
 * Defines the out-of-line members of both components as placeholders that report themselves to
 * engine::Pending and do no fading or closing. ui_transition.cpp defines the same members, so a
 * program can link just one of the two. Neither component is registered here.
 */
#include "ui/widgets/ui_transition.h"

#include "engine/core/pending.h"

void Component_NGUI_UITransition::Describe(Fields&) {
    engine::Pending("ui: framework");
}

void Component_NGUI_UITransition::Show(bool) {
    engine::Pending("ui: framework");
}

// Hide, HideWithParams and HideImmediate are inline in the header and end up here as well.
void Component_NGUI_UITransition::HideWithParamsEx(bool, bool) {
    engine::Pending("ui: framework");
}

void Component_NGUI_UITransition::ForceEnd() {
    engine::Pending("ui: framework");
}

void Component_NGUI_UITransition::Init() {
    engine::Pending("ui: framework");
}

bool Component_NGUI_UITransition::IsShowing() const {
    engine::Pending("ui: framework");
    return {};
}

void Component_NGUI_UITransition::Update() {
    engine::Pending("ui: framework");
}

bool Component_NGUI_UITransition::EnsureInit() {
    engine::Pending("ui: framework");
    // The empty braces give false, which to a caller means that the container could not be set up.
    return {};
}

void Component_NGUI_UITransition::Enter(UIStateTransitionID, Timer&, float) {
    engine::Pending("ui: framework");
}

void Component_NGUI_UITransition::FinishHiding() {
    engine::Pending("ui: framework");
}

void Component_NGUI_CloseWithExternalTap::Describe(Fields&) {
    engine::Pending("ui: framework");
}

void Component_NGUI_CloseWithExternalTap::Hide() {
    engine::Pending("ui: framework");
}

void Component_NGUI_CloseWithExternalTap::OnEnabled() {
    engine::Pending("ui: framework");
}

void Component_NGUI_CloseWithExternalTap::Update() {
    engine::Pending("ui: framework");
}

bool Component_NGUI_CloseWithExternalTap::WasPressedOutside() const {
    engine::Pending("ui: framework");
    return {};
}
