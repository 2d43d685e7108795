#pragma once

#include "core/containers/range.h"
#include "engine/prelude.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "fx/components/component_rotates_with_movement.h"

// Bobs its object up and down, after a wait that keeps it out of step with its neighbours.
class QzFlying : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(float displacement, float duration, RangeF delayRange);
    void StartFlying();
    void StopFlying();

private:
    Routine FlyingLoop();

    float displacementY = 0;
    float animationDuration = 1;
    RangeF animationDelayRange{0, 0};
    engine::Tween m_bobbing;
};

// Flips its object about the vertical to face the way that it moves.
class QzRotator : public Component {
public:
    static constexpr float k_degreesPerSecond = 900;

    void FlipIfNeeded() { FlipIfNeeded_BasedOnMovement(); }
    bool InTheMiddleOfAFlip() const {
        return m_facing == FacingDirectionID::FlippingLeft || m_facing == FacingDirectionID::FlippingRight;
    }

    // While off, no new flip begins.
    bool Enabled = true;

private:
    void OnStarted() override;
    void LateUpdate() override;
    void FlipIfNeeded_BasedOnMovement();
    void ContinueFlip();
    void SetYRotation(float newDegrees);

    Vector3 m_previousPosition{0};
    Vector3 m_unflippedRotation{0};
    float m_degrees = 0; // 0 faces left and 180 right
    FacingDirectionID m_facing = FacingDirectionID::Left;
};

// A bystander who idles, and now and then does something special. It rests while it is off the screen.
class NPCRigAnim : public Component {
public:
    static constexpr auto Anim_Idle = "idle";
    static constexpr auto Anim_Special = "special";

    void Describe(Fields& fields) override { fields.Add("skeletonAnimation", skeletonAnimation); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void AutoPlayAnim();

    Ref<engine::Rig> skeletonAnimation;
    std::string lastAnim;
};

// Dresses a character's rig. There are no clothes as yet, so each outfit is an empty skin over the default one.
class Component_ClothesVisuals : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("skeletonAnimation", skeletonAnimation); }

    void Equip(int slotIndex, const std::string& attachmentName, const std::string& attachment);
    void OptimizeSkin();
    void ResetDefault() const { Wear(""); }
    void RefreshSkeletonAttachments() const;

private:
    void OnStarted() override;
    void Wear(const std::string& skin) const;

    Ref<engine::Rig> skeletonAnimation;
    std::string collectedSkin;
};
