#pragma once

#include "core/containers/uber_dictionary.h"
#include "core/time/timer.h"
#include "engine/prelude.h"
#include "garden/board/dead_level.h"

#include <vector>

class Component_ProgressMeter;
class DrawnObject;
class SaveData_DeathComponent;

// The dead state of a cell or of an object on dead land: hit points that healing wears down, after which the owner
// returns to life and this component removes itself. Healing lowers the target at once, and the shown value follows.
class Component_FilledWithDeath : public Component {
public:
    static constexpr int kImmuneLevel = 10;
    static constexpr float k_secondsForHPChange = 0.75f;
    static constexpr float k_METER_TIMEOUT_HEAL_SEQUENCE = 0.75f;
    static constexpr float k_METER_TIMEOUT_TAPPED_BY_PLAYER = 2;
    static constexpr int k_maxLifeParticlesBeforeDynamicParticle = 40;

    // The table of dead levels, which the tile table fills from the lowest to the highest.
    static inline UberDictionary<int, Shared<DeadLevel>> DeadLevels{"DeadLevels"};
    static inline std::vector<Shared<DeadLevel>> LowToHighDeadLevels;
    static void AddDeadLevel(int deadLevelValue, int deadHP, float deadSaturation, float deadBrightness,
                             int revivalScore);

    // Only the first call counts.
    void InitDeadLevel(int level, const Ref<SceneObject>& root, bool giveRevivalScore);
    // Does nothing for an unknown level.
    void InitDeadLevel(int level, const Ref<SceneObject>& root, float startingHP, float maxHP, int revivalPoints,
                       float revivalPointsMult);
    void InitFromSave(const Shared<SaveData_DeathComponent>& loadedDeathData, const Ref<SceneObject>& root);
    Shared<SaveData_DeathComponent> GetSaveDataObject() const;
    // Whether GetSaveDataObject would give a record like this one.
    bool SavesAs(const SaveData_DeathComponent& record) const;
    bool DeadEnoughToSave() const { return engine::TruncateToInt(m_HP_Target) != 0; }

    // The current level, which drops with the hit points.
    const Shared<DeadLevel>& DeadLevel_() const { return m_deadLevel; }
    bool NeedsMoreHealing() const { return m_HP_Target > 0; }
    float TargetHP() const { return m_HP_Target; }
    bool IsImmune() const { return m_startingDeadLevel == kImmuneLevel; }
    void SetOriginalDeadLevelValue(int originalVal) { m_startingDeadLevel = originalVal; }

    // Healing. What a particle brings beyond the need is spilled as new particles.
    void HitByLifeParticle(float strength, int particleItemLevel);
    void HitByInfiniteHeal();
    void InstantHeal(float pointsMultiplier);
    void ReturnToLife();
    void RemoveAllDeathComponents() { ReturnToLife(); }
    static Task<Ref<DrawnObject>> GetLargestLifeParticleForStrength(float strength);

    // The meter
    void TryShowMeterFromPlayerTouch();
    void TryShowMeter();
    void TryDestroyMeter();
    void StartMeterTimeout(float seconds);
    bool isShowingInfoPopup() const { return static_cast<bool>(m_meter); }

    // The look
    void UpdateRendererSetAndAlignVisuals();
    void RemoveDeathSpriteRenderer(const Ref<engine::Renderer>& render) { m_look.Release(render); }
    static void SetSpriteDeath(const Ref<engine::Renderer>& spriteRenderer, int level);
    // Shows the owner alive for a moment, and darkens it again level by level.
    void Flash();
    void OnRecycle();

    Event<> Event_OnRevived;
    bool Destroyed = false;

private:
    void Update() override;
    void OnDestroyed() override;

    void StartHealing(int particleItemLevel);
    void UpdateHP();
    void TrySetNewDeadLevel();
    void UpdateMeter();
    void UpdateFlash();
    void UpdateLife();
    bool IsAtRest() const;
    void ShowImmuneInfoPopup();
    Task<> CreateLifeParticlesIfOverhealed();

    Shared<DeadLevel> m_deadLevel;
    int m_startingDeadLevel = 0;
    bool m_InitDeadLevelFlag = false;
    float m_maxHP = 0;
    float m_HP = 0;
    float m_HP_Target = 0;
    float m_HP_DeltaPerSec = 0;
    float m_HPOverheal = 0;
    int m_revivalPoints = 0;
    float m_revivalPointsMultiplier = 1;

    Ref<SceneObject> m_root;
    DeadLook m_look;
    int m_currentFlashDeadLevel = 0;
    Timer m_flashFrameTimer{0.25f};
    Timer m_spillTimer{1.0f};

    Ref<Component_ProgressMeter> m_meter;
    Ref<SceneObject> m_progressBar;
    Ref<SceneObject> m_immunePopup;
    bool m_meterTimingOut = false;
    Timer m_meterTimeoutTimer{k_METER_TIMEOUT_HEAL_SEQUENCE};
};

// The colour of dead land on something that is alive.
class Component_FilledDeathColor : public Component {
public:
    int fillDeathColorLevel = 1;

    // Ignored for an unknown level.
    void SetFillLevel(int colorLevel);
    void UpdateRendererSetAndAlignVisuals();
    void HitByLifeParticle();
    void ReturnToLife();
    void RemoveFillDeathColor() { ReturnToLife(); }
    void OnRecycle() { m_look.Restore(); }

    Event<> Event_OnRevived;
    bool Destroyed = false;

private:
    DeadLook m_look;
};

// Hides a part of its owner, such as a glow, while the owner is dead.
class Component_DisableOnDeath : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> target;

private:
    void OnEnabled() override;
    void OnDisabled() override { m_watch.Stop(); }
    Routine Watch();

    RoutineHandle m_watch;
    bool m_stopped = false;
};
