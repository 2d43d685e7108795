/*
 * Covers how a creature spends and regains its work capacity, and how it gets into a home to sleep
 * or relax. A search over the homes picks one, SetOutFor stores it with the new state, and the
 * per-frame update walks the creature there, plays the going-in animation and hands it over
 * through EnterHome. Progress between frames lives in m_actionTarget and
 * BeingSubState_UseObjectState, which have to change together.
 */
#include "garden/creatures/monster.h"

#include "core/globals/globals.h"
#include "data/definitions/prefab_db.h"
#include "economy/elf_infinity_energy.h"
#include "game/game.h"
#include "garden/creatures/component_monster_home.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/creatures/monster_anim.h"
#include "settings/device/u_push_notification.h"

namespace {

using House = Component_MonsterHome;

// A level without homes logs a warning and gives an empty list, so a loop over the result simply
// finds nothing.
std::vector<Ref<House>> HomesToGoTo() {
    auto homes = House::GetAllMonsterHomes();
    if (!homes)
        Log::Warning("Monster could not find any Monster Homes in this level!");
    return homes.value_or(std::vector<Ref<House>>());
}

// Sleepers count whole and levels in hundredths, so below level 100 the level only breaks ties: 2
// sleepers at level 5 score 2.05 and beat 1 sleeper at level 9 with 1.09.
float FocusScore(const House& home) {
    return static_cast<float>(home.Sleepers.size()) + 0.01f * home.Owner()->Definition->ItemLevel;
}

} // namespace

// --- Work capacity ---

bool Monster::HasWorkCapacityAvailable() const {
    // Outside a home area capacity sets no limit, which matches TryUseAWorkCapacity spending it
    // only inside one.
    return m_workCapacityLeft >= 1 || !Game::InAHomeArea();
}

void Monster::TryUseAWorkCapacity() {
    if (Game::InAHomeArea() && ExistHome() && !ElfInfinityEnergy::Instance().IsInInfinity())
        --m_workCapacityLeft;
    // A creature already at 0 drops to -1 above and is brought back here, so the test for 0 below
    // still holds for it.
    m_workCapacityLeft = std::max(m_workCapacityLeft, 0);
    if (m_workCapacityLeft == 0)
        AddSleepZZParticle();
}

void Monster::RefreshWorkCapacity(int bonusEnergy) {
    // The bonus goes into the initial amount as well: a capacity of 3 with a bonus of 2 gives 5 of
    // 5.
    m_workCapacityLeft = m_workCapacityInitial = MonsterDef()->WorkCapacity + bonusEnergy;
    Destroy(m_sleepMarker);
}

void Monster::ResetAllMonsterCapacity() {
    for (const Ref<Monster>& monster : List(Monsters)) {
        if (!monster)
            continue;
        // A creature still walking to its object is made idle, by force if the gentler call
        // refuses. One already using its object carries on and only gets its capacity back.
        if (monster->BeingSubState_UseObjectState == UseStep::EnRoute && !monster->SetToIdleIfInterruptible(false))
            monster->SetToIdle();
        monster->RefreshWorkCapacity(0);
    }
}

Task<> Monster::AddSleepZZParticle() {
    const float top = Globals::GetTotalColliderBounds(Object()).Max().y;
    const Ref<SceneObject> prefab = co_await PrefabDB::GetPrefabAsync("ParticleRoot_Zzz_Monster");
    // The wait for the prefab leaves time for the creature to be destroyed, to be refreshed, or to
    // get its marker from another call, so all of this is tested afterwards. Without the marker
    // test, two calls waiting together would each make one.
    if (!prefab || IsDestroyed() || m_sleepMarker || m_workCapacityLeft > 0)
        co_return;
    m_sleepMarker = Instantiate(prefab, Vector3(X(), top, Z()), m_localPositionAnimTarget);
    // Zeroing x and z centres the marker on its parent, and its local height is halved: 3 becomes
    // 1.5.
    m_sleepMarker->SetLocalPosition({0, m_sleepMarker->LocalPosition().y / 2, 0});
}

// --- Houses ---

bool Monster::ExistHome() {
    return std::ranges::any_of(CategoryObjects[CategoryID::MonsterHouse],
                               [](const auto& house) { return house && house->Home(); });
}

void Monster::SetHomeFocus() {
    const auto homes = House::GetAllMonsterHomes();
    // The maximum of an empty range is undefined, hence the test for homes first.
    if (homes && !homes->empty())
        std::ranges::max(*homes, {}, [](const Ref<House>& home) { return FocusScore(*home); })->SetFocused();
}

bool Monster::TrySendToSleep() {
    Ref<House> soonest;
    for (const Ref<House>& home : HomesToGoTo()) {
        // The first home gets a saving of 1 and is thus taken. A later one replaces it if its
        // occupants need less sleep, so 20 seconds beats 30 with a saving of 10, and a tie is
        // settled by a coin.
        const float saving =
            soonest ? soonest->GetSleepSecondsLeftForAllOccupants() - home->GetSleepSecondsLeftForAllOccupants() : 1;
        if (saving > 0 || (saving == 0 && Globals::CoinFlip()))
            soonest = home;
    }
    if (!soonest)
        return false;
    SetOutFor(soonest->Owner(), MonsterStateID::Sleep, AutonomyLevelID::Autonomous);
    return true;
}

bool Monster::TrySendToRelax() {
    const Ref<House> home = Globals::RandomElement(HomesToGoTo());
    if (!home)
        return false;
    SetOutFor(home->Owner(), MonsterStateID::Relax, AutonomyLevelID::Autonomous);
    return true;
}

// A creature outside has to walk to a home, while one relaxing indoors is moved from Relaxers to
// Sleepers on the spot. If it already sleeps there, erase removes nothing and its state stays as
// it is.
void Monster::ForceSleep() {
    if (!HomeCurrentlyInside) {
        // One that cannot put its load down keeps carrying it, rather than taking it to bed.
        if (SetToIdleIfInterruptible(true) || InAHome())
            TrySendToSleep();
    } else if (std::erase(HomeCurrentlyInside->Relaxers, this) > 0) {
        HomeCurrentlyInside->Sleepers.emplace_back(this);
        MonsterState = MonsterStateID::Sleep;
    }
}

void Monster::MonsterUpdate_SleepOrRelax(HomeEnterReasonID sleepOrRelax) {
    // Selecting or highlighting the creature ends the trip too. The going-in animation runs only
    // during StartUsingObject, so only then is there one to stop.
    if (BadActionTarget() || !m_actionTarget->Home() || Selected() || Highlighted()) {
        if (BeingSubState_UseObjectState == UseStep::StartUsingObject)
            MonsterAnim::StopGoInside(this);
        return SetToIdle();
    }
    switch (BeingSubState_UseObjectState) {
    case UseStep::EnRoute: return Update_EnRoute(BuffedWalkSpeed());
    case UseStep::JustArrivedAtObject:
        // A creature that came to relax turns away at the door unless the board is too full,
        // whereas a sleeper goes in regardless.
        if (sleepOrRelax == HomeEnterReasonID::Relax && !IsBoardTooFullOfActiveMonsters())
            return SetToIdle();
        // The delay lasts as long as the animation, so EnterHome is not called until it has played
        // out.
        m_monsterStateDelay.Set(MonsterAnim::k_PlayGoInside_AnimTime);
        BeingSubState_UseObjectState = UseStep::StartUsingObject;
        return MonsterAnim::PlayGoInside(this, m_actionTarget);
    case UseStep::StartUsingObject:
        if (!m_monsterStateDelay.IsUpdateDone(Time::Delta()))
            return;
        m_actionTarget->Home()->EnterHome(this, sleepOrRelax, false);
        UPushNotification::Instance()->SendPushMonsterWakeUP();
        BeingSubState_UseObjectState = UseStep::UsingObject;
        return;
    default: return;
    }
}

void Monster::TryEjectFromHome() {
    if (HomeCurrentlyInside)
        HomeCurrentlyInside->ForceDragonOutOfHome(this, false, false);
}

// Keeps ActiveMonsters in step with the root object: switching off erases the entry, and switching
// on adds one only if IsActive says there is need.
void Monster::SetActiveState(bool active) {
    m_root->SetActive(active);
    if (!active) {
        std::erase(ActiveMonsters, this);
    } else if (!IsActive()) {
        ActiveMonsters.emplace_back(this);
    }
}

void Monster::ExitedHome(bool setToWander, const Ref<DrawnObject>& homeObject) {
    m_beingHomeObject = homeObject;
    if (setToWander) {
        SetToWander();
    } else {
        SetToIdle();
    }
}
