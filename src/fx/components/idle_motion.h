#pragma once

#include "core/containers/uber_bounds.h"
#include "engine/prelude.h"
#include "fx/tween/game_tween.h"

// How an idle animation bobs, sways and swells, as its template sets it. Each time is that of one way.
struct IdleMotion {
    void Describe(Fields& fields);

    bool Moves() const { return m_TweenPosX != 0 || m_TweenPosY != 0; }
    // A turn that goes round and round must not slow down in between.
    engine::Ease RotationEase() const { return m_RotLoop == LoopType::Loop ? engine::Ease::Linear : m_RotEase; }
    // What the bobbing covers.
    UberBounds BoundsFrom(Vector2 rest) const;

    float m_randomAnimDelayMax = 0;
    float m_animTimePos = 0;
    float m_TweenPosX = 0;
    float m_TweenPosY = 0;
    engine::Ease m_PosEase = engine::Ease::InOutQuad;
    float m_animTimeRot = 0;
    float m_TweenRot = 0;
    LoopType m_RotLoop = LoopType::PingPong;
    engine::Ease m_RotEase = engine::Ease::InOutQuad;
    bool m_pullOverallMovementScaleFactorFromRoot = false;
};
