#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"
#include "fx/components/idle_motion.h"

#include <optional>

class DrawnObject;

// The idle motion of a board object: a bob, a sway and now and then a twitch. Whatever else animates the object stops
// it, and it starts again by itself once the object has been at rest for a while.
class Component_BaseAnimTween : public Component {
public:
    static constexpr int k_replayAnimFrameTimeout = 5;

    void Describe(Fields& fields) override;

    void StartAnim();
    void StopAnim();
    void EnableAnim() { m_enabled = true; }
    void DisableAnim();
    bool IsAnimationStopped() const;
    // Whether it has ever run.
    bool IsStartAnim() const { return m_startAnim; }
    // None without a board object.
    std::optional<UberBounds> GetMovementBounds();

    // An icon only twitches.
    bool IsDrawnObjectIcon = false;

private:
    void OnCreated() override { CacheOwnerAndDoSetupIfNeeded(); }
    void Update() override;
    bool CacheOwnerAndDoSetupIfNeeded();
    void StartTweens() const;
    void Update_Jitter();
    void StopJitter();
    bool Jitters() const { return !engine::Approximately(m_jitterAmount, Vector2(0)); }

    IdleMotion m_motion;
    Vector2 m_jitterAmount{0};
    Vector2 m_jitterDelayRange{0};

    Ref<DrawnObject> m_owner;
    Timer m_delayTimer;
    std::optional<Timer> m_jitterTimer;
    bool m_jitterReady = false;
    bool m_startAnim = false;
    bool m_enabled = true;
    int m_numFramesWithNoAnim = 0;
};

// Keeps what nudges a board object within the area that its idle motion covers.
class Component_LocalPositionFixer : public Component {
    static constexpr int kFramesToWait = 5;

    void OnStarted() override;
    void Update() override;

    Ref<SceneObject> m_localPositionAnimTarget;
    Ref<Component_BaseAnimTween> m_baseTween;
    int m_frameDelay = kFramesToWait;
    std::optional<UberBounds> m_allowedTweenMovementBounds;
};
