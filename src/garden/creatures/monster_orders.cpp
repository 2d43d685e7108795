/*
 * Turns the player's drops, drags, double taps and attack commands into work for creatures. Work
 * orders end in DroppedOnPotentialActionObject, which acts only for an idle creature, so those
 * that pick a creature themselves first free it through TryFreeForOrder. Fights ordered for the
 * whole group go through TrySendToFight instead. Freeing interrupts what a creature was doing, so
 * the cheaper tests come before it.
 */
#include "garden/creatures/monster.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "garden/creatures/shouts.h"
#include "progress/goals/game_action_handler.h"
#include "services/analytics/level_utils.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/hud/floating_text.h"

namespace {

constexpr float kChanceOfBattleCry = 0.15f;
constexpr float kChanceOfAnswer = 0.05f;

void Complain(const char* term, const Ref<DrawnObject>& over) {
    FloatingText::CreateInfoText(ScriptLocalization::Get(term), InfoTextColorID::Red, over);
}

void TellThatNobodyCanCome(const Ref<DrawnObject>& target) {
    // Says nothing when somebody is already busy with the target, as the order is then being met.
    if (!target->HasUsers() && !target->HasDragonAttackers())
        Complain("Script/Info_NoDragonsAvailable", target);
}

bool CanBeBroken(const DrawnObject& target) {
    return target.Definition->DragonBreakable && target.AvailableForGeneralUse();
}

// Null when a drop would do nothing worth announcing.
const char* ActionTermFor(const DrawnObject& target) {
    // Tries breaking, building and harvesting in the order a drop does, so the label names what
    // the drop would start with. Nothing is reserved here.
    if (CanBeBroken(target))
        return "Script/ActionText_Destroy";
    if (target.Build_IsAvailable())
        return "Script/ActionText_Build";
    if (target.Harvest_IsAvailable(AutonomyLevelID::UserDirected))
        return "Script/ActionText_Harvest";
    return nullptr;
}

void MarkAsTarget(const DrawnObject& target) {
    const Ref<SceneObject> marker = PrefabDB::InstantiatePrefab("RedTarget", target.Object()->Parent());
    marker->SetPosition(target.DrawnCenter());
    // Keeps the height that SetPosition has just given, but centres the marker sideways on its
    // parent and sets its depth to -1.
    marker->SetLocalPosition({0, marker->LocalPosition().y, -1});
    AudioManager::Instance()->PlayAt(AudioManager::SFX_TargetEnemy, marker);
}

} // namespace

void Monster::DroppedOnPotentialActionObject(const Ref<DrawnObject>& potentialTarget,
                                             bool showFeedbackTextIfAvailable) {
    // Even a wandering creature ignores a drop, so callers must bring it to idle first.
    if (MonsterState != MonsterStateID::Idle)
        return;
    // Comes before the capacity test, so a tired creature can still be sent to break something.
    if (CanBeBroken(*potentialTarget)) {
        GameActionHandler::RegisterAction(GameActionTypeID::DropDragonOn, potentialTarget);
        InitiatePlayerDirectedAttackOn(potentialTarget);
    } else if (!HasWorkCapacityAvailable()) {
        if (showFeedbackTextIfAvailable)
            Complain("Script/Info_TooTired", this);
    } else if (TryStartOrderedWork(potentialTarget)) {
        PlayUserDirectedFeedback();
    }
}

bool Monster::TryStartOrderedWork(const Ref<DrawnObject>& target) {
    constexpr auto kOrdered = AutonomyLevelID::UserDirected;
    // Working on the object is the fallback, used when neither reservation succeeds.
    auto initiate = &Monster::InitiateWorkOnObject;
    // Each attempt reserves the target when it succeeds, so the first success decides the work and
    // no other is tried.
    if (target->TryReserveForBuild(this)) {
        initiate = &Monster::InitiateBuildOnReservedObject;
    } else if (target->TryReserveForHarvest(this, kOrdered)) {
        initiate = &Monster::InitiateHarvestOnReservedObject;
    } else if (!target->WorkOnIsAvailable()) {
        return false;
    }
    // Registered only once some work is certain; a refused drop leaves no trace.
    GameActionHandler::RegisterAction(GameActionTypeID::DropDragonOn, target);
    (this->*initiate)(target, kOrdered);
    return true;
}

void Monster::PlayUserDirectedFeedback() {
    AudioManager::Instance()->PlayAt(AudioManager::SFX_MonsterUserDirectedActionDrop, Position2D());
    // Reads m_actionTarget, so this may run only after TryStartOrderedWork has succeeded.
    Globals::CreateFromPrefabAtAsync("ParticleRoot_UserDirectedAction", m_actionTarget->RootPosition());
    if (Globals::Chance(kChanceOfAnswer))
        Shouts::Shout(ShoutCategoryID::UserDirect, Shouts::kFriendlyStyle, this);
}

bool Monster::UpdateDragTargetFeedback(const Ref<DrawnObject>& dropTarget) {
    // ActionTermFor reads both the target and its definition, so a missing one must be caught
    // here.
    const bool canAct = MonsterState == MonsterStateID::Idle && dropTarget && dropTarget->Definition;
    const char* term = canAct ? ActionTermFor(*dropTarget) : nullptr;
    if (!term) {
        HideDropTargetHighlightAndInfo();
        return false;
    }
    // Takes down the name that Select put up before the action's text is shown.
    ClearLabel();
    ShowDropTargetHighlight(dropTarget, ScriptLocalization::Get(term));
    return true;
}

void Monster::InitiatePlayerDirectedAttackOn(const Ref<DrawnObject>& target) {
    // The state is not checked here: a drop has already tested for idle, and TrySendToFight has
    // just set it.
    InitiateAttackOn(target);
    if (Globals::Chance(kChanceOfBattleCry))
        Shouts::Shout(ShoutCategoryID::BattleCry, Shouts::kFriendlyStyle, this);
    MarkAsTarget(*target);
    m_userCampIntent.Set(target, MonsterStateID::Attack);
}

bool Monster::TrySendToFight(const Ref<DrawnObject>& target) {
    // One that is already fighting keeps its enemy. Sleepers, and carriers that cannot drop their
    // item, refuse as well.
    if (MonsterState == MonsterStateID::Attack || !SetToIdleIfInterruptible(true))
        return false;
    InitiatePlayerDirectedAttackOn(target);
    return true;
}

void Monster::TrySendAttackerToTarget(const Ref<DrawnObject>& target) {
    // Stops at the first creature that accepts, in the order of the list, not the nearest.
    for (const Ref<Monster>& monster : List(Monsters)) {
        if (monster && monster->TrySendToFight(target))
            return;
    }
}

void Monster::TrySendAllAttackersToTarget(const Ref<DrawnObject>& enemy) {
    for (const Ref<Monster>& monster : List(Monsters)) {
        if (monster)
            monster->TrySendToFight(enemy);
    }
}

bool Monster::TryFreeForOrder() {
    // A creature under the player's order is left to it, and a tired one is not disturbed.
    // Interrupting comes last, so it happens only when the other tests have passed.
    return AutonomyLevel == AutonomyLevelID::Autonomous && HasWorkCapacityAvailable() && SetToIdleIfInterruptible(true);
}

void Monster::SendToWork(const Ref<DrawnObject>& target) {
    // Needs a creature that TryFreeForOrder has made idle; otherwise the drop does nothing.
    DroppedOnPotentialActionObject(target, true);
    target->Deselect();
    ++LevelUtils::Stats().orderCount;
}

void Monster::TrySendDragonToInteractWithTarget_FromDoubleTap(const Ref<DrawnObject>& target) {
    if (!target->HasActionsAvailable(AutonomyLevelID::UserDirected))
        return;
    // The creature found has already been interrupted, so it must be sent at once.
    if (const Ref<Monster> monster = FindAvailableDragon()) {
        monster->SendToWork(target);
    } else {
        TellThatNobodyCanCome(target);
    }
}

void Monster::SendAllAvailableToWorkOn(const Ref<DrawnObject>& target) {
    if (!target->WorkOnIsAvailable())
        return;
    bool anySent = false;
    for (const Ref<Monster>& monster : List(Monsters)) {
        if (!monster)
            continue;
        // Harvesters and carriers are called away as well, whereas builders, fighters and sleepers
        // stay where they are.
        const bool harvesting =
            monster->MonsterState == MonsterStateID::Harvest || monster->MonsterState == MonsterStateID::DropItem;
        if (!(monster->IsAtLeisure() || harvesting) || !monster->TryFreeForOrder())
            continue;
        monster->SendToWork(target);
        anySent = true;
    }
    // One complaint at most, after the loop, and none if even a single creature went.
    if (!anySent)
        TellThatNobodyCanCome(target);
}

Ref<Monster> Monster::FindAvailableDragon() {
    const List monsters = Monsters;
    // First looks for one that is idle or wandering, so no work is broken off while such a
    // creature is available.
    for (const Ref<Monster>& monster : monsters) {
        if (monster && monster->IsAtLeisure() && monster->TryFreeForOrder())
            return monster;
    }
    // Only then is a working creature interrupted, for instance a harvester; fighters are passed
    // over.
    for (const Ref<Monster>& monster : monsters) {
        if (monster && monster->MonsterState != MonsterStateID::Attack && monster->TryFreeForOrder())
            return monster;
    }
    return nullptr;
}

Ref<Monster> Monster::FindAvailableMonster(std::string_view name) {
    for (const Ref<Monster>& monster : Monsters) {
        // Compares the kind's prefab name, not the creature's own FirstName. Unlike
        // FindAvailableDragon, this leaves the one it finds undisturbed, so it may still be busy.
        if (monster && monster->Definition->PrefabName == name && !monster->InAHome())
            return monster;
    }
    return nullptr;
}
