#pragma once

#include "platform/common/singleton.h"

// Links the battle pass to the screen.
class BattlePassSystem : public SingletonClass<BattlePassSystem> {
public:
    // The pass has been introduced to the player.
    bool HasShowBattlePassTutor() const;

    void ClickBattlePassBtn();
    // Shows or hides its button on the HUD.
    void ShowOrHideSystem();
};
