/*
 * Runs a house where creatures sleep or relax, with one sleeper at a time on the clock. EnterHome
 * files a creature under Sleepers or Relaxers and hides it. Update starts an appointment for the
 * front sleeper and lets it out refreshed when the time is up. Waking, paying and ejecting lead to
 * ForceDragonOutOfHome, which takes the creature off the lists before ExitHome shows it at the
 * door. The finish time can outlast its sleeper, so a null currentSleeper is the sign that a new
 * appointment is due.
 */
#include "garden/creatures/component_monster_home.h"

#include "core/globals/globals.h"
#include "economy/currencies.h"
#include "fx/components/component_progress_meter.h"
#include "fx/tween/game_tween.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/buffs/buff_improve_manager.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/creatures/shouts.h"
#include "garden/creatures/sleep_reductions.h"
#include "garden/objects/object_anim.h"
#include "progress/tips/tome_tip.h"
#include "services/analytics/econ_types.h"
#include "services/save/object_part_records.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/u_push_notification.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/floating_text.h"

REGISTER_COMPONENT(Component_MonsterHome);

namespace {

constexpr float kSpeedUpCostPerMinute = 0.5f;
// Drawn once a frame, this lets a relaxer out after 20 frames on average, about a third of a
// second at 60 frames a second.
constexpr float kChanceToLeaveEachFrame = 0.05f;
constexpr float kChanceOfGreeting = 0.5f;
// An advert is not worth watching for a sleeper that is nearly done.
constexpr int kNearlyAwakeSeconds = 60;

void UpdateWakeUpNotification() {
    UPushNotification::Instance()->SendPushMonsterWakeUP();
}

bool LevelIsLoaded() {
    return DrawnObject::CurrentLevel() && DrawnObject::CurrentLevel()->LoadComplete;
}

// Compares creatures by the capacity in their definition, not by what they have left. The
// reference must not be null.
int StaminaOf(const Ref<Monster>& monster) {
    return monster->MonsterDef()->WorkCapacity;
}

// Every house from its creation to its destruction, active or not.
std::vector<Component_MonsterHome*>& CreatedHomes() {
    // The vector is never freed, so a house destroyed while the program exits can still take
    // itself off the list.
    static auto& homes = *new std::vector<Component_MonsterHome*>;
    return homes;
}

// Creatures that have vanished are left out, so the result can be shorter than the list.
std::vector<uint64_t> GuidsOf(const Monster::List& monsters) {
    std::vector<uint64_t> guids;
    for (const Ref<Monster>& monster : monsters) {
        if (monster)
            guids.push_back(monster->GUID());
    }
    return guids;
}

} // namespace

void Component_MonsterHome::Describe(Fields& fields) {
    fields.Add("door", m_doorLocator);
    fields.Add("chimney", m_chimneyLocator);
    fields.Add("sleepControl", m_sleepControl);
}

void Component_MonsterHome::OnCreated() {
    m_drawnObject = GetComponent<DrawnObject>();
    CreatedHomes().push_back(this);
}

void Component_MonsterHome::OnDestroyed() {
    std::erase(CreatedHomes(), this);
}

void Component_MonsterHome::OnStarted() {
    // A newly built house has no earlier sleep to catch up on.
    if (m_drawnObject->LoadedFromSave)
        CheckForAppointmentProgress();
}

void Component_MonsterHome::Update() {
    m_playedEnterExitSoundThisFrame = false;
    // An occupant can be merged away from the creature book.
    std::erase(Sleepers, nullptr);
    std::erase(Relaxers, nullptr);

    // The null entries are gone by now, so the code below may use the front of either list as it
    // is.
    if (!Sleepers.empty())
        UpdateSleepers();
    // The chance is drawn last, when there is a relaxer and room for it on the board. At most one
    // leaves per frame this way.
    if (!Relaxers.empty() && !Monster::WouldBoardBeTooFullOfActiveMonstersWithNMore(1) &&
        Globals::Chance(kChanceToLeaveEachFrame))
        EjectARelaxer();
    UpdateProgressMeterPresence();
    Update_Particles();
    UpdateProgressMeter();
    UpdateSleepControl();
}

// --- All the houses ---

std::optional<Component_MonsterHome::Homes> Component_MonsterHome::GetAllMonsterHomes() {
    const DrawnObjects* houses = DrawnObject::CategoryObjects.Find(CategoryID::MonsterHouse);
    // No value means that the category has no entry at all, as opposed to an empty list. The
    // callers here treat both alike through value_or.
    if (!houses)
        return std::nullopt;
    Homes homes;
    for (const Ref<DrawnObject>& house : *houses) {
        if (house && house->Home())
            homes.push_back(house->Home());
    }
    return homes;
}

// Goes through the houses created so far rather than the category, and leaves out those that are
// inactive or under an inactive parent.
Component_MonsterHome::Homes Component_MonsterHome::ActiveHomes() {
    Homes homes;
    for (Component_MonsterHome* home : CreatedHomes()) {
        if (home->Object()->IsActiveInHierarchy())
            homes.emplace_back(home);
    }
    return homes;
}

// Counts sleepers, not houses: those now inside the houses that the loading map names. The set
// keeps a house from being added twice. If three entries name a house with 3 sleepers and one
// names a house with 1, the result is 4. An empty map is logged and gives 0.
int Component_MonsterHome::GetAllMonsterHomeCount() {
    if (Monster::LoadingSleeperToHomeGuidMap.IsEmpty())
        Log::Error("GetAllMonsterHomeCount ERROR ! no monster home!");
    std::set<uint64_t> counted;
    int sleepers = 0;
    for (const auto& [sleeper, guid] : Monster::LoadingSleeperToHomeGuidMap) {
        const Ref<DrawnObject> house = DrawnObject::TryGetFromGuidMap(guid);
        if (counted.insert(guid).second && house && house->Home())
            sleepers += engine::CountOf(house->Home()->Sleepers);
    }
    return sleepers;
}

// Picks the house whose best sleeper has the highest capacity, among houses with more than a
// minute to the next waking. On a tie the earlier house wins, and with no candidate the result is
// null.
Ref<Component_MonsterHome> Component_MonsterHome::GetRewardedVideoCandidateHome(const std::optional<Homes>& allHomes) {
    Ref<Monster> best;
    for (const auto& home : allHomes.value_or(Homes())) {
        const Ref<Monster> sleeper =
            home->SecondsToNextWaking() > kNearlyAwakeSeconds ? home->GetBestMonster() : nullptr;
        if (sleeper && (!best || StaminaOf(sleeper) > StaminaOf(best)))
            best = sleeper;
    }
    return best ? best->HomeCurrentlyInside : nullptr;
}

void Component_MonsterHome::AwakeAllDragons() {
    for (const auto& home : GetAllMonsterHomes().value_or(Homes()))
        home->ForceWakeAllDragons();
}

void Component_MonsterHome::Application_UnSuspended() {
    // A friend's houses are only looked at: their sleep is counted by the friend's own game.
    if (Game::GameState == GameStateID::InFriendCamp)
        return;
    for (const auto& home : GetAllMonsterHomes().value_or(Homes()))
        home->UnSuspended();
}

// --- Coming and going ---

void Component_MonsterHome::EnterHome(const Ref<Monster>& monster, HomeEnterReasonID reason, bool loadedFromSave) {
    if (reason == HomeEnterReasonID::Relax) {
        Relaxers.push_back(monster);
        TomeTip::ShowGameTip(GameTipTypeID::Tip_DragonsChill);
    } else {
        Sleepers.push_back(monster);
        // The first sleeper to load takes over the saved appointment. Without this, UpdateSleepers
        // would find no current sleeper and start a full sleep from the beginning.
        if (loadedFromSave && Sleepers.size() == 1 && sleepAppointmentFinishTime)
            currentSleeper = monster;
    }
    monster->HomeCurrentlyInside = this;
    monster->SetActiveState(false);

    // While the level loads, creatures go in without sound or tips.
    if (!LevelIsLoaded())
        return;
    PlayDoorSound(AudioManager::SFX_MonsterEnterHome);
    if (loadedFromSave)
        return;
    // A tween still running would go on moving the hidden creature.
    GameTween::StopTweensOn(monster);
    ShowSleepGameTips();
}

// Leaves Sleepers and Relaxers alone, so go through ForceDragonOutOfHome, or the creature stays
// listed as an occupant.
void Component_MonsterHome::ExitHome(const Ref<Monster>& monster, bool spreadOut, bool setToWander) {
    ObjectAnim::PlaySpawnedSomething(m_drawnObject);
    PlayDoorSound(AudioManager::SFX_MonsterExitHome);
    monster->SetActiveState(true);
    monster->SetRootPosition(m_doorLocator->Position());
    ObjectAnim::PlayNewObjectAppear(monster, true);
    // HomeCurrentlyInside is cleared after this call, so ExitedHome can still see which house it
    // was.
    monster->ExitedHome(setToWander, m_drawnObject);
    monster->HomeCurrentlyInside = nullptr;
    if (spreadOut)
        Globals::SwoopDropToFreeMetaCell(monster);
    AudioManager::Instance()->ChangeGardenMusic(false);
}

void Component_MonsterHome::EjectARelaxer() {
    if (Relaxers.empty())
        return;
    // A copy of the reference, since the entry is erased from the list before the greeting needs
    // the creature.
    const Ref<Monster> first = Relaxers.front();
    ForceDragonOutOfHome(first, true, true);
    if (Globals::Chance(kChanceOfGreeting))
        Shouts::Shout(ShoutCategoryID::Hi, Shouts::kFriendlyStyle, first);
}

// The creature is passed by value because callers hand in Sleepers.front() or currentSleeper,
// which this method erases or clears. A creature in neither list is left alone.
void Component_MonsterHome::ForceDragonOutOfHome(Ref<Monster> dragon, bool spreadOut, bool setToWander) {
    const bool wasAsleep = std::erase(Sleepers, dragon) > 0;
    if (!wasAsleep && std::erase(Relaxers, dragon) == 0)
        return;
    // Clearing the current sleeper makes the next UpdateSleepers start an appointment for whoever
    // is at the front.
    if (dragon == currentSleeper)
        currentSleeper = nullptr;
    // A null entry is taken off the lists too, but there is nobody to show at the door.
    if (dragon)
        ExitHome(dragon, spreadOut, setToWander);
    if (wasAsleep)
        UpdateWakeUpNotification();
}

int Component_MonsterHome::EjectAllMonstersWithoutRest() {
    const int count = engine::CountOf(Sleepers) + engine::CountOf(Relaxers);
    // Each pass removes the front entry, so both loops end. Nobody's work capacity is refreshed,
    // and only the relaxers are told to wander.
    while (!Sleepers.empty())
        ForceDragonOutOfHome(Sleepers.front(), true, false);
    while (!Relaxers.empty())
        ForceDragonOutOfHome(Relaxers.front(), true, true);
    UpdateProgressMeterPresence();
    return count;
}

int Component_MonsterHome::WakeAllSleepers() {
    return engine::CountOf(Wake_N_Sleepers(engine::CountOf(Sleepers), 0));
}

// The next sleeper carries on with the appointment as it stands.
Monster::List Component_MonsterHome::Wake_N_Sleepers(int numToWake, int bonusEnergy) {
    Monster::List woken;
    if (numToWake == 0)
        return woken;
    std::erase(Sleepers, nullptr);
    // Stops at the number asked for or when the house is empty, so asking for more than there are
    // wakes them all.
    while (!Sleepers.empty() && engine::CountOf(woken) != numToWake) {
        woken.push_back(Sleepers.front());
        // The list shrinks in the next call, so the creature is reached through woken, which keeps
        // its own reference.
        woken.back()->RefreshWorkCapacity(bonusEnergy);
        ForceDragonOutOfHome(woken.back(), true, false);
    }
    // Set directly and not through TrySetNextSleeper, which would replace the finish time with a
    // full new sleep.
    currentSleeper = Sleepers.empty() ? nullptr : Sleepers.front();
    UpdateProgressMeterPresence();
    UpdateWakeUpNotification();
    return woken;
}

void Component_MonsterHome::ForceWakeAllDragons() {
    Wake_N_Sleepers(engine::CountOf(Sleepers), GetNewPlayerBonusEnergyForSingleDragon());
    // Loops over a copy, because ForceDragonOutOfHome erases from Relaxers. Vanished creatures are
    // passed on as well, so that their entries go.
    for (const Ref<Monster>& relaxer : Monster::List(Relaxers)) {
        if (relaxer)
            relaxer->RefreshWorkCapacity(0);
        ForceDragonOutOfHome(relaxer, true, false);
    }
}

Ref<Monster> Component_MonsterHome::GetBestMonster() const {
    // Close to waking, the current sleeper is the answer whatever its capacity; otherwise the one
    // with the highest capacity is.
    if (SecondsToNextWaking() <= kNearlyAwakeSeconds)
        return currentSleeper;
    // The empty list is tested first because max needs at least one element. Among equals it takes
    // the first.
    return Sleepers.empty() ? nullptr : std::ranges::max(Sleepers, {}, StaminaOf);
}

void Component_MonsterHome::ForceWakeUpDragon(Ref<Monster> monster) {
    monster->RefreshWorkCapacity(0);
    ForceDragonOutOfHome(monster, true, false);
    // If the creature woken was the one on the clock, the next starts a full sleep, unlike in
    // Wake_N_Sleepers, where it inherits the time left. If another was woken, the running
    // appointment goes on.
    if (!currentSleeper)
        TrySetNextSleeper();
    UpdateProgressMeterPresence();
    FloatingText::CreateInfoText(engine::Format(ScriptLocalization::Get("Script/Rewarded_Woke_Up_N_Dragons"), 1),
                                 InfoTextColorID::Blue, m_drawnObject);
}

// --- Sleep ---

float Component_MonsterHome::SleepSeconds() const {
    // The first part is in percent and the buff is a fraction, hence the division by 100. A base
    // of 30 minutes with 20 percent and a buff of 0.1 gives 30 * 60 * 0.7 = 1260 seconds.
    const float reduction = static_cast<float>(sleep_reductions::TotalPercent()) / 100 +
                            BuffImproveManager::Instance().GetBuffValue(BuffImproveID::Dragon_Reduce_Sleep_Time);
    return m_drawnObject->Definition->FloatRegister2 * 60 * (1 - reduction);
}

float Component_MonsterHome::GetSleepSecondsLeftForAllOccupants() const {
    const int first = currentSleeper ? std::max(0, SecondsToNextWaking()) : 0;
    // Sleepers take turns, so those who wait count in full. With 300 seconds left for the first,
    // three sleepers and 1200 seconds a sleep, the sum is 300 + 2 * 1200 = 2700.
    return static_cast<float>(first) + SleepSeconds() * static_cast<float>(std::max(0, engine::CountOf(Sleepers) - 1));
}

void Component_MonsterHome::UpdateSleepers() {
    if (currentSleeper) {
        Update_Sleeper();
    } else {
        TrySetNextSleeper();
    }
    if (!m_ellipsisTimer.IsUpdateDone(Time::Delta()))
        return;
    ++m_ellispisCount;
    m_ellipsisTimer.Reset();
}

void Component_MonsterHome::TrySetNextSleeper() {
    if (Sleepers.empty())
        return;
    currentSleeper = Sleepers.front();
    // The length is fixed when the sleep starts, so a reduction gained later counts from the next
    // sleeper on. Fractions of a second are dropped.
    sleepAppointmentFinishTime = TimeStamp(engine::TruncateToInt(SleepSeconds()));
    UpdateWakeUpNotification();
}

void Component_MonsterHome::Update_Sleeper() {
    if (sleepAppointmentFinishTime && sleepAppointmentFinishTime->Done())
        SleeperDone();
}

void Component_MonsterHome::SleeperDone() {
    // The refresh must come first, since the next call clears currentSleeper. The next sleeper
    // gets its appointment in a later update.
    currentSleeper->RefreshWorkCapacity(GetNewPlayerBonusEnergyForSingleDragon());
    ForceDragonOutOfHome(currentSleeper, false, Monster::IsBoardTooFullOfActiveMonsters());
}

void Component_MonsterHome::CheckForAppointmentProgress() {
    if (!sleepAppointmentFinishTime)
        return;
    // At least one second, so that large reductions cannot make the cycle zero or negative.
    const int cycle = std::max(1, engine::TruncateToInt(SleepSeconds()));
    // Time away counts in whole sleeps: two elapsed cycles wake the first two sleepers, without
    // bonus energy.
    Wake_N_Sleepers(sleepAppointmentFinishTime->Appointment_GetElapsedCycles(cycle, true), 0);
}

int Component_MonsterHome::GetNewPlayerBonusEnergyForSingleDragon() {
    const int shortfall = k_NEW_PLAYER_BONUS_ENDS_AT_DRAGON_POWER - DrawnObject::TotalDragonPower;
    // Without creatures the division below would be by zero, and at or past the power limit the
    // bonus has ended.
    if (Monster::NumMonsters() == 0 || shortfall <= 0)
        return 0;
    // The overall bonus shrinks in step with the shortfall and is split among all creatures. With
    // a limit of 100, an overall 60, a power of 50 and 4 creatures it is 50 * 60 / 400 = 7,
    // rounded down, and the 1 added below makes 8. That 1 also keeps a small share from ending as
    // nothing.
    const int share = shortfall * k_NEW_PLAYER_BONUS_OVERALL_WORK_CAPACITY /
                      (k_NEW_PLAYER_BONUS_ENDS_AT_DRAGON_POWER * Monster::NumMonsters());
    return std::min(k_BONUS_WORK_CAPACITY_CAP_PER_DRAGON, share + 1);
}

int Component_MonsterHome::CalculateBonusWorkCapacityPerDragonForPurchaseWakeAll(int forNumDragons) {
    if (forNumDragons == 0 || Monster::NumMonsters() == 0)
        return 0;
    // The division drops fractions, so with more creatures than units to share it gives 0, which
    // is raised to 1. The number being woken decides only whether there is a bonus, not its size.
    return std::clamp(k_BONUS_WORK_CAPACITY_WHEN_PAYING_TO_WAKE / Monster::NumMonsters(), 1,
                      k_BONUS_WORK_CAPACITY_CAP_PER_DRAGON);
}

// --- Paying to wake everybody ---

int Component_MonsterHome::GetSpeedUpCost() const {
    if (Sleepers.empty())
        return 0;
    const float first = kSpeedUpCostPerMinute * static_cast<float>(SecondsToNextWaking() / 60);
    const float others = SleepSeconds() / 60 * static_cast<float>(Sleepers.size() - 1);
    // A house with sleepers costs at least 1, because Event_SpeedUpClicked takes 0 to mean that
    // there is nobody to wake.
    return std::max(1, engine::TruncateToInt(first + others));
}

void Component_MonsterHome::Event_SpeedUpClicked() {
    // The price is kept from the click, so the player pays what the dialog showed although the
    // sleep time runs on meanwhile.
    m_agreedUponSpeedUpCost = GetSpeedUpCost();
    if (m_agreedUponSpeedUpCost == 0)
        return;
    currentWaveSleeperHome = this;
    UISystem::Instance().ShowUI(ModalDialogDefinition::Presets::PurchaseConfirmation(
        Wording::Term("Script/Dialog_WakeAll_Title"), Wording::Term("Script/Dialog_WakeAll_Body"), CurrencyID::Premium,
        m_agreedUponSpeedUpCost, true, nullptr, false, Bind(this, &Component_MonsterHome::Event_SpeedUpConfirmed), {},
        true, ADRewardType::SleeperTime));
}

// Checks sleepers and funds again before anything is charged, and leaves without effects if either
// is lacking.
void Component_MonsterHome::Event_SpeedUpConfirmed() {
    // They may have woken by themselves while the dialog was open.
    if (Sleepers.empty() || !Currencies::CanAfford(CurrencyID::Premium, m_agreedUponSpeedUpCost))
        return;
    if (m_progressMeter)
        m_progressMeter->ActivateSpeedUp();
    Globals::CreateFromPrefabAtAsync("ParticleRoot_SpeedUp", m_drawnObject->RootPosition());
    AudioManager::Instance()->Play(AudioManager::SFX_WakeDragons);
    // The gems and the waking reach the store together, so that no save, and no kill, parts them.
    QzSaveLoad::SaveTogether([&] {
        Currencies::Charge(CurrencyID::Premium, m_agreedUponSpeedUpCost, EnumEconSpendType::WAKE_UP);
        SpedUp_WakeAllDragons();
    });
}

void Component_MonsterHome::SpedUp_WakeAllDragons() {
    const int count = engine::CountOf(Sleepers);
    // Two bonuses add up here, each capped by itself, so the sum is capped again below.
    const int bonus =
        CalculateBonusWorkCapacityPerDragonForPurchaseWakeAll(count) + GetNewPlayerBonusEnergyForSingleDragon();
    Wake_N_Sleepers(count, std::min(k_BONUS_WORK_CAPACITY_CAP_PER_DRAGON, bonus));
    FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Info_BonusEnergy"), InfoTextColorID::Green,
                                 m_drawnObject);
}

// --- Saving. The creatures come back in by themselves as they load. ---

Shared<SaveData_MonsterHome> Component_MonsterHome::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_MonsterHome>();
    record->m_sleeperGuids = GuidsOf(Sleepers);
    record->m_relaxerGuids = GuidsOf(Relaxers);
    // The finish time stays set after the last sleeper has left, so it is saved only while
    // somebody sleeps.
    record->m_existsSleepAppt = sleepAppointmentFinishTime && !Sleepers.empty();
    if (record->m_existsSleepAppt)
        record->m_sleepTimeAppointment = sleepAppointmentFinishTime->GetSaveDataObject();
    return record;
}

void Component_MonsterHome::InitFromSaveData(const Shared<SaveData_MonsterHome>& data) {
    // The lists are not filled here. The maps note which house a creature belongs to, and
    // EnterHome adds it when it comes in.
    const uint64_t house = m_drawnObject->GUID();
    for (const uint64_t guid : data->m_sleeperGuids) {
        // A creature already claimed is logged and the loop goes on, so one bad entry does not
        // stop the load.
        if (!Monster::LoadingSleeperToHomeGuidMap.TryAdd(guid, house))
            Log::Warning("Tried to add duplicate monster to Monster.LoadingSleeperToHomeGuidMap: {}", guid);
    }
    for (const uint64_t guid : data->m_relaxerGuids) {
        if (!Monster::LoadingRelaxerToHomeGuidMap.TryAdd(guid, house))
            Log::Warning("Tried to add duplicate monster to Monster.LoadingRelaxerToHomeGuidMap: {}", guid);
    }
    // With this set, the first sleeper to come in resumes the appointment, and OnStarted can count
    // the sleeps that ended in the meantime.
    if (data->m_existsSleepAppt)
        sleepAppointmentFinishTime = TimeStamp(data->m_sleepTimeAppointment);
}
