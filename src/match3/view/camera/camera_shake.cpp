/*
 * Plays one curve-driven shake at a time on the main camera. StartShake copies the preset and
 * remembers the camera's local position and orthographicSize; each Update lays the curves' values
 * on those, and once the longest curve has ended it puts both back and clears m_shake.
 */
#include "match3/view/camera/camera_shake.h"

#include "engine/render/camera.h"

namespace match3 {

REGISTER_COMPONENT(CameraShake);

void CameraShakeData::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("animX", animX);
    fields.Add("animY", animY);
    fields.Add("CameraSize", CameraSize);
    fields.Add("distanceX", distanceX);
    fields.Add("distanceY", distanceY);
    fields.Add("sizeOffset", sizeOffset);
}

float CameraShakeData::Duration() const {
    return std::max({0.0f, animX.Duration(), animY.Duration(), CameraSize.Duration()});
}

void CameraShake::Describe(Fields& fields) {
    fields.Add("Shakes", Shakes);
}

void CameraShake::StartShake(int index) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // A second start would remember a swung position as the original, so it is refused.
    if (m_shake || !camera || index < 0 || index >= engine::CountOf(Shakes))
        return;
    m_shake = Shake{Shakes[index], camera, camera->Object()->LocalPosition(), camera->orthographicSize, Time::Now()};
}

void CameraShake::Update() {
    if (!m_shake)
        return;
    const auto& [preset, camera, originalPos, originalSize, startTime] = *m_shake;
    const float t = Time::Now() - startTime;
    if (t > preset.Duration()) {
        camera->Object()->SetLocalPosition(originalPos);
        camera->orthographicSize = originalSize;
        // The bindings above refer into m_shake, so nothing may use them after this.
        m_shake.reset();
        return;
    }
    // Added to originalPos, not to the current place, so swings do not pile up.
    const Vector3 swing(preset.animX.Evaluate(t) * preset.distanceX, preset.animY.Evaluate(t) * preset.distanceY, 0);
    camera->Object()->SetLocalPosition(originalPos + swing);
    camera->orthographicSize = originalSize + preset.CameraSize.Evaluate(t) * preset.sizeOffset;
}

} // namespace match3
