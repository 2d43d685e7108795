#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

class Component_BurstToTarget;
class DrawnObject;
class ProjectileDefinition;

enum class ProjectileLauncherStateID { Off, Reloading, RoundChambered };

// Sits where its object's shots leave. While it has targets it chambers a shot, fires it at one of them, and reloads.
class Component_ProjectileLauncher : public Component {
public:
    void Init(const Ref<DrawnObject>& owner);

    void StartShootingAt(const Ref<DrawnObject>& target);
    void StopShootingAt(const Ref<DrawnObject>& target);
    void StopShooting();
    bool HasTargets() const { return !m_targets.empty(); }
    ProjectileLauncherStateID State() const { return m_state; }

private:
    void Update() override;
    void UpdateReloading();
    void UpdateChambered();
    void TryChamberARound();
    Task<> ReadShotAhead();
    void FireChamberedShot();
    // Drops a target that is gone.
    bool VerifyTarget(const Ref<DrawnObject>& target);
    void CheckForNoTargets();

    Shared<ProjectileDefinition> m_projectileDef;
    Ref<DrawnObject> m_owner;
    ProjectileLauncherStateID m_state = ProjectileLauncherStateID::Off;
    std::vector<Ref<DrawnObject>> m_targets;
    Timer m_shotTimer;
    Timer m_multiBulletTimer;
    Timer m_reloadTimer;
    int m_rapidFireBulletsLeft = 0;
    Ref<DrawnObject> m_chamberedShot;
    bool m_inMiddleOfMultiShot = false;
    bool m_isShotRead = false;
    bool m_isReadingShot = false;
};

// A shot. It flies to where its target stood, and hurts the target wherever that is by then.
class Component_Projectile : public Component {
public:
    void Init(const Shared<ProjectileDefinition>& definition);
    void Chambered() const;
    void ShootAt(const Ref<DrawnObject>& target);

private:
    static constexpr float kMaxLifetime = 60;

    void Update() override;
    void MoveToTarget();
    void HitTarget();
    void Kill();

    Ref<DrawnObject> m_owner;
    Shared<ProjectileDefinition> m_projectileDef;
    Ref<DrawnObject> m_target;
    Timer m_maxLifetime{kMaxLifetime};
    Ref<Component_BurstToTarget> m_burstComponent; // once it is fired
};
