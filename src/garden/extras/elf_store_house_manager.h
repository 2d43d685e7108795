#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

// The storehouse in which the player keeps eggs off the board.
class ElfStoreHouseManager : public SingletonClass<ElfStoreHouseManager> {
public:
    // Loads it: once, and anew after a restore.
    void Info();
    void ReInfo();
    // False when it is full.
    bool SetEgg(const std::string& name);
    void UpdatePower();

    bool IsOpen() const;
    // Where it stands on the board.
    Ref<SceneObject> eggHouseTran;

    void TryOpenTip();
    void TryReturnEgg();
};
