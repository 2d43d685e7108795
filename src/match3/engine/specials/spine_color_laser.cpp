/*
 * Stretches one of several beam clips over the distance between two points, cuts it to length with
 * masks, and tells the caller when it will arrive.
 */
#include "match3/engine/specials/spine_color_laser.h"

#include "engine/rig/rig.h"

namespace match3 {
namespace {

constexpr float kWorldUnitsPerCell = 1.14f;
constexpr float kMaskWidth = 1.22f;
constexpr float kTimeScale = 1.2f;

struct BeamClip {
    const char* name;
    float below; // The world distance up to which it is used.
    float animDistance;
    float animReachTime;
};

// Sorted by `below`, because the search takes the first that fits. The infinite last entry makes
// sure that one does.
constexpr BeamClip kClips[] = {
    {"2_3", 4, 5.5f, 0.54f},
    {"4_5", 6, 10.5f, 0.54f},
    {"6_7", 8, 11.5f, 0.581f},
    {"8_9", 10, 16, 0.659f},
    {"10_11", std::numeric_limits<float>::infinity(), 17, 0.749f},
};

void SetWidth(SceneObject& object, float width) {
    object.SetLocalScale({width, object.LocalScale().y, object.LocalScale().z});
}

} // namespace

REGISTER_COMPONENT(SpineColorLaser);

void SpineColorLaser::Describe(Fields& fields) {
    fields.Add("laser", m_laser);
    fields.Add("masks", m_masks);
}

float SpineColorLaser::StartFly(Vector3 originWorldPos, Vector3 targetWorldPos, Vector2 vec) {
    const float distance = engine::Distance(Vector2(originWorldPos), Vector2(targetWorldPos));
    const float length = distance / kWorldUnitsPerCell;
    for (const Ref<SceneObject>& mask : m_masks) {
        SetWidth(*mask, length / kMaskWidth);
        // A length of 4 puts the middle at x = 2, so a mask centred on its position covers 0 to 4.
        mask->SetLocalPosition({length / 2, 0, mask->LocalPosition().z});
    }
    Object()->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(vec.y, vec.x))});

    // A distance of 5.7 passes over 4 and stops at 6: clip 4_5, length 5, width 5 / 10.5 = 0.48,
    // arrival after 0.54 / 1.2 = 0.45 seconds.
    const BeamClip& clip = *std::ranges::find_if(kClips, [&](const BeamClip& c) { return !(distance >= c.below); });
    SetWidth(*m_laser->Object(), length / clip.animDistance);
    m_laser->Play(clip.name)->timeScale = kTimeScale;
    return clip.animReachTime / kTimeScale;
}

} // namespace match3
