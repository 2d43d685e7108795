#include "garden/extras/save_load.h"

#include "engine/core/pending.h"

void SaveLoad::AddItemToSavedBringHomeRewards(const std::string&) {
    engine::Pending("garden: board extras");
}

void SaveLoad::AddItemToSavedRewards_InEvent(const std::string&) {
    engine::Pending("garden: board extras");
}

void SaveLoad::ProcessRewardObjectForSave(const Ref<DrawnObject>&) {
    engine::Pending("garden: board extras");
}
