#pragma once

// Motions that draw the eye to a part of a panel. Those that are components start afresh whenever they are enabled.

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "platform/common/singleton.h"

namespace engine {
class RectTransform;
}

// Floats up and down, also while the game is paused.
class Component_UIArrowFloat : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    // With `immediate` it also goes back to its place.
    void Stop(bool immediate);

private:
    void OnCreated() override;
    void OnEnabled() override { Play(); }
    void OnDisabled() override { Stop(true); }

    float moveDistance = 12;
    float duration = 0.7f;
    engine::Ease ease = engine::Ease::InOutSine;
    Ref<engine::RectTransform> m_rect;
    engine::Tween m_tween;
    Vector2 m_originPos{0};
};

// Breathes, rests, rattles and rests again.
class Component_GiftIconEffect : public Component {
public:
    void StopAllAnimations();

private:
    void OnCreated() override;
    void OnEnabled() override { StartRoutine(LoopAnim()); }
    void OnDisabled() override { StopAllAnimations(); }
    Routine LoopAnim();
    Routine Breath();
    Routine Shake();

    Vector3 m_originScale{1};
    Vector3 m_originPos{0};
};

// Pops the parts of a panel in, one after another.
class TipsPanelAnim : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    Routine PopIn();

    std::vector<Ref<SceneObject>> animObjs;
    float intervalTime = 0.2f;
};

// Shakes an object's scale at every so many requests.
class CustomTween : public SingletonClass<CustomTween> {
public:
    // An object's first request sets how many it takes, and never shakes.
    void ShakeAnimation(const Ref<SceneObject>& object, int times);

private:
    struct ShakeProgressData {
        Ref<SceneObject> object;
        int needTimes = 0;
        int nowTimes = 0;
    };

    std::vector<ShakeProgressData> m_shakeProgress;
};
