/*
 * Each of these methods only reports to engine::Pending, under one shared label, and changes no
 * counter itself.
 */
#include "game/qz_player.h"

#include "engine/core/pending.h"

void QzPlayer::ResetRvChaliceCount() {
    engine::Pending("social: player counters");
}

void QzPlayer::ResetRvDragonSleepCount() {
    engine::Pending("social: player counters");
}

void QzPlayer::IncrementRvDragonSleepCount() {
    engine::Pending("social: player counters");
}
