/*
 * Defines the same members as star_unlock.cpp, so only one of the two can be linked; both report
 * to engine::Pending.
 */
#include "data/catalogues/star_unlock.h"

#include "engine/core/pending.h"

int StarUnlock::UnlockIn() const {
    engine::Pending("data: definitions and loot");
    return {};
}

bool StarUnlock::IsActivated() const {
    engine::Pending("data: definitions and loot");
    return {};
}
