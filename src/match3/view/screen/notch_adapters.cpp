/*
 * Shifts or re-anchors canvas rectangles on a screen with a notch, and leaves them alone while
 * isIphoneX is false. Two adapters read the flag once, on creation, so it must be set before them;
 * the bounds adapter looks again in Update.
 */
#include "match3/view/screen/notch_adapters.h"

#include "engine/canvas/rect_transform.h"
#include "engine/render/screen.h"

namespace match3 {
namespace {

// Empty on a screen without a notch.
Ref<engine::RectTransform> RectToAdapt(const Component& adapter) {
    return IphoneXAdapterManager::isIphoneX ? adapter.GetComponent<engine::RectTransform>() : nullptr;
}

} // namespace

REGISTER_COMPONENT(IphoneXAdapterManager);
REGISTER_COMPONENT(IphoneXAdapter);
REGISTER_COMPONENT(IphoneXAdapterAnchorPosition);
REGISTER_COMPONENT(IphoneXAdapterBounds);

void IphoneXAdapterManager::OnCreated() {
    Object()->KeepAcrossScenes();
    SCREEN_WIDTH = engine::Screen::Width();
    SCREEN_HEIGHT = engine::Screen::Height();
}

// Only records the anchors and moves nothing; without a notch both stay 0.
void IphoneXAdapter::OnCreated() {
    if (const auto rect = RectToAdapt(*this)) {
        anchorMin = rect->AnchorMin();
        anchorMax = rect->AnchorMax();
    }
}

void IphoneXAdapterAnchorPosition::Describe(Fields& fields) {
    fields.Add("offsetX", offsetX);
    fields.Add("offsetY", offsetY);
}

void IphoneXAdapterAnchorPosition::OnCreated() {
    if (const auto rect = RectToAdapt(*this))
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(offsetX, offsetY));
}

// The area is stored only after it was applied, so this retries each frame until the flag is set
// and a rectangle is found.
void IphoneXAdapterBounds::Update() {
    if (GetSafeArea() != m_lastSafeArea)
        ApplySafeArea(GetSafeArea());
}

void IphoneXAdapterBounds::ApplySafeArea(const Rect& area) {
    const auto panel = RectToAdapt(*this);
    if (!panel)
        return;
    const Vector2 screen(IphoneXAdapterManager::SCREEN_WIDTH, IphoneXAdapterManager::SCREEN_HEIGHT);
    // Anchors are fractions of the screen: on 2436 by 1125 the lower corner (132, 63) becomes
    // about (0.054, 0.056).
    panel->SetAnchors(area.Min() / screen, area.Max() / screen);
    m_lastSafeArea = area;
}

} // namespace match3
