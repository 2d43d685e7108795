#pragma once

#include "engine/prelude.h"

#include <vector>

class Cell;
class Component_BurstToTarget;
class DrawnObject;
class Enemy;

// Flies its board object to dead land or to an enemy and spends its strength there. With neither left, the strength
// becomes points.
class Component_LifeParticle : public Component {
public:
    static constexpr int k_numTargetsToChooseFrom = 3;

    // For the pool
    void OnCacheInit() { m_die = true; }
    void OnReuse();
    void OnRecycle();

    bool HasValidTarget() const { return IsEnemyValid() || IsTileValid(); }
    // How likely each candidate is to be chosen: the near and the less deeply dead come first.
    static std::vector<float> WeighTiles(const std::vector<Ref<Cell>>& candidates, Vector2 from);

private:
    void OnStarted() override;
    void Update() override;

    bool IsEnemyValid() const;
    bool IsTileValid() const;
    Ref<SceneObject> TargetObject() const;
    bool TurnToFinger();
    void ChooseTargetOrFinish();
    void ChooseEnemy();
    void ChooseTile();
    bool HasReachedTarget() const;
    void Hit();
    void Finish();

    Ref<DrawnObject> m_drawnObject;
    Ref<Component_BurstToTarget> m_componentBurstToTarget;
    Ref<Cell> m_targetTile;
    Ref<Enemy> m_targetEnemy;
    bool m_die = false;
};
