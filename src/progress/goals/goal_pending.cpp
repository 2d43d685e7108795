/*
 * Goal's save methods, which call engine::Pending; GetSaveDataObject then returns an empty
 * pointer.
 */
#include "progress/goals/goal.h"

#include "engine/core/pending.h"

Shared<SaveData_Goal> Goal::GetSaveDataObject() const {
    engine::Pending("progress: goals");
    return {};
}

void Goal::InitFromSaveData(const Shared<SaveData_Goal>&) {
    engine::Pending("progress: goals");
}
