/*
 * Defines the same members as chain_match_info.cpp, so one program can link only one of the two.
 * Each body passes a text to engine::Pending and touches neither the map of runs nor the objects
 * it is given. A changed signature in the header has to be followed in both files.
 */
#include "data/definitions/chain_match_info.h"

#include "engine/core/pending.h"

void ChainMatchInfo::MasterCreatedAMatch(const Ref<DrawnObject>&, const std::string&) {
    engine::Pending("data: definitions and loot");
}

void ChainMatchInfo::MatchOutputCreated(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void ChainMatchInfo::MatchLeaderRetired(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void ChainMatchInfo::ObjectFailedToChain(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void ChainMatchInfo::PingFromNonMatchableMatchOutput(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void ChainMatchInfo::PingFromDyingMatchSlaveInput(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void ChainMatchInfo::CheckForChainEnd(Shared<ChainMatchInfo>) {
    engine::Pending("data: definitions and loot");
}

void ChainMatchInfo::ChainEndCelebration() const {
    engine::Pending("data: definitions and loot");
}

Shared<ChainMatchInfo> ChainMatchInfo::RunOf(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
    // A null run, which is also how an object outside any run is answered.
    return {};
}
