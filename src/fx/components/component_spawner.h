#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

class Component_ProgressMeter;
class DrawnObject;
class SpawnBehaviorDefinition;

// Drops loot around its object in pulses, until the object's charges are spent.
class Component_Spawner : public Component {
public:
    void Init(const Ref<DrawnObject>& drawnObject);

    // One pulse. It costs a charge only when all of its drops found room.
    void TrySpawn();
    bool SpawnSomething();
    void ResetSpawnTimer();

private:
    void OnStarted() override;
    void Update() override;
    void TryAddProgressMeter();
    void UpdateSpawnProgressMeter() const;

    Shared<SpawnBehaviorDefinition> m_spawnDef;
    Ref<DrawnObject> m_drawnObject;
    Timer m_timeToNextSpawn;
    Ref<Component_ProgressMeter> m_progressMeter;
};

// Removes its object once that has neither spawns nor taps left to give.
class Component_SpawnOrTapFinishAutoKill : public Component {
public:
    void KillSelf();

private:
    void OnStarted() override;
    void Update() override;

    Ref<DrawnObject> m_drawnObject;
};
