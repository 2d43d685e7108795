/*
 * Shows and hides views by writing to a canvas group, without deactivating the object, and lets a
 * panel find its two groups and ask the UI service to close it. Each Describe calls that of its
 * base class first, so the fields of the whole chain are registered.
 */
#include "ui/views/ui_view.h"

#include "engine/canvas/ui.h"
#include "ui/views/ui_layer.h"

using engine::CanvasGroup;

namespace Qelm::UI2 {

void AUIHideable::Describe(Fields& fields) {
    fields.Add("blocksRaycasts", blocksRaycasts);
}

bool AUIHideable::SetViewVisibility(bool state) {
    const Ref<CanvasGroup> group = Object()->GetOrAddComponent<CanvasGroup>();
    group->alpha = state ? 1 : 0;
    group->interactable = group->blocksRaycasts = state && blocksRaycasts;
    // Stores the new state and compares it with the old. A fresh view counts as visible, so a
    // first call with true returns false, although the group has been written.
    return std::exchange(isVisible, state) != state;
}

void AUIView::Describe(Fields& fields) {
    AUIHideable::Describe(fields);
    fields.Add("caching", caching);
}

void UIPanelBase::Describe(Fields& fields) {
    AUIView::Describe(fields);
    fields.Add("_maskGroup", _maskGroup);
    fields.Add("_mainGroup", _mainGroup);
    fields.Add("closeBtn", closeBtn);
    fields.Handler("ClosePanel", this, &UIPanelBase::ClosePanel);
}

void UIPanelBase::OnLoaded() {
    // A group that is already set wins over the child of that name.
    if (const Ref<SceneObject> child = Object()->Find("MaskGroup"); child && !_maskGroup)
        _maskGroup = child->GetComponent<CanvasGroup>();
    if (const Ref<SceneObject> child = Object()->Find("MainGroup"); child && !_mainGroup)
        _mainGroup = child->GetComponent<CanvasGroup>();
}

void UIPanelBase::SetMaskGroupAlpha(bool show) {
    if (_maskGroup)
        _maskGroup->alpha = show ? 1 : 0;
}

void UIPanelBase::SetMainGroupAlpha(bool show) {
    if (_mainGroup)
        _mainGroup->alpha = show ? 1 : 0;
}

void UIPanelBase::ClosePanel() {
    const Ref<AUILayer> layer = GetComponentInParent<AUILayer>();
    // With no layer above it, the panel closes as a popup.
    UIService::Close(layer ? layer->Type() : UILayerType::Popup, data);
}

} // namespace Qelm::UI2
