/*
 * Keeps the level's shared lists of creatures and runs each creature's life from birth to removal.
 * MainInitialization enters a creature into the lists and DestroyDrawnObject takes it out, so the
 * counts, sums and rankings all read the same static data. Update runs a step at short intervals,
 * MonsterUpdate picks the step by MonsterState, and the idle step chooses between fighting,
 * resting, building, harvesting and strolling. A step may wait over several frames, and isRunning
 * keeps a second one from starting meanwhile. Orders, selection and saving break work off through
 * SetToIdleIfInterruptible, which may refuse.
 */
#include "garden/creatures/monster.h"

#include "core/globals/globals.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/board/board.h"
#include "garden/creatures/buildings.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/creatures/enemy.h"
#include "garden/creatures/owned_monster_manager.h"
#include "garden/creatures/shouts.h"
#include "progress/achievements/google_achievement_manager.h"
#include "progress/goals/goal_manager.h"
#include "services/save/home_records.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/hud/floating_text.h"

REGISTER_COMPONENT(Monster);

namespace {

constexpr int kLastBirthNameIndex = 289;
constexpr float kGreetingDelaySeconds = 2;
// A hatchling has a few actions to spare, and one more while the garden is young.
constexpr int kHatchBonus = 5;
constexpr int kYoungGardenPower = 9;
// The power of a new player's first two creatures, of which only one harvests at a time.
constexpr int kStartingPower = 2;

// The field to add up is passed as a pointer to member, so one loop serves both totals. Empty
// references count as 0.
int SumOver(const Monster::List& monsters, int Monster::* amount) {
    int sum = 0;
    for (const Ref<Monster>& monster : monsters)
        sum += monster ? *monster.*amount : 0;
    return sum;
}

} // namespace

// --- All the creatures of the level ---

int Monster::CountNumInState(MonsterStateID state) {
    return std::ranges::count_if(Monsters,
                                 [state](const auto& monster) { return monster && monster->MonsterState == state; });
}

// A creature in DropItem still takes up a harvesting place. With a cap of 2, one harvesting and
// one carrying already fill it.
int Monster::CountHarvesters() {
    return CountNumInState(MonsterStateID::Harvest) + CountNumInState(MonsterStateID::DropItem);
}

// Reaching the limit counts as too full: 16 active with none to add gives true, and so does 15
// with one to add.
bool Monster::WouldBoardBeTooFullOfActiveMonstersWithNMore(int numToAdd) {
    return engine::CountOf(ActiveMonsters) + numToAdd >= k_maxActiveMonsters;
}

int Monster::NumConcurrentHarvestersAllowed() {
    return Globals::s_baseNumConcurrentHarvesters + s_earnedAdditionalConcurrentHarvesters;
}

int Monster::GetTotalWorkCapacity() {
    return SumOver(Monsters, &Monster::m_workCapacityInitial);
}

int Monster::GetTotalRemainingWorkCapacity() {
    return SumOver(Monsters, &Monster::m_workCapacityLeft);
}

// Counts kinds, not living creatures: a discovered definition adds 1 however many of it the level
// holds.
int Monster::GetTotalDragonsDiscovered() {
    return std::ranges::count_if(MatchObjectDefinition::Definitions, [](const auto& entry) {
        return entry.second->IsAMonsterDef() && entry.second->HasBeenDiscovered();
    });
}

// Gives 0 when the home level has no data or no stats.
int Monster::TryGetCampTotalStars() {
    const Shared<LevelData> home = LevelDataManager::Get(Level::LevelHomeID);
    return home && home->HomeStats ? home->HomeStats->m_starsEarned : 0;
}

void Monster::SetBestDragons(std::string& bestDragon1, std::string& bestDragon2, std::string& bestDragon3) {
    // Works on a copy, because each pick erases its winner from the pool. With two creatures the
    // third name comes out empty.
    List pool = Monsters;
    for (std::string* name : {&bestDragon1, &bestDragon2, &bestDragon3}) {
        const Ref<Monster> best = GetAndRemoveBestDragonFrom(pool);
        *name = best ? best->Definition->PrefabName : "";
    }
}

Ref<Monster> Monster::GetAndRemoveBestDragonFrom(List& pool) {
    Ref<Monster> best;
    for (const Ref<Monster>& monster : pool) {
        if (!monster)
            continue;
        // The first live entry gets a lead of 1 and so becomes the best without a comparison. With
        // powers 3, 5, 5 the first 5 wins by 2, then the second has a lead of 0 and replaces it
        // only on a coin toss.
        const int lead = best ? monster->Definition->DragonPower - best->Definition->DragonPower : 1;
        if (lead > 0 || (lead == 0 && Globals::CoinFlip()))
            best = monster;
    }
    // Without the winner in the pool, the next call on it gives the runner-up.
    std::erase(pool, best);
    return best;
}

void Monster::Save_TryForceAllMonstersToIdle() {
    // Walks a copy, so the loop holds even if a creature leaves Monsters while it is being
    // stopped. Passing false lets carriers keep their item and their state.
    for (const Ref<Monster>& monster : List(Monsters)) {
        if (monster)
            monster->SetToIdleIfInterruptible(false);
    }
}

void Monster::LevelLoadComplete() {
    GoalManager::DragonPowerChanged();
}

// The lists and the total are static and outlive the scene, so without this the next level would
// start with the last one's creatures and power.
void Monster::Monster_SceneChangeCleanup() {
    Monsters.clear();
    ActiveMonsters.clear();
    BestBuilders.clear();
    TotalDragonPower = 0;
}

// --- Birth and death ---

void Monster::OnCreated() {
    m_idleTimer = Timer(k_idleTimeRange);
    Being::OnCreated();
}

void Monster::MainInitialization() {
    // The lists below accept duplicates, so a repeated call must end here or the creature would be
    // counted twice.
    if (m_initialized)
        return;
    Being::MainInitialization();
    // Pictures, objects made for save data, and creatures without a level or a definition get only
    // the base class's set-up and never enter the lists.
    if (IsOnlyAPicture() || State() == MatchStateID::ForSaveData || !CurrentLevel() || !MonsterDef())
        return;

    Monsters.emplace_back(this);
    InsertInBestBuildersList();
    InitLevelIDs();
    // A loaded creature skips both this and JustBorn, so this method does not put it into
    // ActiveMonsters. For a newborn the capacity must be set first, since JustBorn adds the
    // hatching bonus on top of it.
    if (!LoadedFromSave)
        InitLocalMonsterDataFromDefinition();
    FindTemporaryHomeObject();
    if (!LoadedFromSave)
        JustBorn();
    OnObjectSpawn.Raise(this);
}

void Monster::InsertInBestBuildersList() {
    const float speed = MonsterDef()->BuildSpeedMultiplier;
    // Finds the first builder that is no quicker, which keeps the list falling in speed. Adding a
    // 2 to 3, 2, 1 puts it before the old 2; if all are quicker, the place is the end.
    const auto place = std::ranges::find_if(BestBuilders, [speed](const auto& other) {
        return other && other->MonsterDef()->BuildSpeedMultiplier <= speed;
    });
    BestBuilders.emplace(place, this);
}

void Monster::InitLevelIDs() {
    const std::string& here = CurrentLevel()->ID;
    // The home is fixed once, in the first home area the creature is set up in. Elsewhere it stays
    // empty, and the creature belongs to no home.
    if (Game::InAHomeArea() && m_homeLevelID.empty())
        m_homeLevelID = here;
    // In a home area a level already noted is kept, so a creature recorded as being elsewhere is
    // not marked as back. Outside, the present level replaces it.
    if (!Game::InAHomeArea() || m_currentLevelID.empty())
        m_currentLevelID = here;
    // Comes last so that the manager sees both ids settled.
    OwnedMonsterManager::UpdateMonsterData(this);
}

void Monster::FindTemporaryHomeObject() {
    if (Game::InAHomeArea() && !m_beingHomeObject)
        m_beingHomeObject = Globals::RandomElement(CategoryObjects[CategoryID::MonsterHouse]);
}

void Monster::JustBorn() {
    ActiveMonsters.emplace_back(this);
    TryShowGreeting();
    AudioManager::Instance()->ChangeGardenMusic(false);
    // A name given before birth is kept; only an empty one is drawn at random.
    if (FirstName.empty()) {
        FirstName = ScriptLocalization::Get(k_dragonNameBaseLocKey +
                                            std::to_string(Globals::RandomInt(0, kLastBirthNameIndex)));
    }
    TryAddExtraActionsOnBeingHatched();
    // The count includes this creature, which MainInitialization has already added to Monsters.
    GoogleAchievementManager::Instance().UpdateGoogleAchievement_Monster(NumMonsters());
}

void Monster::TryShowGreeting() {
    if (!Game::InLevelOrHome() || !Object()->IsActiveInHierarchy())
        return;
    // At home the greeting is certain; in other levels its chance is 0.3.
    if (Game::InAHomeArea() || Globals::Chance(k_chanceOfDragonGreeting))
        StartRoutine(Co_ShowGreeting());
}

Routine Monster::Co_ShowGreeting() {
    co_await WaitSeconds(kGreetingDelaySeconds);
    // Tested after the wait, since the player may have picked the creature up in those two
    // seconds.
    if (!Selected())
        Shouts::Shout(ShoutCategoryID::Hi, Shouts::kFriendlyStyle, this);
}

void Monster::TryAddExtraActionsOnBeingHatched() {
    if (!Game::InAHomeArea() || Definition->ItemLevel != 1)
        return;
    // With a capacity of 5, a hatchling gets 11 at a total power of 9, and 10 at a total power of
    // 10.
    m_workCapacityLeft += TotalDragonPower <= kYoungGardenPower ? kHatchBonus + 1 : kHatchBonus;
    // The starting figure rises with what is left, so a newborn counts as fully rested in the
    // level's totals.
    m_workCapacityInitial = m_workCapacityLeft;
}

void Monster::DestroyDrawnObject(DeathReasonID deathReason) {
    // Work ends before the creature leaves the lists and the base class destroys it, so that what
    // it reserved is let go.
    StopCurrentWork();
    // While what it carries can still be saved from going with it.
    if (!Game::IsChangingScenes && !Game::IsShuttingDown)
        TryForceDropCarriedItem(true);
    // Erasing from a list that does not hold it changes nothing, as with a sleeper that is missing
    // from ActiveMonsters.
    for (List* list : {&Monsters, &ActiveMonsters, &BestBuilders})
        std::erase(*list, this);
    // A creature that is merely unsummoned stays among the player's owned ones; any other reason
    // strikes it off.
    if (deathReason != DeathReasonID::UnSummoned)
        OwnedMonsterManager::TryRemoveMonster(this);
    Being::DestroyDrawnObject(deathReason);
}

// --- State ---

void Monster::Select() {
    Being::Select();
    // Passing true lets a carrier be freed by dropping its item. The result is ignored, so a
    // sleeper is still selected and labelled.
    SetToIdleIfInterruptible(true);
    SetLabel(FirstName);
}

void Monster::Deselect() {
    Being::Deselect();
    ClearLabel();
}

std::string Monster::GetDescriptionForInfoBar() const {
    std::string actions = ScriptLocalization::Get("Script/Dragon_ActionsLeft_Unlimited");
    // Actions are counted only in a home area that has a house; everywhere else the text says
    // unlimited. The second number is the kind's own capacity, without the hatching bonus.
    if (Game::InAHomeArea() && ExistHome()) {
        actions = engine::Format(ScriptLocalization::Get("Script/Dragon_ActionsLeft_Counted"), m_workCapacityLeft,
                                 MonsterDef()->WorkCapacity);
    }
    return actions + " " + Definition->DescriptionShort_Base();
}

bool Monster::TryClaimForMatch(const Ref<DrawnObject>& requesterToIgnore) {
    return !AwayFromHome() && !InAHome() && Being::TryClaimForMatch(requesterToIgnore);
}

bool Monster::IsMergeableFromDragonBookUI() const {
    // A creature inside a house passes without the base class's test, as long as it has no match
    // partners yet.
    return Definition->Matchable() && m_matchPartners.empty() &&
           (HomeCurrentlyInside || Being::IsMergeableFromDragonBookUI());
}

void Monster::SetToIdle() {
    Being::SetToIdle();
    MonsterState = MonsterStateID::Idle;
    // Clears the mark of a player's order. TryFreeForOrder takes only autonomous creatures, so
    // without this one that had finished an order could not be sent again.
    AutonomyLevel = AutonomyLevelID::Autonomous;
}

void Monster::SetToWander() {
    Being::SetToWander();
    MonsterState = MonsterStateID::Wander;
}

bool Monster::SetToIdleIfInterruptible(bool allowForceDropOfItem) {
    if (InAHome())
        return false;
    // With false a carrier refuses at once and no drop is tried; with true the answer depends on
    // whether the drop succeeds.
    if (MonsterState == MonsterStateID::DropItem && !(allowForceDropOfItem && TryForceDropCarriedItem(false)))
        return false;
    // Must run before SetToIdle overwrites MonsterState.
    StopCurrentWork();
    SetToIdle();
    return true;
}

Shared<MonsterDefinition> Monster::MonsterDef() const {
    return Definition.As<MonsterDefinition>();
}

Ref<Enemy> Monster::EnemyTarget() const {
    return m_actionTarget.As<Enemy>();
}

bool Monster::IsActive() const {
    return std::ranges::any_of(ActiveMonsters, [this](const auto& monster) { return monster == this; });
}

bool Monster::AwayFromHome() const {
    // A creature without a home level is never away, and IsHome is false for it too.
    return HasAHome() && Game::CurrentLevelID() != m_homeLevelID;
}

// --- Each frame ---

void Monster::Update() {
    Being::Update();
    _updateTimer += Time::Delta();
    // At 60 frames a second each frame passes, as 0.0167 is over 0.01; at 144 every second one
    // does, as 0.0069 falls short and 0.0139 does not.
    if (_updateTimer <= MonsterUpdateInterval)
        return;
    _updateTimer = 0;
    if (CurrentLevel() && !Game::IsSimulationPaused() && Idle() && !PausedByGuide && !isRunning)
        RunUpdate();
}

void Monster::RunUpdate() {
    isRunning = true;
    Task<> step;
    try {
        // Steps that are not coroutines run inside this call and can throw from it. The flag must
        // be cleared then, or the creature would never update again.
        step = MonsterUpdate();
    } catch (...) {
        isRunning = false;
        throw;
    }
    // The step is waiting, so isRunning stays set and FinishUpdateAsync takes over the task and
    // clears it at the end.
    if (!step.IsDone())
        return static_cast<void>(FinishUpdateAsync(std::move(step)));
    // Cleared before the result is read, because reading it may throw.
    isRunning = false;
    step.Result(); // throws what ended it
}

// Takes the task by value so that it lives in this coroutine's own frame; a reference to
// RunUpdate's local would dangle after the first wait.
Task<> Monster::FinishUpdateAsync(Task<> step) {
    try {
        co_await step;
    } catch (...) {
        isRunning = false;
        throw;
    }
    isRunning = false;
}

// Not a coroutine itself: it passes on the harvest's task, while the other steps finish within the
// call and leave an empty one.
Task<> Monster::MonsterUpdate() {
    switch (MonsterState) {
    case MonsterStateID::Harvest: return MonsterUpdate_Harvest();
    case MonsterStateID::Idle: MonsterUpdate_Idle(); break;
    case MonsterStateID::Attack: MonsterUpdate_Attack(); break;
    case MonsterStateID::Build: MonsterUpdate_Build(); break;
    case MonsterStateID::WorkOn: MonsterUpdate_WorkOn(); break;
    case MonsterStateID::DropItem: BeingUpdate_DropItem(); break;
    case MonsterStateID::Wander: BeingUpdate_Wander(); break;
    case MonsterStateID::Sleep: MonsterUpdate_SleepOrRelax(HomeEnterReasonID::Sleep); break;
    case MonsterStateID::Relax: MonsterUpdate_SleepOrRelax(HomeEnterReasonID::Relax); break;
    }
    return {};
}

void Monster::MonsterUpdate_Idle() {
    // The timer is asked before the selection, so it is given the frame's time even while the
    // player holds the creature.
    if (Cheat_AllAutonomyOn && m_idleTimer.IsUpdateDone(Time::Delta()) && !Selected() && !Highlighted())
        ChooseAnAutonomousAction();
}

void Monster::ChooseAnAutonomousAction() {
    // Enemies come first, even for a creature that is tired or on a crowded board.
    if (const DrawnObjects targets = GetPotentialEnemyTargets(); !targets.empty())
        return InitiateAttackOn(GetClosestEnemy(targets));

    const bool atHome = Game::InAHomeArea();
    // A tired creature at home either sleeps or fills its time; the return keeps it from building
    // and harvesting.
    if (atHome && m_workCapacityLeft < 1) {
        if (!TrySendToSleep())
            PickFillerAction();
        return;
    }
    // On a crowded board about a third of the choices try a rest. If no rest can be had, the
    // creature goes on to look for work.
    if (atHome && IsBoardTooFullOfActiveMonsters() && Globals::Chance(k_relaxChanceWhenBoardTooFullOfMonsters) &&
        TrySendToRelax())
        return;
    // CampAutonomyOn matters only at home. Building is tried before harvesting.
    if ((Game::CampAutonomyOn || !atHome) && (TryStartBuilding() || TryStartHarvesting()))
        return;
    PickFillerAction();
}

bool Monster::TryStartBuilding() {
    const bool inclined =
        MonsterDef()->MonsterType == MonsterTypeID::Builder || Globals::Chance(k_buildChanceForNonBuilder);
    // The reservation stands last because it has an effect: a creature that is not inclined must
    // not hold a target.
    return inclined && Buildings::BuildingAvailableForWork() &&
           Buildings::TryReserveABuildTarget(this, AutonomyLevelID::Autonomous);
}

bool Monster::TryStartHarvesting() {
    if (!MonsterDef()->Harvests || HarvesterCapHit())
        return false;
    // At a total power of exactly 2 at home, one harvester is the limit, whatever the general cap
    // allows.
    if (Game::InAHomeArea() && TotalDragonPower == kStartingPower && HarvesterCapForHomeStartHit())
        return false;
    // Asked after the caps, so the message about space appears only over a creature that could
    // otherwise harvest.
    if (Board::Instance()->BoardTooFullForBeingToHarvest()) {
        FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Info_NeedMoreSpace"), InfoTextColorID::Red, this);
        return false;
    }
    return TryFindHarvestTarget();
}
