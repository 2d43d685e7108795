#pragma once

#include "match3/model/types.h"
#include "platform/common/singleton.h"

// The player's match-3 boosters.
class Match3ItemManager : public SingletonClass<Match3ItemManager> {
public:
    void LoadData();
    void ReloadAction();
    void AddItem(match3::PropsType propsType, int num);
    void AddItems(const std::vector<match3::PropsType>& propsTypes);
    void AddInfiniteTime(match3::PropsType propsType, int seconds);

    std::vector<match3::PropsType> AddRandomItems(int count);
};
