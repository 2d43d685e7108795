#pragma once

// The actions that change how their target looks. Each takes its duration in seconds first.

#include "fx/actions/interval_action.h"

namespace engine {
class Camera;
}

namespace WqKit::Actions {

class KKFadeIn : public IntervalAction {
public:
    explicit KKFadeIn(float seconds) : IntervalAction(seconds) {}

    FiniteAction Reverse() const override;

private:
    Driver Begin(SceneObject& target) const override;
};

class KKFadeOut : public IntervalAction {
public:
    explicit KKFadeOut(float seconds) : IntervalAction(seconds) {}

    FiniteAction Reverse() const override { return AsLongAsThis(KKFadeIn(0)); }

private:
    Driver Begin(SceneObject& target) const override;
};

class KKFadeTo : public IntervalAction {
public:
    KKFadeTo(float seconds, float opacity) : IntervalAction(seconds), ToOpacity(opacity) {}

    float ToOpacity;

private:
    Driver Begin(SceneObject& target) const override;
};

// Fades the target's own text.
class KKFontFadeTo : public KKFadeTo {
public:
    using KKFadeTo::KKFadeTo;

private:
    Driver Begin(SceneObject& target) const override;
};

// These two fade the rigs, sprites, texts and groups of the whole tree.
class KKSkeletonFadeIn : public IntervalAction {
public:
    explicit KKSkeletonFadeIn(float seconds) : IntervalAction(seconds) {}

    FiniteAction Reverse() const override;

private:
    Driver Begin(SceneObject& target) const override;
};

class KKSkeletonFadeOut : public IntervalAction {
public:
    explicit KKSkeletonFadeOut(float seconds) : IntervalAction(seconds) {}

    FiniteAction Reverse() const override { return AsLongAsThis(KKSkeletonFadeIn(0)); }

private:
    Driver Begin(SceneObject& target) const override;
};

// The tints work on the material's colour, and make it opaque.
class KKTintTo : public IntervalAction {
public:
    KKTintTo(float seconds, float red, float green, float blue) : IntervalAction(seconds), ColorTo{red, green, blue} {}

    Color ColorTo;

private:
    Driver Begin(SceneObject& target) const override;
};

class KKTintBy : public IntervalAction {
public:
    KKTintBy(float seconds, float red, float green, float blue) : IntervalAction(seconds), m_delta{red, green, blue} {}

    float DeltaR() const { return m_delta.r; }
    float DeltaG() const { return m_delta.g; }
    float DeltaB() const { return m_delta.b; }
    FiniteAction Reverse() const override { return AsLongAsThis(KKTintBy(0, -DeltaR(), -DeltaG(), -DeltaB())); }

private:
    Driver Begin(SceneObject& target) const override;

    Color m_delta;
};

// Each blink starts hidden and ends shown. A run that finishes puts back what it found.
class KKBlink : public KKFiniteTimeAction {
public:
    KKBlink(float seconds, unsigned numOfBlinks) : KKFiniteTimeAction(seconds), m_times(numOfBlinks) {}

    unsigned Times() const { return m_times; }
    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    FiniteAction Reverse() const override { return AsLongAsThis(KKBlink(0, m_times)); }

private:
    unsigned m_times;
};

// Scales the start size of all particles in the tree, as multiples of the first that it finds.
class KKScaleParticleTo : public IntervalAction {
public:
    KKScaleParticleTo(float seconds, float startScale, float endScale)
        : IntervalAction(seconds), StartScale(startScale), EndScale(endScale) {}

    float StartScale;
    float EndScale;

private:
    Driver Begin(SceneObject& target) const override;
};

// Zooms a camera for as long as the target lives.
class WqCameraSizeChangeTo : public IntervalAction {
public:
    WqCameraSizeChangeTo(float seconds, float size, const Ref<engine::Camera>& camera)
        : IntervalAction(seconds), m_size(size), m_camera(camera) {}

    float SizeEnd() const { return m_size; }
    FiniteAction Reverse() const override { return AsLongAsThis(WqCameraSizeChangeTo(0, -m_size, m_camera)); }

private:
    Driver Begin(SceneObject& target) const override;

    float m_size;
    Ref<engine::Camera> m_camera;
};

class KKUIAnchorPositionChangeTo : public IntervalAction {
public:
    KKUIAnchorPositionChangeTo(float seconds, Vector2 position) : IntervalAction(seconds), m_position(position) {}

    Vector2 PositionEnd() const { return m_position; }
    FiniteAction Reverse() const override { return nullptr; }

private:
    Driver Begin(SceneObject& target) const override;

    Vector2 m_position;
};

class KKUISizeChangeTo : public IntervalAction {
public:
    KKUISizeChangeTo(float seconds, Vector2 size) : IntervalAction(seconds), m_size(size) {}

    Vector2 SizeEnd() const { return m_size; }
    FiniteAction Reverse() const override { return nullptr; }

private:
    Driver Begin(SceneObject& target) const override;

    Vector2 m_size;
};

} // namespace WqKit::Actions
