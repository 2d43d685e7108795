#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

#include <string>

class Component_Overlay_DrawnObjectIcon;
class DrawnObject;

// Whether one reward of the pass can be taken. Gold rewards wait for the gold pass.
enum class BattlePassRewardState { None, InsufficientLevel, VipLock, Ready, AlreadyOpened };

// Links the battle pass to the screen: its button on the main panel, the states that its panels show, its panel and
// the skip of a level. It keeps nothing of its own; the pass is `BattlePassActivity`.
class BattlePassSystem : public SingletonClass<BattlePassSystem> {
public:
    // What the pass's button pictures for its current task.
    enum class BattlePassIconType {
        None,
        HarvestAny,
        CreateStar,
        MergeAny,
        MergeEggOrElf,
        HarvestFromFlower,
        HealDeadland,
        MergeFlower,
    };

    // --- The button on the main panel ---
    // Shows it with the season's creature while the pass is open, and hides it otherwise.
    Task<> ShowOrHideSystem();
    // Its bar and text, or its marker that rewards wait; after every change of the pass.
    static void RefreshBattlePassContainer();
    void ClickBattlePassBtn();

    // --- What the panels ask ---
    // The creature that pictures the season: the fifth of the chain of the last gold reward, or that reward itself.
    // Empty without gold rewards.
    std::string GetPreviewMonsterPrefab() const;
    // `isUp` asks of the gold side.
    BattlePassRewardState JudgeLevelRewardCanCollect(int level, bool isUp) const;
    // The cards after the last level.
    BattlePassRewardState JudgeLastRewardCanPay(bool isUp) const;
    int GetCurrentRewardCount() const;
    // The pass has been introduced to the player.
    bool HasShowBattlePassTutor() const;

    // --- What they do ---
    // Passes the level being worked on, whatever its steps; its price is the caller's.
    Task<> SkipCurrentLevel();
    // Scrolls an open pass panel to the level to look at.
    static void ScrollToCurrentLevel();

    BattlePassIconType GetCurrentTaskIconType() const;
    // False, with an empty name, for `None`.
    static bool GetCurrentTaskIconSpriteName(BattlePassIconType type, std::string& spriteName);
};

// Shows an object's icon above the other graphics of the board.
class Component_NGUI_LeagueChest_Progress : public Component {
public:
    void Describe(Fields& fields) override;

    void SetItemIcon(const std::string& itemId);

    Ref<Component_Overlay_DrawnObjectIcon> itemIcon;
    Ref<DrawnObject> requestedItemIcon;
};
