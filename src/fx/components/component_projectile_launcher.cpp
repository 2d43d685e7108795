/*
 * Fires projectiles from a board object at its targets and sees each shot through to its end. Init
 * comes first, as it supplies the definition and the timers. StartShootingAt adds a target and has
 * the shot's pictures read, after which Update steps through Off, RoundChambered and Reloading
 * while targets remain. The launcher owns the chambered shot until FireChamberedShot releases it;
 * from then on Component_Projectile decides whether it hits or expires. Losing the last target
 * turns the launcher off.
 */
#include "fx/components/component_projectile_launcher.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/projectile_definition.h"
#include "fx/components/component_burst_to_target.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "garden/objects/object_anim.h"
#include "platform/audio/audio_service.h"
#include "ui/framework/pictures_ahead.h"

REGISTER_COMPONENT(Component_ProjectileLauncher);
REGISTER_COMPONENT(Component_Projectile);

namespace {

void PlayIfSet(const std::string& sound) {
    if (!sound.empty())
        AudioService::PlaySound(sound);
}

} // namespace

void Component_ProjectileLauncher::Init(const Ref<DrawnObject>& owner) {
    m_owner = owner;
    m_projectileDef = owner->Definition->ProjectileDef_BasicAttack;
    m_shotTimer = Timer(m_projectileDef->SecondsToFireRange);
    m_reloadTimer.Set(m_projectileDef->SecondsToReload);
    m_multiBulletTimer.Set(m_projectileDef->MultishotDelay);
    m_rapidFireBulletsLeft = m_projectileDef->BulletsPerShot;
}

void Component_ProjectileLauncher::StartShootingAt(const Ref<DrawnObject>& target) {
    // Only the first target of a fight starts a read. One that arrives while a read is running
    // relies on that read.
    if (!HasTargets() && !m_isReadingShot)
        ReadShotAhead();
    // A target listed twice would be drawn twice as often by RandomElement.
    if (!engine::Contains(m_targets, target))
        m_targets.push_back(target);
}

// A shot shows in the hand from the frame that chambers it: as a fight begins, its pictures are read first, for a
// frame or a few, unless they are read already, where the frame that chambered it read them itself.
Task<> Component_ProjectileLauncher::ReadShotAhead() {
    m_isShotRead = false;
    // Set before the wait, so a fight that ends and begins again meanwhile does not start a second
    // read.
    m_isReadingShot = true;
    pictures_ahead::ReadNamedBy(m_projectileDef->PrefabName);
    co_await pictures_ahead::WaitUntilReadNamedBy(m_projectileDef->PrefabName);
    m_isShotRead = true;
    m_isReadingShot = false;
}

void Component_ProjectileLauncher::StopShootingAt(const Ref<DrawnObject>& target) {
    std::erase(m_targets, target);
    CheckForNoTargets();
}

void Component_ProjectileLauncher::StopShooting() {
    m_targets.clear();
    CheckForNoTargets();
}

void Component_ProjectileLauncher::CheckForNoTargets() {
    if (HasTargets())
        return;
    m_state = ProjectileLauncherStateID::Off;
    // A chambered shot still belongs to the launcher, so it has to go when the fight ends.
    if (const auto shot = std::exchange(m_chamberedShot, nullptr))
        shot->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
}

void Component_ProjectileLauncher::Update() {
    // The timers advance only in the steps below, so they stand still during a pause.
    if (!HasTargets() || !m_isShotRead || Game::IsSimulationPaused())
        return;
    switch (m_state) {
    case ProjectileLauncherStateID::Off: return TryChamberARound();
    case ProjectileLauncherStateID::Reloading: return UpdateReloading();
    case ProjectileLauncherStateID::RoundChambered: return UpdateChambered();
    }
}

// Refills the burst and clears m_inMiddleOfMultiShot, so its first shot waits on m_shotTimer and
// not on the delay between bullets.
void Component_ProjectileLauncher::UpdateReloading() {
    if (!m_reloadTimer.IsUpdateDone(Time::Delta()))
        return;
    TryChamberARound();
    m_rapidFireBulletsLeft = m_projectileDef->BulletsPerShot;
    m_inMiddleOfMultiShot = false;
}

void Component_ProjectileLauncher::UpdateChambered() {
    if (m_chamberedShot)
        m_chamberedShot->SetLocalRootPosition(0, 0);
    if (!(m_inMiddleOfMultiShot ? m_multiBulletTimer : m_shotTimer).IsUpdateDone(Time::Delta()))
        return;
    FireChamberedShot();
    // Firing may have dropped a dead target. If it was the last, the state is Off by now, and
    // going on would overwrite that.
    if (!HasTargets())
        return;
    // The count includes the shot just fired. With BulletsPerShot at 3 it goes 3, 2, 1, and the
    // third shot finds 1 and leads to a reload.
    if (m_rapidFireBulletsLeft > 1) {
        --m_rapidFireBulletsLeft;
        m_inMiddleOfMultiShot = true;
        TryChamberARound();
        m_multiBulletTimer.Reset();
    } else {
        m_state = ProjectileLauncherStateID::Reloading;
        m_reloadTimer.Reset();
        m_shotTimer.Reset();
    }
}

void Component_ProjectileLauncher::TryChamberARound() {
    // Set before the creation, because a failure below calls StopShooting, which must have the
    // last word with Off.
    m_state = ProjectileLauncherStateID::RoundChambered;
    // A round whose target turned out dead was not fired and serves for the next shot.
    if (m_chamberedShot)
        return;
    m_chamberedShot = DrawnObject::Create(m_projectileDef->PrefabName);
    const auto projectile = m_chamberedShot ? m_chamberedShot->GetComponent<Component_Projectile>() : nullptr;
    // Without a usable projectile the fight ends here, and StopShooting also destroys whatever was
    // created.
    if (!projectile)
        return StopShooting();
    projectile->Init(m_projectileDef);
    m_chamberedShot->Root()->SetParent(Object());
    m_chamberedShot->SetLocalRootPosition(0, 0, 0);
    projectile->Chambered();
}

void Component_ProjectileLauncher::FireChamberedShot() {
    const Ref<DrawnObject> target = Globals::RandomElement(m_targets);
    // Checked before the shot leaves the chamber, so a dead target costs no round.
    if (!VerifyTarget(target))
        return;
    const Ref<DrawnObject> shot = std::exchange(m_chamberedShot, nullptr);
    if (!shot)
        return;
    // Out of the launcher's hierarchy, the shot no longer moves along with it.
    shot->Root()->SetParent(nullptr);
    shot->GetComponent<Component_Projectile>()->ShootAt(target);
    ObjectAnim::PlayBeingFiredProjectile(m_owner, target);
}

// For a null target, std::erase in StopShootingAt removes all entries equal to it, so several can
// go at once.
bool Component_ProjectileLauncher::VerifyTarget(const Ref<DrawnObject>& target) {
    if (!target)
        StopShootingAt(target);
    return static_cast<bool>(target);
}

void Component_Projectile::Init(const Shared<ProjectileDefinition>& definition) {
    m_projectileDef = definition;
    // This is the shot's own DrawnObject, not the object that fired it.
    m_owner = GetComponent<DrawnObject>();
}

void Component_Projectile::Chambered() const {
    PlayIfSet(m_projectileDef->SFX_Chamber());
    PlayIfSet(m_projectileDef->SFX_InChamberLoop());
}

void Component_Projectile::ShootAt(const Ref<DrawnObject>& target) {
    m_target = target;
    if (!target)
        return m_owner->DestroyDrawnObject();
    // The flight begins with this component: Update does nothing until it is set.
    m_burstComponent = Object()->AddComponent<Component_BurstToTarget>();
    m_burstComponent->SetTarget(target->Object(), Object()->Position());
    m_owner->ForceUpdateZ = true;
    PlayIfSet(m_projectileDef->SFX_Shoot());
}

void Component_Projectile::Update() {
    if (m_burstComponent && !Game::IsSimulationPaused())
        MoveToTarget();
}

void Component_Projectile::MoveToTarget() {
    // The lifetime counts unpaused flight only; when it runs out, the shot goes without doing
    // damage.
    if (!m_target || m_maxLifetime.IsUpdateDone(Time::Delta()))
        Kill();
    else if (m_burstComponent->ReachedTarget())
        HitTarget();
}

void Component_Projectile::HitTarget() {
    // The effect and the animation need the target, so they come before the damage, which may
    // destroy it.
    Globals::CreateFromPrefabAtAsync(m_projectileDef->HitParticleEffectPrefabName, m_target->DrawnObjectPosition());
    ObjectAnim::PlayObjectHitByProjectile(m_target);
    m_target->DoDamage(m_projectileDef->DamagePerHit);
    PlayIfSet(m_projectileDef->SFX_HitTarget());
    Kill();
}

// Hits, lost targets and expired shots all end here, so ReachedTarget as a reason does not prove a
// hit.
void Component_Projectile::Kill() {
    m_owner->DestroyDrawnObject(DeathReasonID::ReachedTarget);
}
