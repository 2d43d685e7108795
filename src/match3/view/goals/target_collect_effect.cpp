/*
 * Greets an item that reaches a goal's icon, with a rig clip if the icon's type has one and a
 * bounce otherwise. SetView takes the icon and records its scale; every bounce starts from and
 * returns to that scale, so quick repeats do not make the icon grow.
 */
#include "match3/view/goals/target_collect_effect.h"

#include "engine/rig/rig.h"
#include "fx/actions/actions.h"

namespace match3 {
namespace {

// In a burst of items, one that lands sooner than this after the last bounce began does not
// restart it.
constexpr float kShortestBounceGap = 0.06f;

const std::map<TargetType, std::string_view> kArrivalClips = {
    {TargetType::CupCake, "Cake_arrived"},    {TargetType::Envelope, "envelope_arrived"},
    {TargetType::Alternater, "safe_arrived"}, {TargetType::MusicNote, "normal"},
    {TargetType::Umbrella, "arrived"},
};

} // namespace

Ref<engine::Rig> TargetCollectEffect::anim() const {
    return m_view ? m_view->GetComponentInChildren<engine::Rig>() : nullptr;
}

void TargetCollectEffect::SetView(const Ref<SceneObject>& view, TargetType type) {
    if (view == m_view)
        return;
    ResetView();
    m_view = view;
    m_scale = view->LocalScale();
    m_lastAnimTime = 0;
    targetType = type;
}

void TargetCollectEffect::ResetView() {
    // The scale is written back only if a bounce is under way.
    if (!CustomActionExtension::GetActionState(m_view, tag))
        return;
    CustomActionExtension::StopAction(m_view, tag);
    m_view->SetLocalScale(m_scale);
}

void TargetCollectEffect::ShowAnimCollected() {
    if (!m_view)
        return;
    if (const auto clip = kArrivalClips.find(targetType); clip != kArrivalClips.end()) {
        if (const Ref<engine::Rig> rig = anim())
            rig->Play(clip->second);
    } else if (Time::Now() - m_lastAnimTime >= kShortestBounceGap) {
        Bounce();
    }
}

void TargetCollectEffect::Bounce() {
    m_lastAnimTime = Time::Now();
    ResetView();
    // An icon that rests at 1.2 swells to 2.04 and returns to 1.2.
    KKSequence bounce(KKScaleTo(0.15f, m_scale * 1.7f), KKScaleTo(0.35f, m_scale));
    bounce.Tag = tag;
    CustomActionExtension::RunAction(m_view, bounce);
}

} // namespace match3
