/*
 * Steers a particle to a tile or an enemy and spends its strength on arrival. Update first lets a
 * pressed cell redirect the flight, then replaces a target that is no longer valid, then tests for
 * a hit. Component_BurstToTarget does the flying and has to be told of each change of target,
 * while the two target fields here decide what gets hit. m_die stops Update once the particle has
 * finished or lies in the pool, and OnReuse clears it.
 */
#include "garden/board/life/component_life_particle.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "fx/components/component_burst_to_target.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/enemy.h"
#include "garden/objects/object_anim.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"

REGISTER_COMPONENT(Component_LifeParticle);

namespace {

// Covers an empty handle and a cell without a death component too, so callers may pass whatever
// they hold.
bool NeedsHealing(const Ref<Cell>& cell) {
    return cell && cell->DeathComponent() && cell->DeathComponent()->NeedsMoreHealing();
}

// In the first lesson, life goes to the land under the dead orb.
Ref<Cell> TutorialTile() {
    const auto tutor = UI_TutorManager::Instance();
    if (!tutor || !tutor->IsInTutorName("first_enter"))
        return nullptr;
    for (const Ref<DrawnObject>& orb : DrawnObject::CategoryObjects[CategoryID::LifeOrbs]) {
        // The first dead orb settles the matter: if it has no footprint the result is null, and
        // later orbs are not tried.
        if (orb && orb->Dead())
            return orb->m_metaCell ? orb->m_metaCell->OppositeAnchor() : nullptr;
    }
    return nullptr;
}

// A shower of particles is heard once a second.
void PlayHitSound(Vector2 position) {
    // The time is shared by all particles, and minus infinity lets the first hit sound whatever
    // the clock shows. A hit within a second of the last one that sounded also gives no vibration.
    static double lastPlayLifeParticleHit = -std::numeric_limits<double>::infinity();
    if (Time::PreciseRealNow() - lastPlayLifeParticleHit <= 1)
        return;
    lastPlayLifeParticleHit = Time::PreciseRealNow();
    AudioManager::Instance()->PlayAt(AudioManager::SFX_Bundle_LifeParticleHit, BundlePlayTypeID::Random, position);
    VibrateSystem::PlayImpact();
}

} // namespace

void Component_LifeParticle::OnStarted() {
    m_drawnObject = GetComponent<DrawnObject>();
    m_componentBurstToTarget = GetComponent<Component_BurstToTarget>();
    if (!m_drawnObject || !m_componentBurstToTarget) {
        m_die = true;
        if (m_drawnObject)
            m_drawnObject->DestroyDrawnObject(DeathReasonID::Error);
        return;
    }

    m_componentBurstToTarget->UseLifeParticleFlightTiming();
    if (m_drawnObject->IsIcon) {
        // An icon keeps its board object but loses both parts that would make it fly. The list
        // names Ref<Component> because its elements need one common type.
        for (const Ref<Component>& part : {Ref<Component>(this), Ref<Component>(m_componentBurstToTarget)}) {
            part->SetEnabled(false);
            Destroy(part);
        }
    } else if (HasValidTarget()) {
        m_componentBurstToTarget->SetTarget(TargetObject(), m_drawnObject->RootPosition());
    }
}

void Component_LifeParticle::OnReuse() {
    m_die = false;
    if (m_componentBurstToTarget)
        m_componentBurstToTarget->UseLifeParticleFlightTiming();
}

// Clears both targets so that the next use cannot fly at something chosen in an earlier life. The
// burst keeps its own target and has to be cleared as well.
void Component_LifeParticle::OnRecycle() {
    m_targetTile = nullptr;
    m_targetEnemy = nullptr;
    m_die = true;
    if (m_componentBurstToTarget)
        m_componentBurstToTarget->SetNewTarget(nullptr);
}

void Component_LifeParticle::Update() {
    // A turn to the finger ends this frame's work. On the next frame the pressed cell already is
    // the target, so TurnToFinger returns false and the hit test runs again.
    if (m_die || !m_componentBurstToTarget || TurnToFinger())
        return;
    // A target can be killed or healed by something else in mid-flight, so it is checked afresh
    // each frame. If the choice ends in Finish, no target is valid and Hit is not reached.
    if (!HasValidTarget())
        ChooseTargetOrFinish();
    if (HasValidTarget() && HasReachedTarget())
        Hit();
}

bool Component_LifeParticle::IsEnemyValid() const {
    return m_targetEnemy && !m_targetEnemy->Killed;
}

bool Component_LifeParticle::IsTileValid() const {
    return NeedsHealing(m_targetTile);
}

Ref<SceneObject> Component_LifeParticle::TargetObject() const {
    if (IsEnemyValid())
        return m_targetEnemy->Object();
    return IsTileValid() ? m_targetTile->Object() : nullptr;
}

bool Component_LifeParticle::TurnToFinger() {
    const Ref<Cell>& pressed = MasterObjectMover::Instance().DeathCellUnderCursor();
    // Holding the finger on the present target must not restart the flight each frame. An empty
    // cell, or one that needs no healing, leaves the target as it was.
    if (pressed == m_targetTile || !NeedsHealing(pressed) || !(Game::InAHomeArea() || Game::InAnEventArea()))
        return false;
    m_targetTile = pressed;
    m_componentBurstToTarget->SetNewTarget(TargetObject());
    return true;
}

void Component_LifeParticle::ChooseTargetOrFinish() {
    // The coin only decides which kind is tried first. The other kind is tried if the first yields
    // no valid target.
    const bool enemyFirst = Globals::CoinFlip();
    enemyFirst ? ChooseEnemy() : ChooseTile();
    if (!HasValidTarget())
        enemyFirst ? ChooseTile() : ChooseEnemy();
    if (HasValidTarget()) {
        m_componentBurstToTarget->SetNewTarget(TargetObject());
        return;
    }

    // The strength is read before Finish, which may destroy the object. The fraction is dropped,
    // so 2.9 gives 2 points.
    const int points = engine::TruncateToInt(m_drawnObject->Strength());
    Finish();
    if (const Ref<Level> level = DrawnObject::CurrentLevel())
        level->UpdatePointsCount(points);
}

void Component_LifeParticle::ChooseEnemy() {
    m_targetEnemy = Enemy::GetEnemyWithLeastLife();
}

void Component_LifeParticle::ChooseTile() {
    const Ref<Board> board = Board::Instance();
    if (!board)
        return;
    // The lesson's tile overrides the weighted choice, but only while it still needs healing.
    if (const Ref<Cell> taught = TutorialTile(); NeedsHealing(taught)) {
        m_targetTile = taught;
        return;
    }

    const Vector2 from = m_drawnObject->Position2D();
    const auto candidates =
        board->GetDeadCellsClosestTo(from, k_numTargetsToChooseFrom, DeadCellSearchID::NeedsHealing);
    const std::vector<float> weights = WeighTiles(candidates, from);
    engine::OrderedMap<Ref<Cell>, float> weighted;
    // The weights come back in the order of the candidates, so the two lists are paired by index.
    for (size_t i = 0; i < candidates.size(); ++i)
        weighted.Set(candidates[i], weights[i]);
    m_targetTile = Globals::RandomElementWeighted(weighted);
}

// Each candidate must have a death component. With cells at distances 1 and 3 and depths 1 and 2,
// the weights are (3 + 1 - 1) / 1 = 3 and (3 + 1 - 3) / 4 = 0.25. The added 1 keeps the farthest
// cell above zero.
std::vector<float> Component_LifeParticle::WeighTiles(const std::vector<Ref<Cell>>& candidates, Vector2 from) {
    float farthest = 0;
    for (const Ref<Cell>& cell : candidates)
        farthest = std::max(farthest, engine::Distance(from, cell->Center()));

    std::vector<float> weights;
    for (const Ref<Cell>& cell : candidates) {
        const Shared<DeadLevel>& deadLevel = cell->DeathComponent()->DeadLevel_();
        // A missing level or one below 1 counts as 1, which also keeps the divisor from being
        // zero.
        const int depth = deadLevel ? std::max(1, deadLevel->Level) : 1;
        weights.push_back((farthest + 1 - engine::Distance(from, cell->Center())) / static_cast<float>(depth * depth));
    }
    return weights;
}

// Touching the enemy or entering the tile counts as arrival even before the burst reports its
// flight done.
bool Component_LifeParticle::HasReachedTarget() const {
    return m_componentBurstToTarget->ReachedTarget() || (IsEnemyValid() && m_drawnObject->Intersects(m_targetEnemy)) ||
           (IsTileValid() && m_targetTile->ContainsPoint(m_drawnObject->Position2D()));
}

void Component_LifeParticle::Hit() {
    m_die = true;
    PlayHitSound(m_drawnObject->Position2D());
    // The enemy is preferred, in the same order as in TargetObject. Update calls this only with a
    // valid target, so the other branch can rely on a tile with a death component.
    if (IsEnemyValid()) {
        Instantiate("ParticleRoot_LifeParticleHitEnemy", m_targetEnemy->RootPosition());
        ObjectAnim::PlayObjectHitByProjectile(m_targetEnemy);
        m_targetEnemy->DoDamage(m_drawnObject->Strength());
    } else {
        m_targetTile->DeathComponent()->HitByLifeParticle(m_drawnObject->Strength(),
                                                          m_drawnObject->Definition->ItemLevel);
    }
    Finish();
}

void Component_LifeParticle::Finish() {
    m_die = true;
    // If the object refuses the dying state it is destroyed directly.
    if (!m_drawnObject->TrySetToSetToDying(DeathReasonID::ReachedTarget))
        m_drawnObject->DestroyDrawnObject(DeathReasonID::ReachedTarget);
}
