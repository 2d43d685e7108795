#pragma once

#include "engine/prelude.h"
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
    // Once: loads the pass and its configuration, and on success enables the ship's quest and spawns the ship.
    void Init();
    // Closes a met request: raises the pass, completes the quest and, after a cooldown, chooses the next.
    Task<> FinishExchange();
    // What has been handed over for the quest so far.
    void SetCount(int collectedCount);
    void SaveData();

    // Whether an exchange may be made now.
    bool isAllowed() const;

    VuziShipBattlePassData battlePassData;
    bool isInit = false;
    bool isInitSuccess = false;
};
