#pragma once

#include "engine/canvas/ui.h"
#include "fx/components/component_overlay_drawn_object_icon.h"

class UIPanel_ElfStoreHouseSlot;

// The egg in a slot of the storehouse, which can be dragged to another slot.
class Component_ElfStoreSlotDragItem : public Component_Overlay_DrawnObjectIcon, public engine::IDragHandler {
public:
    void Describe(Fields& fields) override;

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    // Glides back to where the drag began.
    void ResetPosition() const;

    Ref<UIPanel_ElfStoreHouseSlot> storeHouseSlot;

private:
    void SetLifted(bool lifted) const;

    Ref<engine::RectTransform> rectTransform;
    Vector3 originPos{0};
};
