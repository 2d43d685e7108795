#include "garden/extras/elf_store_house_manager.h"

#include "engine/core/pending.h"

void ElfStoreHouseManager::Info() {
    engine::Pending("garden: board extras");
}

void ElfStoreHouseManager::ReInfo() {
    engine::Pending("garden: board extras");
}

bool ElfStoreHouseManager::SetEgg(const std::string&) {
    engine::Pending("garden: board extras");
    return {};
}

void ElfStoreHouseManager::UpdatePower() {
    engine::Pending("garden: board extras");
}

bool ElfStoreHouseManager::IsOpen() const {
    engine::Pending("garden: board extras");
    return {};
}

void ElfStoreHouseManager::TryOpenTip() {
    engine::Pending("garden: board extras");
}

void ElfStoreHouseManager::TryReturnEgg() {
    engine::Pending("garden: board extras");
}
