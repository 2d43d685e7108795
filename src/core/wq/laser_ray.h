#pragma once

#include "engine/prelude.h"

namespace engine {
class Renderer;
}

namespace WqKit::Effects {

// Grows a beam from its position towards a point or a target, by stretching its renderer's object along y. Draw the
// beam upward from its pivot and 60 pixels long: it then reaches a little past its aim.
class LaserRay : public Component {
public:
    // Sets `beam` up under `parent`, to grow from `start` along the vector `end`.
    static Ref<SceneObject> CreateRender(const Ref<SceneObject>& parent, Vector3 start, Vector3 end, float showTime,
                                         const Ref<SceneObject>& beam, const Ref<SceneObject>& target = nullptr);

    void Describe(Fields& fields) override;

    void RunTo(const Ref<engine::Renderer>& renderer, float seconds, float fullLengthScale);
    void setTarget(const Ref<SceneObject>& object) { target = object; }
    // 1 is full length.
    float Progress() const { return showTime > 0 ? passTime / showTime : 1; }
    void SetProgress(float value) { passTime = showTime * value; }

    Ref<engine::Renderer> render;
    Ref<SceneObject> target;
    float distance = 0; // the length scale when fully grown
    float showTime = 0;
    float passTime = 0;

private:
    void Update() override;
    void SetLengthScale(float scale) const;
};

} // namespace WqKit::Effects

using WqKit::Effects::LaserRay;
