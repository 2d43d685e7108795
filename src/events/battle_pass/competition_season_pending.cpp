/*
 * Answers the season's update by calling `engine::Pending`.
 */
#include "events/battle_pass/competition_season.h"

#include "engine/core/pending.h"

void CompetitionSeason::UpdateSeason() {
    engine::Pending("events: battle pass");
}
