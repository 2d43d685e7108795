/*
 * Three methods of the elves' gift pack, each of which only calls engine::Pending and touches no
 * count or key itself.
 */
#include "economy/packs/elves_book_gift_pack_system.h"

#include "engine/core/pending.h"

void ElvesBookGiftPackSystem::RefreshLimitTimes() {
    engine::Pending("economy: elves' gift pack");
}

void ElvesBookGiftPackSystem::Debug() {
    engine::Pending("economy: elves' gift pack");
}

void ElvesBookGiftPackSystem::CheckCanPushElvesBookGiftPack(bool, const std::string&) {
    engine::Pending("economy: elves' gift pack");
}
