/*
 * Carries a merge from the moment a leader claims its partners to the objects it leaves behind.
 * TryActivateMatch puts leader and partners into the Matching state and tallies the bonuses in the
 * leader's extras; the partners then glide in and flag themselves ready. After that the leader
 * rolls the recipe, destroys the inputs, creates the outputs and reports the result, while
 * AbortMatch undoes a match that cannot finish. Outputs carry the chain's originator and depth,
 * from which TryChainReactionMatch may start another merge. The tally must come before the finale,
 * which reads it when the partner list is already empty.
 */
#include "garden/objects/drawn_object.h"

#include "core/globals/globals.h"
#include "data/definitions/category_id.h"
#include "data/definitions/chain_match_info.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_orb.h"
#include "engine/particles/particle_system.h"
#include "game/facts/garden_facts.h"
#include "game/game.h"
#include "garden/board/camera_manager.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/monster.h"
#include "garden/extras/qz_progression_dupe_controller.h"
#include "garden/objects/object_anim.h"
#include "garden/objects/object_names.h"
#include "progress/achievements/google_achievement_manager.h"
#include "progress/goals/game_action_handler.h"
#include "progress/goals/game_action_type_id.h"
#include "progress/tutorial/tutor_steps.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/analytics/level_utils.h"
#include "settings/audio/audio_bundle.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "settings/text/wording.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/hud/floating_text.h"
#include "ui/hud/in_level_ui_event_handler.h"

namespace {

// Five inputs pay for two rolls of the recipe and three pay for one, so a big merge is split into
// fives first and its rest into threes.
constexpr int kInputsForBonus = 5;
constexpr int kInputsForOutput = 3;
constexpr int kTier2NestLevel = 6;
constexpr const char* kMadeWonder = "Script/MadeWonder";
constexpr const char* kMadeTier2Nest = "Script/MadeT2Nest";

// Expects the leader's own prefab name, what went into the merge and not what came out of it.
void AdvanceMergeTutorial(const std::string& merged) {
    const auto tutor = UI_TutorManager::Instance();
    if (!tutor)
        return;
    if (tutor->IsInTutorType<UI_TutorMergeTarget>() && tutor->curTargetPrefab == merged) {
        tutor->GoNextTutor(1);
    } else if (tutor->IsInTutorName("first_enter") && tutor->IsInTutorType<UI_TutorMergeClick>() &&
               tutor->curTargetPrefab == "Life_Orb_1_Root") {
        // The orb that the player was to tap is gone, so the steps about it are skipped.
        tutor->GoNextTutor(3);
    }
}

// Runs one step of a celebration, unless its object has gone by then.
void CelebrateAfter(float seconds, const Ref<DrawnObject>& obj, std::function<void()> step) {
    // The object is tested when the delay ends, not when the step is booked, so one that is
    // destroyed in the meantime silences its remaining steps.
    Globals::Instance()->WaitThenDo(seconds, [obj, step = std::move(step)] {
        if (obj && !obj->IsDying())
            step();
    });
}

} // namespace

// Starts a merge led by this object with the partners already in m_matchPartners, so a partner
// search has to run first. False means that no merge began.
bool DrawnObject::TryActivateMatch() {
    if (!CanMerge() || m_matchPartners.empty())
        return false;
    SetToMatchingState(this);
    for (const Ref<DrawnObject>& partner : DrawnObjects(m_matchPartners)) {
        if (!partner || partner->IsDying())
            continue;
        ObjectAnim::StopPotentialMatch(partner);
        partner->SetToMatchingState(this);
    }

    // The list holds just the partners, so this object is added: four partners make a merge of
    // five.
    const int inputs = engine::CountOf(m_matchPartners) + 1;
    Extra& extra = Extras();
    // Zeroed here because the tally is skipped in score puzzle areas, where counts left from an
    // earlier attempt would otherwise hand out extra objects.
    extra.m_matchObjectRemainders = extra.m_extraMatchTriples = extra.m_bonusMatchOutputsFrom5Matches = 0;
    // Kept apart from the tally, since IsMergeOfFive and the merge event need the size in score
    // puzzle areas too. Five inputs store 2.
    extra.m_matchInputOverflowPast3 = inputs - kInputsForOutput;
    ++LevelUtils::Stats().mergeCount;
    // RecordMatchOutput raises the depth of merge outputs, and TryChainReactionMatch resets it
    // when no chain follows, so a depth above zero marks a merge inside a chain.
    if (ChainReactionDepth > 0)
        ++LevelUtils::Stats().comboCount;
    if (!Game::InAnEventArea_Type2_ScorePuzzle())
        TryActivateMatch_TallyMergeOutputs_NormalLevel(inputs);
    return true;
}

// Splits the inputs into further rolls and leftovers. Eight inputs hold one five and a rest of 3:
// one bonus roll and 1 + 1 - 1 = 1 extra roll, so three rolls with the main one, and no leftovers.
// Seven hold one five and a rest of 2: one bonus roll, no extra roll and two leftovers.
void DrawnObject::TryActivateMatch_TallyMergeOutputs_NormalLevel(int totalMatchInputs) {
    const int fives = totalMatchInputs / kInputsForBonus;
    const int rest = totalMatchInputs % kInputsForBonus;
    Extra& extra = Extras();
    extra.m_bonusMatchOutputsFrom5Matches = fives;
    // The first roll is the main one.
    extra.m_extraMatchTriples = fives + rest / kInputsForOutput - 1;
    extra.m_matchObjectRemainders = rest % kInputsForOutput;
}

// Used for the leader too, which then has itself as its target. The ready flag must be cleared,
// because one left over from an aborted match would let the finale begin before this object has
// glided in.
void DrawnObject::SetToMatchingState(const Ref<DrawnObject>& matchLeaderTarget) {
    Extra& extra = Extras();
    extra.m_matchTarget = matchLeaderTarget;
    extra.m_readyToBeDestroyedOnMatchComplete = false;
    SetMatchState(MatchStateID::Matching);
    OnMergeStart.Raise(this);
}

// Runs one update of the match and turns an exception into a log entry. The state goes back to
// Idle only from Matching, as the update may already have moved the object on to another state.
Task<> DrawnObject::RunUpdate_MatchingAsync() {
    try {
        co_await Update_Matching();
    } catch (...) {
        engine::LogException(std::current_exception(), "a merge");
        if (_matchState == MatchStateID::Matching)
            SetMatchState(MatchStateID::Idle);
    }
    // Reached after success and failure alike. The update can stay suspended over bonus labels, so
    // the flag drops when the whole run has ended.
    Extras()._matchingRunning = false;
}

Task<> DrawnObject::Update_Matching() {
    if (IsMatchLeader())
        co_await Update_Matching_CheckForFinaleReadiness();
    else
        Update_Matching_MatchSlaveUpdate();
}

// Moves a partner toward its leader. If the leader is gone, the partner goes back to its cell;
// once flagged ready, it waits in place for the finale.
void DrawnObject::Update_Matching_MatchSlaveUpdate() {
    Extra& extra = Extras();
    if (!extra.m_matchTarget) {
        WithdrawFromMatch();
        return;
    }
    if (extra.m_readyToBeDestroyedOnMatchComplete)
        return;
    const Glide glide =
        GlideTo(extra.m_matchTarget->Position2D(), k_MatchSlaveCollapseDistanceRatioToCoverPer60thSecond,
                k_MatchSlaveCollapseDistanceTolerance);
    // The last bit of the way is not covered: being within reach is enough, since the leader
    // destroys this object in the finale.
    if (glide.arrives)
        extra.m_readyToBeDestroyedOnMatchComplete = true;
    else
        SetRootPosition(Position2D() + glide.step);
}

// A partner that is still gliding makes the leader return and wait for a later update, whereas one
// that has left the Matching state undoes the whole match.
Task<> DrawnObject::Update_Matching_CheckForFinaleReadiness() {
    if (!Definition)
        co_return;
    // Vanished partners are dropped first, because the loops below dereference the rest without a
    // test.
    std::erase(m_matchPartners, nullptr);
    for (const Ref<DrawnObject>& partner : m_matchPartners) {
        if (partner->_matchState != MatchStateID::Matching) {
            AbortMatch();
            co_return;
        }
        if (!partner->ExtrasOrNone().m_readyToBeDestroyedOnMatchComplete)
            co_return;
    }

    // The roll comes first, so that a faulty recipe costs the player nothing.
    const DefinitionRef input =
        IsWildcard() && !m_matchPartners.empty() ? m_matchPartners.front()->Definition : Definition;
    std::vector<std::string> outputs = input->GetMatchOutputList();
    if (outputs.empty() || !MatchObjectDefinition::ContainsKey(outputs.front())) {
        Log::Error("The recipe of {} gives no known object", input->PrefabName);
        AbortMatch();
        co_return;
    }
    // The first name becomes the main output, and the names left in the list are the chance drops
    // of the same roll.
    const std::string mainName = outputs.front();
    outputs.erase(outputs.begin());

    // The member list is emptied before the first partner is destroyed, so code that runs during
    // the destruction finds no partners there.
    for (const Ref<DrawnObject>& partner : std::exchange(m_matchPartners, {}) | std::views::reverse)
        partner->DestroyDrawnObject(DeathReasonID::SlaveMatched);
    // Gathered before the leader is destroyed. A leader outside a chain starts one under its own
    // guid.
    const MergeOrigin origin{MatchChainOriginatorGuid != k_NO_GUID ? MatchChainOriginatorGuid : m_guid,
                             ChainReactionDepth, Position2D()};
    // Sent while the leader still lives, since the action and chain handlers are given the leader
    // itself.
    ReportMatch(mainName, input);
    DestroyDrawnObject(DeathReasonID::MasterMatched);

    // The leader is gone from here on, and only its fields can still be read.
    Extras().m_dragonPowerCreatedInMatch = 0;
    const Ref<DrawnObject> output = CreateMainOutput(mainName, origin);
    // Score puzzle areas get just the main output: chance drops are skipped here, and the zero
    // counts from TryActivateMatch leave Update_Matching_HandleExcessInputs nothing to do.
    if (!Game::InAnEventArea_Type2_ScorePuzzle())
        Update_Matching_HandleChanceDrops(origin, outputs);
    // Further drops start from where the main output stands, not from the old leader. The wait
    // includes the bonus labels, so the power gain, the celebration and the merge event follow the
    // last drop.
    co_await Update_Matching_HandleExcessInputs({origin.originatorGuid, origin.chainDepth, output->Position2D()},
                                                input);

    ChainMatchInfo::MatchLeaderRetired(this);
    if (output) {
        HandletDragonPowerDeltaForCurrentMatch(output);
        output->MatchCreated_HandleSpecialCelebrations();
        MatchCreated_UpdateDup(output);
    }
    // With the partner list empty by now, the number of inputs is rebuilt from the stored
    // overflow: for seven inputs, 4 + 3.
    facts::OnMerged.Raise({.leader = this,
                           .output = output,
                           .input = input->PrefabName,
                           .mainOutput = mainName,
                           .inputs = Extras().m_matchInputOverflowPast3 + kInputsForOutput,
                           .fiveOrMore = IsMergeOfFive(),
                           .chainDepth = origin.chainDepth,
                           .originator = origin.originatorGuid});
}

// Undoes a match whose inputs still exist: first the partners that are not dead are released, then
// the leader finds its place again.
void DrawnObject::AbortMatch() {
    for (const Ref<DrawnObject>& partner : std::exchange(m_matchPartners, {})) {
        if (partner && partner->_matchState != MatchStateID::Death)
            partner->WithdrawFromMatch();
    }
    ObjectAnim::StopPotentialMatch_OnOwner(this);

    // A leader that was dropped onto a partner cannot go on sharing its cells.
    if (m_metaCell && m_metaCell->IsOverlapObject(this)) {
        // TryOverlapOccupyTargetCell let the leader share the cell for the sake of the merge. With
        // no room nearby it goes into a loot orb and is destroyed, so the steps below must not run
        // for it.
        const Footprint room = FindRoomNear(m_metaCell);
        if (!room) {
            MoveIntoLootOrb();
            return;
        }
        // Has to come before WithdrawFromMatch, which puts the object at the centre of whatever
        // cell it holds by then.
        OccupyMetaCell(room);
    }
    WithdrawFromMatch();
}

// Gives up this object's part in a match and undoes the glide by returning to the centre of its
// cell. An object without a cell stays where the glide took it.
void DrawnObject::WithdrawFromMatch() {
    ReleaseMatchReservation();
    if (m_metaCell)
        SetRootPosition(m_metaCell->Center);
    UpdateZ(true);
}

// Means five or more: the overflow is the number of inputs minus 3, so the limit is 2, and a merge
// of seven passes with 4.
bool DrawnObject::IsMergeOfFive() const {
    return ExtrasOrNone().m_matchInputOverflowPast3 >= kInputsForBonus - kInputsForOutput;
}

// Merges of more than five count as Merge5 too, while Merge3Or5 and Match are registered whatever
// the size.
void DrawnObject::ReportMatch(const std::string& mainOutput, const DefinitionRef& input) {
    const bool isFive = IsMergeOfFive();
    GoogleAchievementManager::Instance().UpdateGoogleAchievement_Wonder(mainOutput);
    if (isFive)
        VibrateSystem::PlayMerge5();
    else
        VibrateSystem::PlayMerge3();

    const auto report = [this](GameActionTypeID action) { GameActionHandler::RegisterAction(action, this); };
    report(isFive ? GameActionTypeID::Merge5 : GameActionTypeID::Merge3);
    report(GameActionTypeID::Merge3Or5);
    if (isFive)
        report(GameActionTypeID::Match5Plus);
    report(GameActionTypeID::Match);
    if (IsAMonster())
        report(GameActionTypeID::MatchDragon);
    if (IsAMonster() && isFive)
        report(GameActionTypeID::MatchDragon);

    AdvanceMergeTutorial(Definition->PrefabName);
    // This gets the prefab whose recipe was used, the tutorial above the leader's own; the two can
    // differ when a wildcard leads.
    ChainMatchInfo::MasterCreatedAMatch(this, input->PrefabName);
}

// Sets two flags that chance drops do not get. MasterCreatedByMatch is the one that lets this
// object look for a chain reaction itself.
Ref<DrawnObject> DrawnObject::CreateMainOutput(const std::string& name, const MergeOrigin& origin) {
    const Ref<DrawnObject> output = CreateAtPointAndSwoopToFreeCell(name, origin.point);
    output->WasTheMasterMatchOutput = true;
    RecordMatchOutput(output, origin);
    ObjectAnim::PlayNewObjectAppear(output);
    CreateMatchParticlesFor(output);
    output->PlayMatchCreatedSound();
    output->MasterCreatedByMatch = true;
    // A monster's name lives on in the monster it merges into; an unnamed leader leaves the
    // output's own name alone.
    if (IsAMonster() && output->IsAMonster() && !AsMonster()->FirstName.empty())
        output->AsMonster()->FirstName = AsMonster()->FirstName;
    return output;
}

// Ties an output to its chain: a leader at depth 0 gives outputs of depth 1, whose own merge gives
// depth 2, under the same originator guid. Power is summed on the old leader, so an output that
// bypassed this method would be missing from the power gain.
void DrawnObject::RecordMatchOutput(const Ref<DrawnObject>& output, const MergeOrigin& origin) {
    output->ChainReactionDepth = origin.chainDepth + 1;
    output->MatchChainOriginatorGuid = origin.originatorGuid;
    output->CreatedByMatch = true;
    ChainMatchInfo::MatchOutputCreated(output);
    Extras().m_dragonPowerCreatedInMatch += output->Definition->DragonPower;
}

// Gives the first object that it made.
Ref<DrawnObject> DrawnObject::Update_Matching_HandleChanceDrops(const MergeOrigin& origin,
                                                                const std::vector<std::string>& names) {
    Ref<DrawnObject> first;
    Ref<LootOrb> orb; // takes whatever else finds no room
    for (const std::string& name : names) {
        // No orb is passed until a drop has brought one, and as the orb is local to this call, the
        // next roll starts without it.
        const Ref<DrawnObject> drop = CreateAtPointAndSwoopToFreeCell(name, origin.point, orb);
        if (!drop)
            continue;
        RecordMatchOutput(drop, origin);
        if (!first)
            first = drop;
        if (!orb)
            orb = drop->m_loot;
    }
    return first;
}

// Both arguments are taken by value, so they stay valid while the coroutine is suspended on a
// label. These rolls use the first name of their list as well, unlike the chance drops of the main
// roll, whose first name was made separately.
Task<> DrawnObject::Update_Matching_HandleExcessInputs(MergeOrigin origin, DefinitionRef definitionOfMatchInputs) {
    for (int i = 0; i < ExtrasOrNone().m_extraMatchTriples; ++i)
        Update_Matching_HandleChanceDrops(origin, definitionOfMatchInputs->GetMatchOutputList());
    // The label of one bonus is awaited before the next bonus is rolled.
    for (int i = 0; i < ExtrasOrNone().m_bonusMatchOutputsFrom5Matches; ++i)
        co_await TreatAsBonusDrop(
            Update_Matching_HandleChanceDrops(origin, definitionOfMatchInputs->GetMatchOutputList()));
    // Inputs that paid for no roll come back as new objects of the input's prefab. They skip
    // RecordMatchOutput and so add no power, but the originator guid and the leftover flag still
    // let them start a chain reaction.
    for (int i = 0; i < ExtrasOrNone().m_matchObjectRemainders; ++i) {
        const Ref<DrawnObject> leftover =
            CreateAtPointAndSwoopToFreeCell(definitionOfMatchInputs->PrefabName, origin.point);
        leftover->IsLeftoverFromMatch = true;
        leftover->MatchChainOriginatorGuid = origin.originatorGuid;
        ChainMatchInfo::MatchOutputCreated(leftover);
    }
}

// A roll that made nothing arrives as null and gets no label.
Task<> DrawnObject::TreatAsBonusDrop(Ref<DrawnObject> bonusDrop) {
    if (bonusDrop)
        co_await FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Bonus"), InfoTextColorID::Green,
                                              bonusDrop, true);
}

// Works out the gain as outputs minus inputs: outputs worth 7 in total from three used items worth
// 2 each give 1. A loss or an even result shows nothing. The sum must be complete, so this runs
// after the last drop.
void DrawnObject::HandletDragonPowerDeltaForCurrentMatch(const Ref<DrawnObject>& newObject) const {
    const int delta = ExtrasOrNone().m_dragonPowerCreatedInMatch - NumItemsUsedInMatch() * Definition->DragonPower;
    if (delta > 0)
        Globals::Specific_ThrowDragonPowerFloatingText(newObject, delta);
}

void DrawnObject::MatchCreated_UpdateDup(const Ref<DrawnObject>& createdObject) {
    if (Game::InAnEventArea() || Game::InAHomeArea())
        QzProgressionDupeController::CreateCase(createdObject);
}

// Starts at most one celebration, since the first branch that fits ends the search. A wonder
// outranks a nest, and for either kind the object itself outranks what its loot bundle holds.
void DrawnObject::MatchCreated_HandleSpecialCelebrations() {
    if (!Game::InLevelOrHome() || !InLevel_UIEventHandler::Exists())
        return;
    const Shared<LootBundle>& contents = m_customLootBundle;
    if (HasCategory(CategoryID::Wonders))
        MatchCreated_CelebrateSpecialObject(Definition, kMadeWonder, false);
    else if (contents && contents->CheckContentsFor_Category(CategoryID::Wonders))
        MatchCreated_CelebrateSpecialObject(contents->CheckContentsFor_Category_AndGetDef(CategoryID::Wonders),
                                            kMadeWonder, false);
    else if (HasCategory(CategoryID::Nests) && Definition->ItemLevel == kTier2NestLevel)
        MatchCreated_CelebrateSpecialObject(Definition, kMadeTier2Nest, true);
    else if (contents && contents->CheckContentsFor_Tier2Nest())
        MatchCreated_CelebrateSpecialObject(contents->CheckContentsFor_Tier2Nest_AndGetDef(), kMadeTier2Nest, true);
}

// The camera follows at once; the message comes after 1 second, the texts after 2, 3 and 4, and
// the particles after 4.
void DrawnObject::MatchCreated_CelebrateSpecialObject(const DefinitionRef& definition, const std::string& key,
                                                      bool addLabelWithItemName) {
    if (!definition)
        return;
    if (addLabelWithItemName)
        SetLabelFrom(definition->NameWords());
    CameraManager::Instance()->SetFollowTarget(this, true);

    // Read during the second before the fireworks go up, so that the frames that set them off need not read them.
    pictures_ahead::ReadNamedBy("Prefabs/FireworksFX");
    const Ref<DrawnObject> self = this;
    // The key is copied into the step, because the reference parameter is gone when the delay
    // ends. The HUD is looked up at that moment too, as it may have closed in between.
    CelebrateAfter(1, self, [key] {
        if (const auto hud = InLevel_UIEventHandler::Instance())
            hud->ShowVictoryAnimation(ScriptLocalization::Get(key));
    });
    // The centre is read at booking, so the three texts appear where the object was at the start,
    // even if it moves.
    for (const float seconds : {2.0f, 3.0f, 4.0f})
        CelebrateAfter(seconds, self, [center = DrawnCenter()] { FloatingText::CreateCelebrationText(center); });
    CelebrateAfter(4, self,
                   [self] { self->AttachParticles(PrefabDB::GetPrefab(object_names::kImpactParticles), 1.5f); });
}

// A definition's unique sound replaces the common one, which is picked by item level.
void DrawnObject::PlayMatchCreatedSound() {
    if (Definition->SFX_UniqueAppearByMatchingSound()) {
        TryPlayUniqueAppearSound();
        return;
    }
    AudioManager::Instance()->PlayAt_ItemLevelBased(AudioManager::SFX_Bundle_Match3_Object,
                                                    BundlePlayTypeID::BasedOnItemLevel, DrawnObjectPosition2D(),
                                                    Definition->ItemLevel);
}

void DrawnObject::TryPlayUniqueAppearSound() {
    if (const auto sound = Definition->SFX_UniqueAppearByMatchingSound())
        AudioManager::Instance()->PlayAt(sound, DrawnObjectPosition2D());
}

void DrawnObject::CreateMatchParticlesFor(const Ref<DrawnObject>& obj) {
    // Hangs the effect on the animated part, so that it moves along with the object. The result is
    // null when no effect was created.
    const auto attach = [&](std::string_view name) {
        const Vector3 at = obj->Object()->Position();
        const Ref<SceneObject> effect = Globals::CreateFromPrefabAt(name, at.x, at.y, at.z);
        if (effect)
            effect->SetParent(obj->m_localPositionAnimTarget);
        return effect ? effect->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
    };
    // The grander the object, the more and larger the sparkles.
    if (const Ref<engine::ParticleSystem> sparkles = attach("ParticleRoot_MatchLow")) {
        const int level = obj->Definition->ItemLevel;
        // Level 1 keeps its size and emits nothing extra; level 3 gets 1.4 times the size and 3 *
        // 3 - 1 = 8 particles. The clamp below covers level 0, where the count would be -1.
        sparkles->startSize *= 1 + 0.2f * static_cast<float>(level - 1);
        sparkles->Emit(std::max(0, level * level - 1));
    }
    if (obj->IsAMonster() && Game::InAHomeArea())
        attach(object_names::kImpactParticles);
}

// An object gets one try, as the flag is set on the first call even if no match made it. The main
// output and leftovers may start a merge, while a matchable chance drop is reported as failed to
// chain. A merge that starts keeps the depth for its own outputs to build on; otherwise the depth
// is reset, so that a later merge does not count as a combo.
void DrawnObject::TryChainReactionMatch() {
    if (std::exchange(m_checkedForChainReactions, true) || MatchChainOriginatorGuid == k_NO_GUID)
        return;
    if (!Definition->Matchable())
        ChainMatchInfo::PingFromNonMatchableMatchOutput(this);
    else if (Idle() && (MasterCreatedByMatch || IsLeftoverFromMatch) && TryFindAndTriggerAnyMerges())
        return;
    else
        ChainMatchInfo::ObjectFailedToChain(this);
    ChainReactionDepth = 0;
}

// The search has to come first, because TryActivateMatch works on the partners it finds.
bool DrawnObject::TryFindAndTriggerAnyMerges() {
    if (RequiresCellPlacement())
        CheckForMatchPartners();
    else
        CheckForMatchPartners_OffGrid();
    return TryActivateMatch();
}
