/*
 * Each method passes the same label to engine::Pending; where that returns, the queries answer
 * false, a value-initialised TimeSpan and 0.
 */
#include "economy/shops/elf_infinity_energy.h"

#include "engine/core/pending.h"

bool ElfInfinityEnergy::IsInInfinity() const {
    engine::Pending("economy: shops");
    return {};
}

void ElfInfinityEnergy::AddInfinityTime(int) {
    engine::Pending("economy: shops");
}

engine::TimeSpan ElfInfinityEnergy::GetInfinityTimeLeft() const {
    engine::Pending("economy: shops");
    return {};
}

int ElfInfinityEnergy::GetInfinityTotalSecond() const {
    engine::Pending("economy: shops");
    return {};
}
