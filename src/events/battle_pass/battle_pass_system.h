#pragma once

#include "platform/common/singleton.h"

// Links the battle pass to the screen.
class BattlePassSystem : public SingletonClass<BattlePassSystem> {
public:
    // What the pass's button pictures for its current task.
    enum class BattlePassIconType {
        None,
        CreateStar,
        MergeAny,
        MergeFlower,
        MergeEggOrElf,
        HealDeadland,
        HarvestAny,
        HarvestFromFlower,
    };

    // The pass has been introduced to the player.
    bool HasShowBattlePassTutor() const;

    void ClickBattlePassBtn();
    // Shows or hides its button on the HUD.
    void ShowOrHideSystem();
    // Brings the pass's button up to date.
    static void RefreshBattlePassContainer();
    // Scrolls an open pass panel to the level reached.
    static void ScrollToCurrentLevel();
};
