/*
 * Declares the singleton that gives its buffs out as a save object and is filled from one.
 */
#pragma once

#include "core/containers/singleton.h"
#include "engine/prelude.h"

class SaveData_BuffImproveManager;

// The player's buffs in force.
class BuffImproveManager : public Singleton<BuffImproveManager> {
public:
    Shared<SaveData_BuffImproveManager> GetSaveDataObject();
    void InitFromSaveData(const Shared<SaveData_BuffImproveManager>& data);
};
