/*
 * Fits a board object's copy into a UI slot and lets some creatures hover there.
 * FitDrawnObjectIntoBound stores the copy and its options, then Fit measures, scales, shifts and
 * starts the hover, in that order, since each step builds on the one before. VerifyState and
 * DestoryIconAndReset both empty m_drawnObject as they destroy the copy.
 */
#include "fx/components/component_overlay_drawn_object_icon.h"

#include "core/globals/globals.h"
#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "engine/canvas/text.h"
#include "engine/tween/tweens.h"
#include "garden/objects/drawn_object.h"
#include "garden/objects/object_anim.h"
#include "ui/framework/ui_global.h"

using engine::Lerp, engine::RectTransform;
using IconHolder = Component_Overlay_DrawnObjectIcon;

namespace {

float AspectFactor(Vector2 size) {
    if (size.x <= 0 || size.y <= 0)
        return 1;
    return size.x < size.y ? Lerp(1.2f, 1.0f, size.x / size.y) : Lerp(1.0f, 1.2f, size.y / size.x);
}

} // namespace

REGISTER_COMPONENT(Component_Overlay_DrawnObjectIcon);

void IconHolder::Describe(Fields& fields) {
    fields.Add("IsAdjustScaleByChainSize", IsAdjustScaleByChainSize);
    fields.Add("disableElfFlyTween", disableElfFlyTween);
    fields.Add("elfFlyTweenOffsetY", elfFlyTweenOffsetY);
    fields.Add("elfFlyTweenDuration", elfFlyTweenDuration);
    fields.Add("disableBaseTween", disableBaseTween);
}

std::string IconHolder::PrefabNameOfDrawnObject() const {
    return m_drawnObject ? m_drawnObject->Definition->PrefabName : "";
}

bool IconHolder::VerifyState() {
    // The member is emptied before the copy is destroyed, so anything that the destruction
    // triggers finds an empty slot.
    if (m_drawnObject && m_drawnObject->State() != MatchStateID::Icon)
        std::exchange(m_drawnObject, nullptr)->DestroyDrawnObject();
    return HasDrawnObject();
}

void IconHolder::FitDrawnObjectIntoBound(const Ref<DrawnObject>& copy, bool alignToBottom, const Images& images,
                                         const Rigs& rigs) {
    m_drawnObject = copy;
    m_alignToBottom = alignToBottom;
    m_hasRig = !rigs.empty();
    Fit(images, rigs);
}

void IconHolder::Fit(const Images& images, const Rigs& rigs) {
    if (IsDestroyed() || !VerifyState())
        return;
    // A hover still running moves the same anchor and would fight the new placement.
    tweener.Kill();
    m_drawnObjectBounds = Globals::GetUITotalBounds(Object(), images, rigs);
    ShiftPosition(ScaleToFitInTargetBounds());
    PlayElfFlyTween();
}

float IconHolder::ScaleToFitInTargetBounds() const {
    const Ref<RectTransform> slot = GetComponent<RectTransform>();
    if (!slot)
        return 1;
    const Vector2 size = m_drawnObjectBounds.size;
    // The smaller ratio lets the whole picture fit: a slot of 100 by 100 and a picture of 2 by 4
    // give min(50, 25) = 25, before icon_scale.
    float scale = std::min(slot->Width() / size.x, slot->Height() / size.y) * icon_scale;
    if (IsAdjustScaleByChainSize)
        scale *= ChainFactor() * AspectFactor(size);
    // Bounds without any size divide by zero, and the result must not reach the transform.
    if (!std::isfinite(scale))
        scale = 1;
    m_drawnObject->Icon_SuperRootForAnchor->SetLocalScale({scale, scale, 1});
    return scale;
}

// Position 5 in a chain of 10 gives 0.85; an object without a chain keeps 1.
float IconHolder::ChainFactor() const {
    const MatchObjectDefinition& definition = *m_drawnObject->Definition;
    if (!definition.HasChain || !definition.ChainObj)
        return 1;
    return Lerp(0.7f, 1.0f,
                static_cast<float>(definition.ChainPosition) / static_cast<float>(definition.ChainObj->ChainSize));
}

void IconHolder::ShiftPosition(float scale) const {
    Vector2 position = -Vector2(m_drawnObjectBounds.center) * scale;
    if (m_alignToBottom) {
        const Ref<RectTransform> slot = GetComponent<RectTransform>();
        if (!slot)
            return;
        // In a slot 100 high, a picture 60 high after scaling goes down by 50 - 30 = 20, from
        // centered to resting on the lower edge.
        position.y -= slot->Height() / 2 - m_drawnObjectBounds.Extents().y * scale;
    }
    m_drawnObject->Icon_SuperRootForAnchor->SetLocalPosition({position, 0});
}

void IconHolder::PlayElfFlyTween() {
    if (disableElfFlyTween || m_hasRig || !(m_drawnObject->IsABeing() || m_drawnObject->IsAMonster()))
        return;
    // The move is relative, so it has to start after ShiftPosition has set the height that it
    // swings from.
    tweener = engine::Tweens::LocalMove(m_drawnObject->Icon_SuperRootForAnchor, {0, elfFlyTweenOffsetY, 0},
                                        elfFlyTweenDuration, engine::Axes::Y)
                  .SetRelative()
                  .SetEase(engine::Ease::InOutQuad)
                  .SetLoops(engine::Tween::kForever, engine::LoopMode::PingPong);
}

void IconHolder::DestoryIconAndReset() {
    if (const Ref<DrawnObject> copy = std::exchange(m_drawnObject, nullptr))
        copy->DestroyDrawnObject_UI_Icon();
    // A scale set for one icon does not carry over to the next.
    icon_scale = 1;
}

void IconHolder::FillInfiniteText(int seconds) const {
    // An empty slot has an empty name and stops here too, so m_drawnObject is not null below.
    if (!PrefabNameOfDrawnObject().starts_with("Match3Icon_Infinite"))
        return;
    if (const auto label = m_drawnObject->Root()->GetComponentInChildren<engine::Text>(true))
        label->SetText(UIGlobal::GetTimespanString_OneUnit(engine::TimeSpan::FromSeconds(seconds)));
}

void IconHolder::Punch() const {
    if (m_drawnObject)
        ObjectAnim::PlayNewUIIconObjectAppear(m_drawnObject->Icon_SuperRootForAnchor);
}
