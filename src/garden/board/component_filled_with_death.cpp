/*
 * Wears down the hit points of dead land until its owner comes back to life. A hit lowers the
 * target at once, and Update then moves the shown value towards it, repaints the land as it passes
 * into shallower levels, and drives the meter and the flash. Revival waits until the hit points
 * are zero and the meter is gone. Healing beyond the need is stored and spilled as new life
 * particles. The table of levels is static and shared, and must be filled before a component can
 * be initialised. Changes to saved fields are reported through Cell::NoteSavedChange.
 */
#include "garden/board/component_filled_with_death.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "fx/components/component_progress_meter.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/board/camera/scene_info_service.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/objects/drawn_object.h"
#include "services/analytics/level_utils.h"
#include "services/save/board_records.h"
#include "services/utils/object_pool.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"
#include "ui/hud/discovery/ui_panel_discovery.h"
#include "ui/hud/in_level_ui_event_handler.h"

using engine::TruncateToInt;

REGISTER_COMPONENT(Component_DisableOnDeath);

namespace {

// Passed in place of a particle's level where no particle sets the strength. DropParticles turns 8
// into 15 times the usual rate.
constexpr int kStrongestHit = 8;
constexpr int kLifeParticleKinds = 5;
constexpr float kMeterHeight = 0.3f;
// Between a meter and the one that it stands above, in the world.
constexpr float kMeterGap = 0.04f;
// A limit on the search for a free place, after which a meter stays where it is even if it still
// covers another.
constexpr int kMostMeterLifts = 8;

// The meters of dead land that show, in the order that they came.
std::vector<Ref<Component_ProgressMeter>>& ShownMeters() {
    static std::vector<Ref<Component_ProgressMeter>> meters;
    return meters;
}

// Land that heals at once side by side, as under a lantern or a shower of life, shows a meter over each tile, and the
// tiles stand closer than a meter is wide: a meter that comes after others stands above any that it would cover.
void StandClearOfOtherMeters(const Ref<Component_ProgressMeter>& meter) {
    std::vector<Ref<Component_ProgressMeter>>& shown = ShownMeters();
    // Meters are not taken off this list when they are destroyed, so those that are gone or have
    // lost their bar are dropped here, before their rectangles are asked for.
    std::erase_if(shown, [](const Ref<Component_ProgressMeter>& other) { return !other || !other->ProgressBar; });
    for (int lift = 0; lift < kMostMeterLifts; ++lift) {
        // Measured again on each pass, since a lift that clears one meter can bring this one over
        // another.
        const Rect rect = meter->WorldRect();
        const auto covered = std::ranges::find_if(shown, [&](const Ref<Component_ProgressMeter>& other) {
            return other != meter && other->WorldRect().Overlaps(rect);
        });
        if (covered == shown.end())
            break;
        // Puts the lower edge just above the top of the covered one: with a lower edge at 2.0 and
        // a top at 2.3, the lift is 0.34.
        meter->Lift((*covered)->WorldRect().YMax() - rect.y + kMeterGap);
    }
    shown.push_back(meter);
}
constexpr float kPopupGap = 0.4f;
constexpr float kDynamicParticleBaseScale = 3.5f;

// The rate grows by two for each level: level 1 keeps it, level 2 gives 3 times and level 8 gives
// 15 times. The lower bound of 1 keeps a level of 0 from turning the rate negative.
void DropParticles(Vector3 position, int level) {
    const Ref<SceneObject> effect = Instantiate("ParticleRoot_LifeParticleHit", position);
    effect->GetComponentInChildren<engine::ParticleSystem>()->rate *= static_cast<float>(std::max(1, 2 * level - 1));
}

// Outside a level, life is spilled only once the board has no dead cells. Until then the overheal
// stays stored in the component.
bool MaySpillLife() {
    const Ref<Board> board = Board::Instance();
    return board && engine::World::ActiveScene() != "Scene_Loading" &&
           (Game::GameState == GameStateID::InLevel || !board->HasDeadCells());
}

} // namespace

// A level that is added again replaces the old one in both tables. The old entry leaves the list
// before the dictionary forgets it, and the new one goes to the end, so levels must be added from
// lowest to highest for TrySetNewDeadLevel to search correctly.
void Component_FilledWithDeath::AddDeadLevel(int deadLevelValue, int deadHP, float deadSaturation, float deadBrightness,
                                             int revivalScore) {
    const auto level = MakeShared<DeadLevel>(deadLevelValue, deadHP, deadSaturation, deadBrightness, revivalScore);
    engine::RemoveFirst(LowToHighDeadLevels, DeadLevels[deadLevelValue]);
    DeadLevels.Add(deadLevelValue, level);
    LowToHighDeadLevels.push_back(level);
}

// The table's hit points serve as both start and maximum, so the meter begins empty. An unknown
// level leaves the flag unset, and a later call can still succeed. Without a revival score the
// points are 0, and ReturnToLife then awards nothing.
void Component_FilledWithDeath::InitDeadLevel(int level, const Ref<SceneObject>& root, bool giveRevivalScore) {
    const Shared<DeadLevel> known = DeadLevels[level];
    if (m_InitDeadLevelFlag || !known)
        return;
    const auto hp = static_cast<float>(known->HP);
    InitDeadLevel(level, root, hp, hp, giveRevivalScore ? known->RevivalScore : 0, m_revivalPointsMultiplier);
}

// Sets the flag but does not test it, so loading a save can replace an earlier state. The flash
// counter starts at the level itself, which leaves one last flash step to run before the component
// can sleep.
void Component_FilledWithDeath::InitDeadLevel(int level, const Ref<SceneObject>& root, float startingHP, float maxHP,
                                              int revivalPoints, float revivalPointsMult) {
    if (!DeadLevels[level])
        return;
    m_root = root;
    m_deadLevel = DeadLevels[level];
    m_startingDeadLevel = m_currentFlashDeadLevel = level;
    m_maxHP = maxHP;
    m_HP = m_HP_Target = startingHP;
    m_revivalPoints = revivalPoints;
    m_revivalPointsMultiplier = revivalPointsMult;
    m_InitDeadLevelFlag = true;
    Cell::NoteSavedChange();
    UpdateRendererSetAndAlignVisuals();
}

void Component_FilledWithDeath::InitFromSave(const Shared<SaveData_DeathComponent>& loadedDeathData,
                                             const Ref<SceneObject>& root) {
    const SaveData_DeathComponent& data = *loadedDeathData;
    InitDeadLevel(data.m_deadLevel, root, static_cast<float>(data.m_HP_Target), static_cast<float>(data.m_maxHP),
                  data.m_revivalPoints, data.m_revivalPointsMultiplier);
}

// Stores the target and not the shown value, so a heal that is still running counts as finished
// after loading. Fractions are cut off: a target of 14.9 is saved as 14.
Shared<SaveData_DeathComponent> Component_FilledWithDeath::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_DeathComponent>();
    record->m_deadLevel = m_deadLevel ? m_deadLevel->Level : 0;
    record->m_HP_Target = TruncateToInt(m_HP_Target);
    record->m_maxHP = TruncateToInt(m_maxHP);
    record->m_revivalPoints = m_revivalPoints;
    record->m_revivalPointsMultiplier = m_revivalPointsMultiplier;
    return record;
}

// Cuts the fractions off just as GetSaveDataObject does, or a target of 14.9 would never match its
// own record of 14. A field added to the record has to be added in both methods.
bool Component_FilledWithDeath::SavesAs(const SaveData_DeathComponent& record) const {
    return record.m_deadLevel == (m_deadLevel ? m_deadLevel->Level : 0) &&
           record.m_HP_Target == TruncateToInt(m_HP_Target) && record.m_maxHP == TruncateToInt(m_maxHP) &&
           record.m_revivalPoints == m_revivalPoints && record.m_revivalPointsMultiplier == m_revivalPointsMultiplier;
}

// A cell's record holds its death for as long as it has one.
void Component_FilledWithDeath::OnDestroyed() {
    TryDestroyMeter();
    Cell::NoteSavedChange();
}

void Component_FilledWithDeath::HitByLifeParticle(float strength, int particleItemLevel) {
    m_HP_Target -= strength;
    Cell::NoteSavedChange();
    if (m_HP_Target < 1)
        ++LevelUtils::Stats().noOfTilesHealedByHearts;
    // A target below zero is what the hit brought too much. With a target of 5 and a strength of 8
    // it becomes -3, so the target is set to 0 and the overheal grows by 3.
    if (m_HP_Target < 0)
        m_HPOverheal -= std::exchange(m_HP_Target, 0.0f);
    // Wakes the component even when no healing starts, since a hit on land that is already at zero
    // still leaves overheal to spill.
    SetEnabled(true);
    if (m_HP_Target != m_HP)
        StartHealing(particleItemLevel);
}

// Unlike a particle, this sets the target to zero without storing any overheal.
void Component_FilledWithDeath::HitByInfiniteHeal() {
    m_HP_Target = 0;
    Cell::NoteSavedChange();
    if (m_HP != 0)
        StartHealing(kStrongestHit);
}

// The rate covers the whole remaining gap in k_secondsForHPChange, whatever its size: from 30 to
// 15 it is 20 a second. A hit during a heal sets a new rate from the value shown at that moment.
void Component_FilledWithDeath::StartHealing(int particleItemLevel) {
    m_HP_DeltaPerSec = (m_HP - m_HP_Target) / k_secondsForHPChange;
    TryShowMeter();
    Flash();
    DropParticles(Object()->Position(), particleItemLevel);
}

// Both values drop together, so UpdateHP has nothing to do, and no flash or hit effect plays. The
// timeout wakes the component and takes down a meter that is showing, after which UpdateLife
// revives the owner. Without a meter that happens on the next update.
void Component_FilledWithDeath::InstantHeal(float pointsMultiplier) {
    m_HP = m_HP_Target = 0;
    m_revivalPointsMultiplier = pointsMultiplier;
    Cell::NoteSavedChange();
    StartMeterTimeout(k_METER_TIMEOUT_HEAL_SEQUENCE);
}

// A garden holds hundreds of these, so one that nothing is happening to sleeps. Whatever disturbs it wakes it.
void Component_FilledWithDeath::Update() {
    if (Destroyed)
        return;
    UpdateHP();
    UpdateMeter();
    UpdateFlash();
    UpdateLife();
    if (IsAtRest())
        SetEnabled(false);
}

// Hit points that are not zero and equal the target also mean that the target is not zero, so no
// overheal can be waiting here. A component without a level is never at rest, as UpdateLife still
// has to remove it.
bool Component_FilledWithDeath::IsAtRest() const {
    return m_deadLevel && m_HP != 0 && m_HP == m_HP_Target && !m_meter && m_currentFlashDeadLevel > m_deadLevel->Level;
}

void Component_FilledWithDeath::UpdateHP() {
    if (m_HP == 0 || m_HP <= m_HP_Target)
        return;
    // The bound makes the value land exactly on the target, which the equality tests here and in
    // IsAtRest rely on.
    m_HP = std::max(m_HP_Target, m_HP - m_HP_DeltaPerSec * Time::Delta());
    if (m_HP == m_HP_Target)
        StartMeterTimeout(k_METER_TIMEOUT_HEAL_SEQUENCE);
    TrySetNewDeadLevel();
}

// Searches from the deepest level for the first whose hit points lie below the current ones. With
// levels of 10, 20 and 30, a value of 25 gives the level of 20. At or below the lowest entry
// nothing is found, and the present level stays.
void Component_FilledWithDeath::TrySetNewDeadLevel() {
    const auto level = std::find_if(LowToHighDeadLevels.rbegin(), LowToHighDeadLevels.rend(),
                                    [&](const auto& candidate) { return static_cast<float>(candidate->HP) < m_HP; });
    if (level == LowToHighDeadLevels.rend() || *level == m_deadLevel)
        return;
    m_deadLevel = *level;
    Cell::NoteSavedChange();
    // During a flash that has not yet passed the new level, painting is left to the flash, which
    // ends on that level anyway.
    if (m_currentFlashDeadLevel > m_deadLevel->Level)
        m_look.Paint(*m_deadLevel, DeadLook::Tint::Softened);
}

void Component_FilledWithDeath::UpdateMeter() {
    if (m_meterTimingOut && m_meterTimeoutTimer.IsUpdateDone(Time::Delta()))
        TryDestroyMeter();
    if (!m_meter)
        return;
    // With 12 of 30 hit points left the slider stands at 0.6 and the text reads 18/30. A maximum
    // of zero counts as full, which avoids a division by zero.
    if (m_meter->slider_Progress)
        m_meter->slider_Progress->SetValue(m_maxHP > 0 ? 1 - m_HP / m_maxHP : 1);
    const std::string text = engine::Format("{0} {1}/{2}", ScriptLocalization::Script::HealingLandLabel(),
                                            std::max(0, TruncateToInt(m_maxHP - m_HP)), TruncateToInt(m_maxHP));
    for (const Ref<engine::Text>& label : {m_meter->OptionalLabel, m_meter->t_Optional}) {
        if (label)
            label->SetText(text);
    }
}

void Component_FilledWithDeath::Flash() {
    m_currentFlashDeadLevel = 0;
    m_flashFrameTimer.TimeTravelTo(0);
    SetEnabled(true);
}

// Step 0 shows the living look, and the steps after it paint level 1, 2 and so on up to the
// current level. For level 3 the counter ends at 4, which marks the flash as over. A number with
// no entry in the table paints nothing but still takes its time.
void Component_FilledWithDeath::UpdateFlash() {
    if (!m_deadLevel || m_currentFlashDeadLevel > m_deadLevel->Level)
        return;
    if (m_flashFrameTimer.Done()) {
        if (m_currentFlashDeadLevel == 0)
            m_look.Restore();
        else if (const Shared<DeadLevel>& step = DeadLevels[m_currentFlashDeadLevel])
            m_look.Paint(*step, DeadLook::Tint::Softened);
        ++m_currentFlashDeadLevel;
        m_flashFrameTimer.Reset();
    }
    m_flashFrameTimer.Update(Time::Delta());
}

// One that never got a level has no hit points either, and so goes here.
void Component_FilledWithDeath::UpdateLife() {
    // Land that is fully healed keeps its meter until the timeout removes it, so the full bar can
    // be seen before the owner revives. Overheal can spill meanwhile.
    if (m_HP == 0 && !m_meter) {
        ReturnToLife();
    } else if (m_spillTimer.IsUpdateDone(Time::Delta())) {
        m_spillTimer.Reset();
        CreateLifeParticlesIfOverhealed();
    }
}

void Component_FilledWithDeath::ReturnToLife() {
    // Makes revival happen once, whether it comes from Update or from a direct call. OnRecycle
    // sets the same flag, so a recycled owner gives no points and raises no event.
    if (std::exchange(Destroyed, true))
        return;
    m_look.Restore();
    // The product is cut to a whole number: 5 points at 1.5 give 7.
    const int points = TruncateToInt(m_revivalPointsMultiplier * static_cast<float>(m_revivalPoints));
    if (const Ref<Level> level = DrawnObject::CurrentLevel(); level && m_revivalPoints > 0 && points > 0)
        level->UpdatePointsCount(points);

    TryDestroyMeter();
    Instantiate("ParticleRoot_TileRestored", Object()->Position());
    CreateLifeParticlesIfOverhealed();
    Destroy(this);
    Event_OnRevived.Raise();
    if (const Ref<DrawnObject> owner = GetComponent<DrawnObject>())
        UIPanel_Discovery::TryItemDiscovered(owner);
}

Task<> Component_FilledWithDeath::CreateLifeParticlesIfOverhealed() {
    if (m_HPOverheal <= 0 || !MaySpillLife())
        co_return;
    const Vector2 origin = Object()->Position();
    // Taken out while the particles are made, so that a spill that starts meanwhile cannot spend it again.
    float overheal = std::exchange(m_HPOverheal, 0.0f);
    const int inFlight = engine::CountOf(DrawnObject::CategoryObjects[CategoryID::LifeParticles]);

    // The loop stops while one place is left, which the single dynamic particle below takes. With
    // 30 in flight the budget is 10, so up to 9 ordinary particles are made and the dynamic one
    // brings the total to 40.
    for (int budget = k_maxLifeParticlesBeforeDynamicParticle - inFlight; budget > 1 && overheal > 0; --budget) {
        const Ref<DrawnObject> particle = co_await GetLargestLifeParticleForStrength(overheal);
        if (!particle) {
            // A rest too small for the weakest kind is put back, where later overheal can add to
            // it. It is added and not assigned, because a hit may have stored more during the
            // wait.
            m_HPOverheal += overheal;
            co_return;
        }
        particle->SetRootPosition(origin);
        overheal -= particle->Strength();
    }
    if (overheal <= 0)
        co_return;

    if (const Ref<DrawnObject> particle = co_await DrawnObject::CreateAsync("Life_Particle_Dynamic_Root")) {
        particle->SetStrength(overheal);
        particle->SetRootPosition(origin);
        // The size grows with the logarithm, so a huge rest stays within bounds: a strength of 100
        // gives 5.5, and 10000 gives 7.5.
        particle->ScaleRestingScale(kDynamicParticleBaseScale + std::log10(overheal));
    }
}

// Gives null when even the first kind is too strong. The search stops at the first kind above the
// strength, so the kinds must be numbered from weak to strong. Were their strengths 1, 3 and 9, a
// call with 5 would choose the second.
Task<Ref<DrawnObject>> Component_FilledWithDeath::GetLargestLifeParticleForStrength(float strength) {
    std::string largest;
    for (int kind = 1; kind <= kLifeParticleKinds; ++kind) {
        const std::string name = fmt::format("Life_Particle_{}_Root", kind);
        if (MatchObjectDefinition::GetDefinition(name)->Strength > strength)
            break;
        largest = name;
    }
    if (largest.empty())
        co_return nullptr;
    co_return co_await DrawnObject::CreateAsync(largest);
}

void Component_FilledWithDeath::TryShowMeterFromPlayerTouch() {
    if (IsImmune()) {
        TryDestroyMeter();
        ShowImmuneInfoPopup();
        return;
    }
    TryShowMeter();
    // Has to follow TryShowMeter, which cancels a running timeout.
    StartMeterTimeout(k_METER_TIMEOUT_TAPPED_BY_PLAYER);
}

// Reuses a meter that is already up. Without the level's interface or its pool there is no meter,
// and healing goes on without one.
void Component_FilledWithDeath::TryShowMeter() {
    const auto ui = InLevel_UIEventHandler::Instance();
    if (!m_meter && !IsImmune() && ui && ui->progressBarPool) {
        m_progressBar = ui->progressBarPool->Request();
        m_meter = Object()->AddComponent<Component_ProgressMeter>();
        m_meter->Init(Object(), m_progressBar, kMeterHeight, true, 0);
        StandClearOfOtherMeters(m_meter);
        // News, such as a discovery that the healing brought, leaves the meter to be read, as it does what an elf
        // says.
        Toast::Instance().KeepClearOf(m_progressBar, CameraManager::Camera());
    }
    if (!m_meter)
        return;
    // Keeps an earlier timeout from taking the meter away during a new heal. UpdateHP starts the
    // timeout again when the target is reached.
    m_meterTimingOut = false;
    UpdateMeter();
    SetEnabled(true);
}

// Can be called at any time and more than once, as the members are emptied before their old values
// are used. The bar came from the pool and goes back there, or is destroyed if the interface has
// gone.
void Component_FilledWithDeath::TryDestroyMeter() {
    m_meterTimingOut = false;
    if (const auto meter = std::exchange(m_meter, nullptr))
        meter->Detach();
    const Ref<SceneObject> bar = std::exchange(m_progressBar, nullptr);
    if (!bar)
        return;
    Toast::Instance().StopKeepingClearOf(bar);
    if (const auto ui = InLevel_UIEventHandler::Instance(); ui && ui->progressBarPool)
        ui->progressBarPool->Return(bar);
    else
        Destroy(bar);
}

// Also wakes the component, because the timer advances only in Update.
void Component_FilledWithDeath::StartMeterTimeout(float seconds) {
    m_meterTimeoutTimer.Set(seconds);
    m_meterTimingOut = true;
    SetEnabled(true);
}

void Component_FilledWithDeath::ShowImmuneInfoPopup() {
    // Repeated taps do not stack popups while one is still there.
    if (m_immunePopup)
        return;
    const Vector3 above(Object()->Position().x, Globals::GetTotalBounds(Object()).Max().y + kPopupGap, 0);
    m_immunePopup = SceneUIController::ShowPopup("InWorld/WorldUI_ImmuneLand_Popup", above);
}

void Component_FilledWithDeath::UpdateRendererSetAndAlignVisuals() {
    if (Destroyed || !m_deadLevel)
        return;
    // Collect keeps the looks that it already has, so this can be called again when the object has
    // gained new pictures.
    m_look.Collect(m_root);
    m_look.Paint(*m_deadLevel, DeadLook::Tint::Softened);
}

// Nothing remembers the earlier look here, so the paint cannot be undone through this class, and a
// second call would darken the sprite further.
void Component_FilledWithDeath::SetSpriteDeath(const Ref<engine::Renderer>& spriteRenderer, int level) {
    if (spriteRenderer && DeadLevels[level])
        DeadLook::PaintOnce(*spriteRenderer, *DeadLevels[level], DeadLook::Tint::Plain);
}

// The living look is put back for the next use of the object, and the flag stops Update and
// ReturnToLife from acting on it.
void Component_FilledWithDeath::OnRecycle() {
    m_look.Restore();
    Destroyed = true;
}

void Component_FilledDeathColor::SetFillLevel(int colorLevel) {
    if (!Component_FilledWithDeath::DeadLevels[colorLevel])
        return;
    fillDeathColorLevel = colorLevel;
    UpdateRendererSetAndAlignVisuals();
}

void Component_FilledDeathColor::UpdateRendererSetAndAlignVisuals() {
    m_look.Collect(Object());
    if (const Shared<DeadLevel>& level = Component_FilledWithDeath::DeadLevels[fillDeathColorLevel])
        m_look.Paint(*level, DeadLook::Tint::Plain);
}

// Shows the effect of a hit and changes nothing else, since this component has no hit points.
void Component_FilledDeathColor::HitByLifeParticle() {
    DropParticles(Object()->Position(), kStrongestHit);
}

void Component_FilledDeathColor::ReturnToLife() {
    if (std::exchange(Destroyed, true))
        return;
    m_look.Restore();
    Destroy(this);
    Event_OnRevived.Raise();
}

void Component_DisableOnDeath::Describe(Fields& fields) {
    fields.Add("target", target);
}

void Component_DisableOnDeath::OnEnabled() {
    if (!target) {
        Destroy(this);
        return;
    }
    // Starts from what the target shows now, so that the first check in Watch corrects it if it
    // does not match the owner's state.
    m_stopped = !target->IsActive();
    m_watch = StartRoutine(Watch());
}

// Looks once a second, so the target can lag behind the owner by about that long. It is switched
// only when the state changes: an active target on a dead owner is hidden once and then left
// alone. The routine ends when the target is gone.
Routine Component_DisableOnDeath::Watch() {
    while (target) {
        const bool dead = static_cast<bool>(GetComponent<Component_FilledWithDeath>());
        if (std::exchange(m_stopped, dead) != dead)
            target->SetActive(!dead);
        co_await WaitSeconds(1);
    }
}
