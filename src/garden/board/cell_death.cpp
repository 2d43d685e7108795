/*
 * Turns a cell's land dead, brings it back to life, and keeps the board, the occupant and the
 * effects in step. Bites add up in m_deadeningProgressPercent and show a meter until the sum
 * reaches 1, when MakeDead takes over. The healing calls go to the death component, whose
 * Event_OnRevived leads back into CellReturnedToLife. The fill colour is a separate look for land
 * that is still alive: ShowDead counts it, Dead does not.
 */
#include "core/globals/globals.h"
#include "engine/canvas/slider.h"
#include "fx/components/component_progress_meter.h"
#include "fx/tween/game_tween.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/fog/cloud_dungeon.h"
#include "garden/extras/particle_manager.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/goal_manager.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/hud/discovery/ui_panel_discovery.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/widgets/dragon_book_pip.h"

namespace {

constexpr const char* kDeadeningBar = "InWorld/WorldUI_Slider_DeadeningTile";
constexpr const char* kDeadeningParticles = "ParticleRoot_TileDeadeningInProgress";
constexpr float kDeadeningBarHeight = 0.4f;
constexpr int kFillColorLevel = 4;

// The goal is credited in any level state, but the banner and the sound need a level in the
// Playing state.
void AnnounceAllLandHealed(const Level& level) {
    GoalManager::AllLandHealed();
    if (level.State() != LevelStateID::Playing)
        return;
    if (const auto ui = InLevel_UIEventHandler::Instance())
        ui->ShowBanner(&ScriptLocalization::Script::Banner_AllLandHealed);
    AudioManager::Instance()->Play(AudioManager::SFX_AllLandHealed);
}

} // namespace

// Holding the component is not enough: one that is flagged Destroyed counts as living land.
bool Cell::Dead() const {
    return m_deathComponent && !m_deathComponent->Destroyed;
}

bool Cell::ShowDead() const {
    return Dead() || (FillDeathColor && !FillDeathColor->Destroyed);
}

// A missing neighbour counts as not living, so a corner cell whose two neighbours are dead gives
// false.
bool Cell::HasAnyLivingNeighbors() const {
    return std::ranges::any_of(Neighbors(), [](const Ref<Cell>& cell) { return cell && !cell->Dead(); });
}

Ref<Component_FilledWithDeath> Cell::AttachDeathComponent() {
    if (!m_deathComponent) {
        // Subscribing only where the component is made keeps repeated calls from adding a second
        // subscription.
        m_deathComponent = Object()->AddComponent<Component_FilledWithDeath>();
        m_deathComponent->Event_OnRevived.Subscribe(this, &Cell::CellReturnedToLife);
        NoteSavedChange();
    }
    return m_deathComponent;
}

// The progress outlasts death and revival, so land that was once eaten falls again at the first bite.
void Cell::AddDeadeningProgress(float percentTowardDead, int maxPossibleDeadLevel) {
    if (Dead())
        return;
    // Two bites of 0.4 make 0.8 and show the meter; a third makes 1.2 and kills. The sum is not
    // lowered here, so after a revival a bite of 0.1 makes 1.3 and kills at once.
    m_deadeningProgressPercent += percentTowardDead;
    // The inner max keeps the upper bound at 1 or more when the caller passes 0 or a negative
    // level.
    if (m_deadeningProgressPercent >= 1)
        MakeDead(Globals::RandomInt(1, std::max(1, maxPossibleDeadLevel)));
    else
        TryShowDeadeningMeter();
}

void Cell::TryShowDeadeningMeter() {
    Marks& marks = GiveMarks();
    // Reset comes before the early return, so a bite on a visible meter starts its timeout of 3
    // again without adding the particles twice.
    marks.m_deadeningMeterTimeOutTimer.Reset();
    if (marks.m_deadeningMeter)
        return;
    SetDeadeningMeter(Object()->AddComponent<Component_ProgressMeter>());
    marks.m_deadeningMeter->Init(Object(), kDeadeningBar, kDeadeningBarHeight, true, 0);
    ParticleManager::AddLoopedParticlesTo(kDeadeningParticles, Object(), UniqueCellID());
}

void Cell::TryDestroyDeadeningMeter() {
    if (!m_marks || !m_marks->m_deadeningMeter)
        return;
    m_marks->m_deadeningMeter->DetachProgressBar();
    SetDeadeningMeter(nullptr);
    // The name and the id must be the same as in TryShowDeadeningMeter, which added the particles.
    ParticleManager::RemoveLoopedParticlesFrom(kDeadeningParticles, Object(), UniqueCellID());
}

// A cell has work in each frame only while it shows its meter.
void Cell::SetDeadeningMeter(const Ref<Component_ProgressMeter>& meter) {
    // Clearing the meter of a cell without marks must not create them.
    if (meter || m_marks)
        GiveMarks().m_deadeningMeter = meter;
    SetEnabled(static_cast<bool>(meter));
}

void Cell::Update() {
    if (!m_marks || !m_marks->m_deadeningMeter)
        return;
    if (const auto& slider = m_marks->m_deadeningMeter->slider_Progress)
        slider->SetValue(m_deadeningProgressPercent);
    if (m_marks->m_deadeningMeterTimeOutTimer.IsUpdateDone(Time::Delta()))
        TryDestroyDeadeningMeter();
}

void Cell::MakeDead(int deadLevel) {
    // The level is capped only from above; AddDeadeningProgress already asks for 1 or more.
    const int level = std::min(DeadLevel::s_MaxDeadLevel, deadLevel);
    m_board->AddDeathComponentToCell(this)->InitDeadLevel(level, Object(), true);
    if (m_occupant)
        m_occupant->TryAddDeathComponents();
    for (const Ref<DrawnObject>& above : GetOffGridObjectsAboveMe())
        above->TryAddDeathComponents();

    AudioManager::Instance()->PlayAt(AudioManager::SFX_TileKilled, Object());
    GameTween::ShakeCamera_LandKilled();
    Instantiate("ParticleRoot_TileDeadened", Object()->Position());
    TryDestroyDeadeningMeter();
    m_board->TryAddLevelDyingVFX();
    if (IsLockedKeyhole() && KeyObjectSilhoutte)
        KeyObjectSilhoutte->MakeDead();
    if (m_board->LivingCells.empty())
        Game::Instance()->Defeated();
}

void Cell::TryInstantHeal() {
    if (Dead())
        m_deathComponent->InstantHeal(1);
}

bool Cell::TryInfiniteHeal() {
    if (!Dead())
        return false;
    m_deathComponent->HitByInfiniteHeal();
    return true;
}

bool Cell::TryInfiniteHealNeighbors() {
    bool healed = false;
    // The |= does not short-circuit, so the remaining neighbours are still healed after the first
    // success.
    for (const Ref<Cell>& neighbor : Neighbors())
        healed |= neighbor && neighbor->TryInfiniteHeal();
    return healed;
}

void Cell::TryAddFillDeathColor() {
    if (Dead())
        return;
    if (!FillDeathColor)
        FillDeathColor = Object()->AddComponent<Component_FilledDeathColor>();
    FillDeathColor->SetFillLevel(kFillColorLevel);
    if (m_occupant)
        m_occupant->TryAddFillDeathColor();
}

void Cell::TryRemoveFillDeathColor() {
    if (Dead())
        return;
    // The field is emptied before the call, so ShowDead no longer sees the fill while it is being
    // removed.
    if (const auto fill = std::exchange(FillDeathColor, nullptr))
        fill->RemoveFillDeathColor();
    if (!m_occupant)
        return;
    m_occupant->TryRemoveFillDeathColor();
    UIPanel_Discovery::TryItemDiscovered(m_occupant);
    DragonBookPip::TryUpdateDragonBookPIP(m_occupant);
}

void Cell::CellReturnedToLife() {
    // This comes first so that Dead() is already false for everything notified below.
    m_deathComponent = nullptr;
    NoteSavedChange();
    // Without a board, or in the loading scene, the cell itself is alive again but lists, goals
    // and effects stay untouched.
    if (!m_board || engine::World::ActiveScene() == "Scene_Loading")
        return;

    // A cell under fog joins the lists when the fog lifts.
    const Ref<Cell> self(this);
    const bool listed = !Fogged();
    if (listed)
        m_board->TryRemoveLevelDyingVFX();
    engine::RemoveFirst(m_board->DeadCells, self);
    engine::RemoveFirst(m_board->OutterRingDeadCells, self);
    if (listed)
        m_board->LivingCells.push_back(self);
    // The check follows the removal from both dead lists, so this cell no longer holds the
    // announcement back. Dead cells under fog still do.
    if (!m_board->HasDeadCells() && !CloudDungeon::IsThereAnyCellWithFogAndDead())
        AnnounceAllLandHealed(*m_board->m_ownerLevel);

    if (m_occupant)
        m_occupant->TryRemoveDeathComponents();
    else if (listed)
        m_board->EmptyLivingCells.push_back(self);
    if (IsLockedKeyhole() && KeyObjectSilhoutte)
        KeyObjectSilhoutte->MakeAlive();
    for (const Ref<DrawnObject>& above : GetOffGridObjectsAboveMe())
        above->TryRemoveDeathComponents();

    AudioManager::Instance()->PlayAt(AudioManager::SFX_ReviveDeadLand, Center());
    GoalManager::HealLandCell();
    for (const Ref<Cell>& neighbor : Neighbors())
        CellReturnedToLife_NotifyNeighbor(neighbor);
}

void Cell::CellReturnedToLife_NotifyNeighbor(const Ref<Cell>& neighbor) {
    // An object covering both cells is this cell's own occupant and is not told about itself.
    if (neighbor && neighbor->Occupied() && neighbor->Occupant() != m_occupant)
        neighbor->Occupant()->NeighborCellJustRevived(this);
}
