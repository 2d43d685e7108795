/*
 * These versions of the reward calls load and save no list: each reports itself to engine::Pending
 * with the label "garden: extras" and returns.
 */
#include "garden/extras/save_load.h"

#include "engine/core/pending.h"

void SaveLoad::AddItemToSavedBringHomeRewards(const std::string&) {
    engine::Pending("garden: extras");
}

void SaveLoad::AddItemToSavedBringHomeRewards(const Shared<SaveData_DrawnObject>&) {
    engine::Pending("garden: extras");
}

void SaveLoad::AddItemToSavedRewards_InEvent(const std::string&) {
    engine::Pending("garden: extras");
}

void SaveLoad::ProcessRewardObjectForSave(const Ref<DrawnObject>&) {
    engine::Pending("garden: extras");
}
