#pragma once

#include "engine/prelude.h"

class VictoryChestVO;

class SaveData_PlayerData;

// The player's three slots for victory chests.
class VictoryChestManager {
public:
    static void OnSave(const Shared<SaveData_PlayerData>& data);
    static void OnLoad(const Shared<SaveData_PlayerData>& data, int format);

    static inline std::vector<Shared<VictoryChestVO>> chestsInventory;

    static inline std::string LastClaimChestPrefabName;
};
