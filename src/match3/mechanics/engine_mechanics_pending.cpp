/*
 * These engine mechanics only report themselves as pending. Those with a result return false, so a
 * caller is told that nothing was triggered, run or rolled.
 */
#include "match3/engine/engine.h"

#include "engine/core/pending.h"

namespace match3 {

bool Engine::TriggerPopcorns() {
    engine::Pending("match3: mechanics");
    return {};
}

void Engine::AddCollectJellyForLawnmoverCmd(const Piece&) {
    engine::Pending("match3: mechanics");
}

bool Engine::LawnmowersToRun() {
    engine::Pending("match3: mechanics");
    return {};
}

bool Engine::TryRollToyTrain() {
    engine::Pending("match3: mechanics");
    return {};
}

void Engine::AlternateFlyMobsShow(const Pieces&) {
    engine::Pending("match3: mechanics");
}

} // namespace match3
