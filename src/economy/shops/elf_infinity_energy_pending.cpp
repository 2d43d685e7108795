#include "economy/shops/elf_infinity_energy.h"

#include "engine/core/pending.h"

void ElfInfinityEnergy::AddInfinityTime(int) {
    engine::Pending("economy: shops");
}
