/*
 * Moves, scales and shakes parts of a panel to draw the eye. The arrow uses an endless tween, the
 * gift icon a routine that computes its pose frame by frame, and the tips panel a routine that
 * launches one tween per part. The arrow and the gift icon record their resting pose on creation
 * and return to it when stopped. CustomTween is no component: it counts requests per object and
 * shakes once enough have come in.
 */
#include "fx/ui/attention_effects.h"

#include "engine/canvas/rect_transform.h"
#include "engine/tween/tweens.h"

using engine::RectTransform, engine::Tweens;

REGISTER_COMPONENT(Component_UIArrowFloat);
REGISTER_COMPONENT(Component_GiftIconEffect);
REGISTER_COMPONENT(TipsPanelAnim);

void Component_UIArrowFloat::Describe(Fields& fields) {
    fields.Add("moveDistance", moveDistance);
    fields.Add("duration", duration);
    fields.Add("ease", ease);
}

void Component_UIArrowFloat::OnCreated() {
    m_rect = RectTransform::Of(Object());
    m_originPos = m_rect->AnchoredPosition();
}

void Component_UIArrowFloat::Play() {
    // Going back to rest first keeps a repeated Play from swinging between the top and wherever
    // the last swing was cut off.
    Stop(true);
    const Vector2 top = m_originPos + Vector2(0, moveDistance);
    m_tween = Tweens::To(m_rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, top, duration)
                  .SetEase(ease)
                  .SetLoops(engine::Tween::kForever, engine::LoopMode::PingPong)
                  .UseRealTime();
}

void Component_UIArrowFloat::Stop(bool immediate) {
    m_tween.Kill();
    // The rect is unset until OnCreated has run, hence the check.
    if (immediate && m_rect)
        m_rect->SetAnchoredPosition(m_originPos);
}

void Component_GiftIconEffect::OnCreated() {
    m_originScale = Object()->LocalScale();
    m_originPos = Object()->LocalPosition();
}

void Component_GiftIconEffect::StopAllAnimations() {
    // The routines have to stop before the pose is restored, since Breath or Shake may be cut off
    // midway and would leave the icon displaced.
    StopAllRoutines();
    Object()->SetLocalScale(m_originScale);
    Object()->SetLocalPosition(m_originPos);
}

Routine Component_GiftIconEffect::LoopAnim() {
    for (;;) {
        co_await Breath();
        co_await WaitSeconds(0.5f);
        co_await Shake();
        co_await WaitSeconds(1);
    }
}

Routine Component_GiftIconEffect::Breath() {
    for (float t = 0; t < 2;) {
        t += Time::Delta();
        // The scale peaks at 1.05 times rest near 0.52 s and dips to 0.95 near 1.57 s. At 2 s the
        // sine has reached 6 radians, just short of a full turn, so the line after the loop
        // settles the remainder.
        Object()->SetLocalScale(m_originScale * (1 + 0.05f * std::sin(3 * t)));
        co_await WaitFrame();
    }
    Object()->SetLocalScale(m_originScale);
}

Routine Component_GiftIconEffect::Shake() {
    for (float t = 0; t < 0.4f;) {
        t += Time::Delta();
        // Over 0.4 s the sine covers 16 radians, about two and a half swings of 5 units to either
        // side. It does not end on zero, so the position is reset afterwards.
        Object()->SetLocalPosition(m_originPos + Vector3(5 * std::sin(40 * t), 0, 0));
        co_await WaitFrame();
    }
    Object()->SetLocalPosition(m_originPos);
}

void TipsPanelAnim::Describe(Fields& fields) {
    fields.Add("animObjs", animObjs);
    fields.Add("intervalTime", intervalTime);
}

void TipsPanelAnim::OnEnabled() {
    for (const Ref<SceneObject>& part : animObjs)
        part->SetLocalScale(Vector3(0));
    if (!animObjs.empty())
        StartRoutine(PopIn());
}

Routine TipsPanelAnim::PopIn() {
    co_await WaitSeconds(0.1f);
    for (const Ref<SceneObject>& part : animObjs) {
        // The tween is not awaited, so pops overlap when `intervalTime` is under 0.2 s. With the
        // default, three parts start at about 0.1, 0.3 and 0.5 s.
        Tweens::Scale(part, 1, 0.2f);
        co_await WaitSeconds(intervalTime);
    }
}

void CustomTween::ShakeAnimation(const Ref<SceneObject>& object, int times) {
    // Entries whose object is gone are dropped first, which keeps the list from growing with dead
    // objects.
    std::erase_if(m_shakeProgress, [](const ShakeProgressData& progress) { return !progress.object; });
    const auto progress = std::ranges::find(m_shakeProgress, object, &ShakeProgressData::object);
    if (progress == m_shakeProgress.end()) {
        // The first request already counts as one. With `times` at 3, the third request shakes and
        // resets the count to 0, then the sixth does, and so on. A different `times` in a later
        // request is ignored while the entry lives.
        m_shakeProgress.push_back({object, times, 1});
    } else if (++progress->nowTimes >= progress->needTimes) {
        progress->nowTimes = 0;
        Tweens::Shake(object, engine::Placement::Scale, Vector3(0.4f), 0.3f, 10);
    }
}
