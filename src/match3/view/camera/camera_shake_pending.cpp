/*
 * Each member here only calls engine::Pending; StartShake fills no m_shake, so IsShaking stays
 * false, and Duration gives 0 if the call returns.
 */
#include "match3/view/camera/camera_shake.h"

#include "engine/core/pending.h"

namespace match3 {

void CameraShakeData::Describe(Fields&) {
    engine::Pending("match3: views");
}

float CameraShakeData::Duration() const {
    engine::Pending("match3: views");
    return {};
}

void CameraShake::Describe(Fields&) {
    engine::Pending("match3: views");
}

void CameraShake::StartShake(int) {
    engine::Pending("match3: views");
}

void CameraShake::Update() {
    engine::Pending("match3: views");
}

} // namespace match3
