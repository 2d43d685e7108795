#pragma once

#include "platform/common/singleton.h"

// The trading ship's pass.
class VuziShipBattlePassManager : public SingletonClass<VuziShipBattlePassManager> {
public:
    void ResetElfReplaceData();
    void ReInfo();

    bool isInitSuccess = false;
};
