#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

#include <string>
#include <vector>

class DrawnObject;

// A chain reaction: the run of merges that one merge sets off. It ends, with a cheer for two merges or more, when none
// of its outputs can merge any more. Objects of no run, or of one that has ended, are ignored.
class ChainMatchInfo {
public:
    ChainMatchInfo(uint64_t originatorGuid, std::string originatorPrefabName)
        : MatchOriginatorGUID(originatorGuid), OriginatorPrefabName(std::move(originatorPrefabName)) {}

    // By the id of the object that set the run off.
    static inline UberDictionary<uint64_t, Shared<ChainMatchInfo>> ChainMatchInfos{"ChainMatchInfos"};

    static void MasterCreatedAMatch(const Ref<DrawnObject>& masterDrawnObject, const std::string& masterPrefabName);
    static void MatchOutputCreated(const Ref<DrawnObject>& drawnObjectOutput);
    static void MatchLeaderRetired(const Ref<DrawnObject>& matchLeaderToRetire);
    static void ObjectFailedToChain(const Ref<DrawnObject>& drawnObject);
    static void PingFromNonMatchableMatchOutput(const Ref<DrawnObject>& drawnObject);
    static void PingFromDyingMatchSlaveInput(const Ref<DrawnObject>& dyingMatchInput);
    static void CheckForChainEnd(Shared<ChainMatchInfo> chainInfo);
    static bool VerifyGUID(uint64_t guid) { return guid != 0; }

    void IncrementMatches() { ++ChainCount; }
    void ChainEndCelebration() const;

    uint64_t MatchOriginatorGUID;
    std::string OriginatorPrefabName;
    Vector3 MostRecentMatchLeaderPosition{0};
    int ChainCount = 0;

private:
    static Shared<ChainMatchInfo> RunOf(const Ref<DrawnObject>& object);

    std::vector<Ref<DrawnObject>> m_activePotentialMatchers;
};
