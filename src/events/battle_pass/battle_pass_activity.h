#pragma once

#include "platform/common/singleton.h"

// The month's battle pass.
class BattlePassActivity : public SingletonClass<BattlePassActivity> {
public:
    void InitGameAction();
    void Initialize();
    void ReLoadGameFromSave();
};
