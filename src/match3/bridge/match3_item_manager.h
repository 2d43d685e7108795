#pragma once

#include "match3/model/types.h"
#include "platform/common/singleton.h"

// The player's match-3 boosters.
class Match3ItemManager : public SingletonClass<Match3ItemManager> {
public:
    std::vector<match3::PropsType> replaceItems; // Chosen before the level, and not yet on the board.
    int grapeHarvestReplaceLevel = 0;            // How many special pieces the streak basket brings.

    void LoadData();
    void ReloadAction();
    void AddItem(match3::PropsType propsType, int num);
    void AddItems(const std::vector<match3::PropsType>& propsTypes);
    void AddInfiniteTime(match3::PropsType propsType, int seconds);

    std::vector<match3::PropsType> AddRandomItems(int count);
    int GetItemNum(match3::PropsType propsType) const;
    void UseItem(match3::PropsType propsType);

    static constexpr int UnlockLevel_Spoon = 11;
    bool hasShowUnlockTip_Spoon = false;
    static constexpr int UnlockLevel_Brush = 22;
    bool hasShowUnlockTip_Brush = false;
    static constexpr int UnlockLevel_Glove = 26;
    bool hasShowUnlockTip_Glove = false;
    static constexpr int UnlockLevel_Bell = 28;
    bool hasShowUnlockTip_Bell = false;
    // Stores that the booster's unlock notice has been shown; other kinds are ignored.
    void SaveHasShowUnlock(match3::PropsType propsType);
};
