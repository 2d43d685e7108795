#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"

#include <string>
#include <vector>

class LevelData;

// The level list: opens a level by its id, and works out how far the numbered levels are unlocked.
class LevelManager : public Component {
public:
    static Ref<LevelManager> Instance() { return s_instance; }

    bool CheckLevelAvailable(const std::string& levelID) const;
    // The caller has charged the energy. False when no load was started, as for a save of an outdated map: the caller
    // then lifts its cover and gives the energy back.
    bool EnterLevelAndChargeEnergy(const std::string& levelID);

    void RefreshUnlockLevelData();
    int TryGetUnLockMaxLevel();
    // The row to show at an index: its challenge until that is beaten, then its normal level.
    Shared<LevelData> GetActiveLevelData(int levelIndex);
    bool TryGetNormalLevelLevelData(int levelIndex, Shared<LevelData>& levelData) const;
    int GetDisplayStarsNum(const Shared<LevelData>& levelData) const;

    int GetLastEnterLevelIndex() const;
    void SetLastEnterLevelIndex(int index);
    int GetLastEnterMaxcanPlayLevelIndex() const;
    void SetLastEnterMaxCanPlayLevelIndex(int index);

    int minUnlockLevelIndex = 0;
    int maxUnlockLevelIndex = 0;
    // The first unlocked index that has not been completed.
    int maxCanPlayLevelIndex = 0;
    int minLevelPageIndex = 0;
    int maxLevelPageIndex = 0;
    Shared<LevelData> maxLevelData;
    engine::OrderedMap<int, std::vector<Shared<LevelData>>> unlockLevelDataDict_ByPageIndex;

protected:
    void OnCreated() override { s_instance = this; }

private:
    void NoteUnlocked(int levelIndex, const Shared<LevelData>& row);

    static inline Ref<LevelManager> s_instance;
};
