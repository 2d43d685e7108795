/*
 * Drops loot in timed pulses and removes objects that have nothing left to give. Init must come
 * before OnStarted, which reads the pulse range from the definition that Init stores; after that
 * Update runs the timer and calls TrySpawn when it is done. The spawner and the auto-kill meet
 * only in the charge count on the DrawnObject, which the first lowers and the second watches.
 */
#include "fx/components/component_spawner.h"

#include "data/definitions/match_object_definition.h"
#include "data/definitions/spawn_behavior_definition.h"
#include "data/loot/loot_table.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "engine/canvas/slider.h"
#include "fx/components/component_progress_meter.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "garden/objects/object_anim.h"
#include "settings/audio/audio_manager.h"

REGISTER_COMPONENT(Component_SpawnOrTapFinishAutoKill);

void Component_Spawner::Init(const Ref<DrawnObject>& drawnObject) {
    m_drawnObject = drawnObject;
    m_spawnDef = drawnObject->Definition->SpawnDefinition;
}

void Component_Spawner::OnStarted() {
    ResetSpawnTimer();
    TryAddProgressMeter();
}

void Component_Spawner::ResetSpawnTimer() {
    m_timeToNextSpawn.Set(m_spawnDef->SpawnPulseSecondsRange);
}

void Component_Spawner::TryAddProgressMeter() {
    // An object that already has a meter gets no second one; m_progressMeter then stays null and
    // the slider update is skipped.
    if (Game::InLevelOrHome() && m_spawnDef->ShowProgressBar && !m_drawnObject->HasProgressMeter())
        m_progressMeter = m_drawnObject->AttachProgressBar("InWorld/WorldUI_Slider_Emit");
}

void Component_Spawner::Update() {
    if (Game::IsSimulationPaused() || !Game::InLevelOrHome() || Game::InAnEventArea_Type2_ScorePuzzle())
        return;
    // Spent charges switch the component off for good as far as this class goes. Infinite spawners
    // never look at the count.
    if (!m_drawnObject || (!m_spawnDef->HasInfiniteSpawns() && m_drawnObject->m_spawnChargesLeft < 1))
        return SetEnabled(false);
    // The timer is held here, not reset, so the wait resumes where it stopped.
    if (!m_drawnObject->CanSpawnObjectsRightNow())
        return;
    if (m_timeToNextSpawn.IsUpdateDone(Time::Delta()))
        TrySpawn();
    UpdateSpawnProgressMeter();
}

void Component_Spawner::UpdateSpawnProgressMeter() const {
    if (m_progressMeter && m_progressMeter->slider_Progress)
        m_progressMeter->slider_Progress->SetValue(m_timeToNextSpawn.PercentElapsed());
}

void Component_Spawner::TrySpawn() {
    const int count = m_spawnDef->SpawnCountPerPulse.Random();
    int placed = 0;
    // Stops at the first drop that fails. With a count of 3 and room for 2, both drops stay on the
    // board, but no charge is spent, no animation plays and the full wait begins again.
    while (placed < count && SpawnSomething())
        ++placed;
    // A pulse that rolls 0 would also match placed, so the first test keeps it from costing a
    // charge.
    if (count > 0 && placed == count) {
        ObjectAnim::PlaySpawnedSomething(m_drawnObject);
        if (!m_spawnDef->HasInfiniteSpawns()) {
            --m_drawnObject->m_spawnChargesLeft;
            m_drawnObject->NoteSavedChange();
        }
    }
    ResetSpawnTimer();
}

bool Component_Spawner::SpawnSomething() {
    const Shared<LootTable> loot = m_spawnDef->SpawnNearby_LootTable();
    if (!loot)
        return false;
    const auto drop =
        loot->TryDropWithinRadius(m_drawnObject, m_spawnDef->SpawnRadius, !m_spawnDef->SuppressSpawnSwoop);
    if (!drop)
        return false;
    const Shared<engine::AudioClip> sound = m_spawnDef->SFX_SpawnItem();
    // The sound comes from the place of the drop, with a general one when the definition names
    // none.
    AudioManager::Instance()->PlayAt(sound ? sound : AudioManager::SFX_ObjectGrowsOrMiscAppears, drop->Object());
    return true;
}

void Component_SpawnOrTapFinishAutoKill::OnStarted() {
    m_drawnObject = GetComponent<DrawnObject>();
    const bool isOnBoard =
        m_drawnObject && m_drawnObject->Definition && !m_drawnObject->IsIcon && Game::InLevelOrHome();
    const auto spawns = isOnBoard ? m_drawnObject->Definition->SpawnDefinition : nullptr;
    // Infinite spawners never run dry, so they are not watched; neither are icons nor objects
    // without a spawn definition.
    SetEnabled(spawns && !spawns->HasInfiniteSpawns());
}

void Component_SpawnOrTapFinishAutoKill::Update() {
    if (!m_drawnObject)
        return SetEnabled(false);
    const MatchObjectDefinition& kind = *m_drawnObject->Definition;
    const bool hasTaps = kind.InfiniteTaps || m_drawnObject->m_tapsLeft >= 1;
    // Taps that recharge keep the object alive at zero: with no charges, no taps and recharging
    // on, it stays.
    const bool getsTaps = kind.TapBehavior && kind.TapBehavior->RechargesTaps;
    if (m_drawnObject->m_spawnChargesLeft <= 0 && !hasTaps && !getsTaps)
        KillSelf();
}

void Component_SpawnOrTapFinishAutoKill::KillSelf() {
    // Switched off first, so that no later Update asks for the removal again.
    SetEnabled(false);
    m_drawnObject->DestroyDrawnObject(DeathReasonID::Tapped);
}
