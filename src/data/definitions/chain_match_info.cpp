/*
 * Follows each chain reaction from its first merge to its end, through a map that objects reach by
 * their MatchChainOriginatorGuid. A merge raises its run's count, and its matchable outputs then
 * wait in the run's list until they merge, fail to chain or die. When a check finds that list
 * empty, the run is cheered and dropped from the map. Outputs must therefore be reported before a
 * check is made, or the run ends too early.
 */
#include "data/definitions/chain_match_info.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "garden/objects/drawn_object.h"
#include "ui/hud/floating_text.h"

namespace {

// Each length of run has three cheers, "Misc/Combo_2A" to "Misc/Combo_2C"; longer runs share the last three.
constexpr int kLongestCheeredRun = 8;
constexpr float kCheerDepth = -2;

} // namespace

Shared<ChainMatchInfo> ChainMatchInfo::RunOf(const Ref<DrawnObject>& object) {
    const uint64_t guid = object->MatchChainOriginatorGuid;
    return VerifyGUID(guid) ? ChainMatchInfos[guid] : nullptr;
}

void ChainMatchInfo::MasterCreatedAMatch(const Ref<DrawnObject>& master, const std::string& masterPrefabName) {
    // An object that belongs to no run starts one under its own id; an output of an earlier merge
    // carries on the run that it came from.
    const uint64_t key =
        VerifyGUID(master->MatchChainOriginatorGuid) ? master->MatchChainOriginatorGuid : master->GUID();
    Shared<ChainMatchInfo>& run = ChainMatchInfos.GetOrAdd(key);
    if (!run)
        run = MakeShared<ChainMatchInfo>(key, masterPrefabName);
    run->MostRecentMatchLeaderPosition = master->RootPosition();
    run->IncrementMatches();
}

void ChainMatchInfo::MatchOutputCreated(const Ref<DrawnObject>& output) {
    if (const auto run = RunOf(output); run && output->Definition->Matchable())
        engine::AddUnique(run->m_activePotentialMatchers, output);
}

// Makes no check for the end, since the list may be empty just until the outputs of this merge are
// added.
void ChainMatchInfo::MatchLeaderRetired(const Ref<DrawnObject>& leader) {
    if (const auto run = RunOf(leader))
        engine::RemoveFirst(run->m_activePotentialMatchers, leader);
}

void ChainMatchInfo::ObjectFailedToChain(const Ref<DrawnObject>& object) {
    const auto run = RunOf(object);
    // An object that was not waiting in the list keeps its id and triggers no check.
    if (!run || !engine::RemoveFirst(run->m_activePotentialMatchers, object))
        return;
    object->MatchChainOriginatorGuid = DrawnObject::k_NO_GUID;
    CheckForChainEnd(run);
}

void ChainMatchInfo::PingFromNonMatchableMatchOutput(const Ref<DrawnObject>& object) {
    CheckForChainEnd(RunOf(object));
}

void ChainMatchInfo::PingFromDyingMatchSlaveInput(const Ref<DrawnObject>& input) {
    MatchLeaderRetired(input);
    CheckForChainEnd(RunOf(input));
}

// Taken by value, so that the run stays alive while its entry is removed from the map.
void ChainMatchInfo::CheckForChainEnd(Shared<ChainMatchInfo> run) {
    if (!run || !run->m_activePotentialMatchers.empty())
        return;
    run->ChainEndCelebration();
    ChainMatchInfos.Remove(run->MatchOriginatorGUID);
}

void ChainMatchInfo::ChainEndCelebration() const {
    if (ChainCount <= 1)
        return;
    // Three merges and a roll of 1 give "Misc/Combo_3B". Eleven merges draw from the
    // "Misc/Combo_8" terms, but the text is still given the count of 11.
    const std::string term =
        fmt::format("Misc/Combo_{}{}", std::min(ChainCount, kLongestCheeredRun), "ABC"[Globals::RandomInt(0, 2)]);
    FloatingText::CreateChainText(term, ChainCount, Vector3(Vector2(MostRecentMatchLeaderPosition), kCheerDepth));
}
