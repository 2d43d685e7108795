/*
 * Keeps one dark sheet directly beneath the topmost active box of its holder and forwards taps to
 * that box. Boxes report themselves by being enabled or disabled, which leads through
 * StaticUpdateView to UpdateView; that picks the box again, fades the sheet, reorders the siblings
 * and then raises the events. The box picked last is shared state: HasBox and the tap handler read
 * it without searching again.
 */
#include "match3/level/popup/ui_box_overlay.h"

#include "core/wq/modal_overlay.h"
#include "engine/canvas/canvas.h"
#include "match3/level/popup/fades.h"
#include "platform/common/event_manager.h"

namespace match3 {

REGISTER_COMPONENT(UIBoxOverlayInfo);

void UIBoxOverlayInfo::ActiveBoxOverlayClick() const {
    if (boxOverlayClick)
        boxOverlayClick();
}

void UIBoxOverlayInfo::OnEnabled() {
    UIBoxOverlay::StaticUpdateView();
}

void UIBoxOverlayInfo::OnDisabled() {
    UIBoxOverlay::StaticUpdateView();
}

REGISTER_COMPONENT(UIBoxOverlay);

Ref<UIBoxOverlay> UIBoxOverlay::Current() {
    const Ref<UIManager> manager = UIManager::Instance();
    return manager ? manager->GetCacheSceneObject<UIBoxOverlay>() : nullptr;
}

bool UIBoxOverlay::HasBox() {
    const Ref<UIBoxOverlay> overlay = Current();
    return overlay && overlay->lastUIBoxOverlayInfo;
}

// The test of imageFade matters during creation. OnCreated caches the overlay first, and caching
// it puts it into the Box holder, which calls back here before the fade component exists.
void UIBoxOverlay::StaticUpdateView() {
    if (const Ref<UIBoxOverlay> overlay = Current(); overlay && overlay->imageFade)
        overlay->UpdateView();
}

void UIBoxOverlay::OnCreated() {
    // False means that another overlay is cached and this object has been destroyed by the
    // manager, so nothing more may be set up on it.
    if (!UIManager::GetInstance()->AddCacheSceneObject(this))
        return;
    const Ref<ModalOverlay> overlay = Object()->AddComponent<ModalOverlay>();
    overlay->color = {0, 0, 0, 1};
    overlay->clickHandler = Bind(this, &UIBoxOverlay::OverlayClickHandler);
    imageFade = Object()->AddComponent<ImageFade>();
    UpdateView();
}

void UIBoxOverlay::UpdateView() {
    // The old box is kept aside so that the end of the method can tell a mere refresh from a
    // change of box.
    const Ref<UIBoxOverlayInfo> previous = std::exchange(lastUIBoxOverlayInfo, FindTopmostBox());
    if (lastUIBoxOverlayInfo) {
        imageFade->alpValue = lastUIBoxOverlayInfo->alphaValue;
        imageFade->StopActionAnim();
        imageFade->FadeInAnim({}, false);
        // The overlay goes last first and the box after it, which leaves the sheet directly below
        // its box. With children A, overlay, B and A chosen, the order becomes A, B, overlay and
        // then B, overlay, A.
        Object()->SetAsLastSibling();
        lastUIBoxOverlayInfo->Object()->SetAsLastSibling();
        Object()->SetActive(true);
    } else if (!imageFade->FadeOutAnim(Bind(this, &UIBoxOverlay::FadeOutAnim))) {
        // A false result from the fade means that the sheet is deactivated right here instead of
        // through the callback.
        FadeOutAnim();
    }

    EventManager::ExecuteEvent(UIBoxOverlayInfoUpdateEvent);
    if (lastUIBoxOverlayInfo != previous)
        EventManager::ExecuteEvent(UIBoxOverlayInfoChangedEvent);
}

Ref<UIBoxOverlayInfo> UIBoxOverlay::FindTopmostBox() const {
    const Ref<SceneObject> holder = Object()->Parent();
    // Walks from the last sibling, the frontmost, to the first. Without a parent the index starts
    // at -1, so the loop is skipped and the result is null. Direct children alone are looked at,
    // so a marker deeper inside a box isn't found.
    for (int index = holder ? holder->ChildCount() - 1 : -1; index >= 0; --index) {
        const Ref<UIBoxOverlayInfo> info = holder->Child(index)->GetComponent<UIBoxOverlayInfo>();
        if (info && info->IsEnabled() && info->Object()->IsActive())
            return info;
    }
    return nullptr;
}

void UIBoxOverlay::OverlayClickHandler() const {
    if (lastUIBoxOverlayInfo)
        lastUIBoxOverlayInfo->ActiveBoxOverlayClick();
}

REGISTER_COMPONENT(UILoadingOverlay);

void UILoadingOverlay::OnCreated() {
    Object()->AddComponent<ModalOverlay>();
    const Ref<engine::Canvas> canvas = Object()->GetOrAddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer("UILoading");
}

} // namespace match3
