#include "economy/shops/elf_infinity_energy.h"

#include "engine/core/pending.h"

bool ElfInfinityEnergy::IsInInfinity() const {
    engine::Pending("economy: shops");
    return {};
}

void ElfInfinityEnergy::AddInfinityTime(int) {
    engine::Pending("economy: shops");
}
