/*
 * Counts rounds as the level runs, fills in the summary at its end, and converts the log to and
 * from JSON. Writing and reading go through the same member list, so a member added there takes
 * part in both under one key.
 */
#include "match3/level/level_log.h"

#include "match3/level/level_model.h"

namespace match3 {
namespace {

// Calls `visit` with the key and field of every stored member, in the order of the JSON form.
template <class Record, class Visit>
void ForEachMember(Record& log, Visit visit) {
    // These keys are the stored form: after a rename, logs written earlier no longer fill the
    // member.
    visit("level", log.level);
    visit("seedId", log.seedId);
    visit("result", log.result);
    visit("shuffleCount", log.shuffleCount);
    visit("addFiveStep", log.addFiveStep);
    visit("initMoves", log.initMoves);
    visit("currMoves", log.currMoves);
    visit("moveStepLeft", log.moveStepLeft);
    visit("targetInfo", log.targetInfo);
    visit("bombCreated", log.bombCreated);
    visit("numProps", log.numProps);
    visit("challengeCount", log.challengeCount);
    visit("coinObtained", log.coinObtained);
    visit("timePassed", log.timePassed);
    visit("bombRound", log.bombRound);
    visit("failedOperation", log.failedOperation);
    // The array is stored flat, one key per entry, from continuousElim0 to continuousElim9.
    for (std::size_t i = 0; i < log.continuousElim.size(); ++i) {
        visit(fmt::format("continuousElim{}", i), log.continuousElim[i]);
    }
    visit("usedProps", log.usedProps);
}

} // namespace

void LevelLog::CountRound(int cascades, bool anyBombExploded) {
    // Twelve cascades are cut to index 9, so `at` stays within the ten entries.
    ++continuousElim.at(std::min<std::size_t>(cascades, continuousElim.size() - 1));
    bombRound += anyBombExploded ? 1 : 0;
}

void LevelLog::Summarize(const LevelModel& played, LevelLogResult outcome, int playCount, int coins, int64_t seconds) {
    std::vector<std::string> goals;
    for (const Shared<TargetModel>& goal : played.targets) {
        // Progress is capped at the requirement: 12 reached of 10 for type 1 reads "1.10.10".
        goals.push_back(
            fmt::format("{0}.{1}.{2}", ToInt(goal->Type), std::min(goal->NumElim, goal->NumReq), goal->NumReq));
    }
    targetInfo = engine::Join(";", goals);
    result = outcome;
    challengeCount = playCount;
    coinObtained = coins;
    timePassed = seconds;
    // On a win, LevelController has already stored the moves left before the bonus phase. Taking
    // the larger number keeps that: 7 stored and 0 left now still gives 7.
    moveStepLeft = std::max(moveStepLeft, played.Moves());
}

Json LevelLog::SerializeToJson() const {
    Json json;
    ForEachMember(*this, [&json](std::string_view key, const auto& field) { json.Set(key, field); });
    return json;
}

void LevelLog::DeserializeToJson(const Json& json) {
    // Entries from before the read must not mix with the stored ones. Unlike the other members,
    // this one therefore ends up empty when its key is missing.
    usedProps.Clear();
    ForEachMember(*this, [&json](std::string_view key, auto& field) { json.Read(key, field); });
}

} // namespace match3
