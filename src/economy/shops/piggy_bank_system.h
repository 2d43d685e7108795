#pragma once

#include "platform/common/singleton.h"

// The piggy bank, which fills as the player spends.
class PiggyBankSystem : public SingletonClass<PiggyBankSystem> {
public:
    static constexpr auto Event_PiggyBank_SpendCoins = "Event_PiggyBank_SpendCoins";
    static constexpr auto Event_PiggyBank_SpendGems = "Event_PiggyBank_SpendGems";

    void InitSystem();
};
