#pragma once

#include "engine/prelude.h"

namespace engine {
class Picture;
class Sprite;
} // namespace engine

// Decorative clouds. Distances are in the world's plane, and speeds of swaying in radians a second.

// Circles its target slowly, swaying in and out within a ring.
class CloudDrift2D : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> target; // its parent when left empty
    float innerRadius = 7;
    float outerRadius = 15;
    float angularSpeed = 1; // degrees a second
    float swayAmount = 0.05f;
    float swaySpeed = 0.1f;

private:
    void OnStarted() override;
    void Update() override;

    float radius = 0;
    float angle = 0; // radians
};

// Scatters drifting clouds over a rectangle around its target, larger and denser the farther out they are.
class CloudFogSpawner2D : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> target;
    std::vector<Shared<engine::Picture>> cloudSprites;
    float innerRadius = 7; // kept clear where possible
    Vector2 middleRectSize{20, 15};
    int middleCloudCount = 80;
    Vector2 scaleRange{0.5f, 3};
    float minAlpha = 0.2f;
    float maxAlpha = 0.7f;
    float angularSpeed = 1;
    float swayAmount = 0.05f;
    float swaySpeed = 0.1f;

private:
    void OnStarted() override;
    Vector2 PickOffset() const;
    void MakeCloud(Vector2 offset) const;
};

// Fades its sprite away as the camera comes near.
class CloudFade2D : public Component {
public:
    void Describe(Fields& fields) override;

    float fadeStart = 8;
    float fadeEnd = 2;

private:
    void OnStarted() override;
    void Update() override;

    Ref<engine::Sprite> m_sprite;
    float baseAlpha = 1;
};

// Bobs and swells a little, out of step with its neighbours.
class CloudFloat : public Component {
public:
    void Describe(Fields& fields) override;

    float floatAmplitude = 0.1f;
    float floatSpeed = 0.5f;
    float scaleAmplitude = 0.02f;

private:
    void OnStarted() override;
    void Update() override;

    Vector3 m_basePosition{0};
    Vector3 m_baseScale{1};
    float m_seed = 0;
};

// On the parent of a cluster of fog: makes the outer sprites the denser ones, and sways them all in step. It looks
// after the children that are there when it is enabled.
class CloudFogFade2D : public Component {
public:
    void Describe(Fields& fields) override;

    float innerRadius = 7;
    float outerRadius = 12;
    float minAlpha = 0.2f;
    float maxAlpha = 0.7f;
    bool enableBreath = true;
    float swayAmount = 0.03f;
    float swaySpeed = 0.1f;
    bool vertical = true;
    bool scalePulse = false;
    Vector2 scaleRange{0.98f, 1.02f};

private:
    struct Puff {
        Ref<SceneObject> object;
        Ref<engine::Sprite> sprite;
        Vector3 startPosition;
        Vector3 startScale;
    };

    void OnEnabled() override;
    void Update() override;

    std::vector<Puff> m_puffs;
};
