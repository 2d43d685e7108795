#include "garden/extras/elf_store_house_manager.h"

#include "engine/core/pending.h"

bool ElfStoreHouseManager::SetEgg(const std::string&) {
    engine::Pending("garden: board extras");
    return {};
}

void ElfStoreHouseManager::UpdatePower() {
    engine::Pending("garden: board extras");
}
