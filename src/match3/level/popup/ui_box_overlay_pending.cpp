/*
 * Defines the member functions of ui_box_overlay.cpp with bodies that just call engine::Pending
 * and, where a result is due, return an empty one. A program can link only one of the two files,
 * since both define the same functions.
 */
#include "match3/level/popup/ui_box_overlay.h"

#include "engine/core/pending.h"

namespace match3 {

void UIBoxOverlayInfo::ActiveBoxOverlayClick() const {
    engine::Pending("match3: level flow");
}

void UIBoxOverlayInfo::OnEnabled() {
    engine::Pending("match3: level flow");
}

void UIBoxOverlayInfo::OnDisabled() {
    engine::Pending("match3: level flow");
}

Ref<UIBoxOverlay> UIBoxOverlay::Current() {
    engine::Pending("match3: level flow");
    return {};
}

bool UIBoxOverlay::HasBox() {
    engine::Pending("match3: level flow");
    // A value-initialised bool is false, which callers read as "no box is served".
    return {};
}

void UIBoxOverlay::StaticUpdateView() {
    engine::Pending("match3: level flow");
}

void UIBoxOverlay::UpdateView() {
    engine::Pending("match3: level flow");
}

void UIBoxOverlay::OverlayClickHandler() const {
    engine::Pending("match3: level flow");
}

void UIBoxOverlay::OnCreated() {
    engine::Pending("match3: level flow");
}

Ref<UIBoxOverlayInfo> UIBoxOverlay::FindTopmostBox() const {
    engine::Pending("match3: level flow");
    return {};
}

void UILoadingOverlay::OnCreated() {
    engine::Pending("match3: level flow");
}

} // namespace match3
