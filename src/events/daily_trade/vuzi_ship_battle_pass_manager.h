#pragma once

#include "platform/common/singleton.h"

class PremiumCurrencyPackDefinition;

// The trading ship's pass.
class VuziShipBattlePassManager : public SingletonClass<VuziShipBattlePassManager> {
public:
    // Grants the pass's premium part once its pack is paid.
    Task<> PaySucessAction(Shared<PremiumCurrencyPackDefinition> def);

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
