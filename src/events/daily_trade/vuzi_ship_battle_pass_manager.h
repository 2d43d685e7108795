#pragma once

#include "platform/common/singleton.h"

// The trading ship's pass.
class VuziShipBattlePassManager : public SingletonClass<VuziShipBattlePassManager> {
public:
    struct VuziShipBattlePassData {
        int unLockCount = 0;
        int lastUnlockCount = 0; // items delivered for the current quest
        bool isnewQuestIndicator = false;
    };

    void ResetElfReplaceData();
    void ReInfo();

    // Whether an exchange may be made now.
    bool isAllowed() const;

    VuziShipBattlePassData battlePassData;
    bool isInitSuccess = false;
};
