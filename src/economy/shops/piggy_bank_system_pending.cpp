/*
 * Starting the system only passes the shops label to engine::Pending.
 */
#include "economy/shops/piggy_bank_system.h"

#include "engine/core/pending.h"

void PiggyBankSystem::InitSystem() {
    engine::Pending("economy: shops");
}
