#include "garden/extras/component_elf_store_slot_drag_item.h"

#include "engine/canvas/canvas.h"
#include "engine/tween/tweens.h"
#include "settings/audio/audio_manager.h"

using engine::PointerEvent, engine::Tweens;
using DragItem = Component_ElfStoreSlotDragItem;

REGISTER_COMPONENT(Component_ElfStoreSlotDragItem);

void DragItem::Describe(Fields& fields) {
    Component_Overlay_DrawnObjectIcon::Describe(fields);
    fields.Add("rectTransform", rectTransform);
}

void DragItem::OnBeginDrag(PointerEvent&) {
    // A glide back that is still under way would give a false origin.
    Tweens::KillOn(Object(), true);
    originPos = Object()->LocalPosition();
    SetLifted(true);
}

void DragItem::OnDrag(PointerEvent& event) {
    Object()->SetPosition(rectTransform->ScreenToWorld(event.position));
}

void DragItem::OnEndDrag(PointerEvent& event) {
    SetLifted(false);
    if (!event.hit || !event.hit->GetComponentInParent<engine::IDropHandler>())
        ResetPosition();
}

void DragItem::ResetPosition() const {
    Tweens::LocalMove(Object(), originPos, 0.25f).SetEase(engine::Ease::OutBack);
}

// A lifted egg is drawn over the other slots, and lets the pointer through to them.
void DragItem::SetLifted(bool lifted) const {
    GetComponent<engine::CanvasGroup>()->blocksRaycasts = !lifted;
    GetComponent<engine::Canvas>()->SetOverrideSorting(lifted);
    AudioManager::Instance()->PLayButtonClicked();
}
