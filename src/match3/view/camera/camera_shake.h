#pragma once

#include <optional>

#include "engine/math/curve.h"
#include "engine/prelude.h"

namespace engine {
class Camera;
}

namespace match3 {

// One way to shake: curves over seconds, and the world units by which each is multiplied.
struct CameraShakeData {
    std::string name;
    engine::Curve animX;
    engine::Curve animY;
    engine::Curve CameraSize;
    float distanceX = 0;
    float distanceY = 0;
    float sizeOffset = 0;

    void Describe(Fields& fields);
    float Duration() const;
};

// Shakes the main camera for a strong blast, and leaves it exactly as it was.
class CameraShake : public Component {
public:
    // Empty outside a level.
    static Ref<CameraShake> Current() { return s_current; }

    void Describe(Fields& fields) override;

    std::vector<CameraShakeData> Shakes;

    // Does nothing while another shake runs.
    void StartShake(int index);
    bool IsShaking() const { return m_shake.has_value(); }

private:
    struct Shake {
        CameraShakeData preset;
        Ref<engine::Camera> camera;
        Vector3 originalPos;
        float originalSize;
        float startTime;
    };

    void OnCreated() override { s_current = this; }
    void Update() override;

    inline static Ref<CameraShake> s_current;

    std::optional<Shake> m_shake;
};

} // namespace match3
