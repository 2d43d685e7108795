#pragma once

#include "engine/values/date_time.h"
#include "match3/model/types.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

#include <span>

namespace Qelm::Timer {
class TimerBase;
}

// The player's stock of match-3 boosters, seven kinds. Three of them are chosen before a level (the replace items,
// which the engine puts on the board as it starts) and have windows of infinite use; the other four are used during
// a level and unlock by level number. Every new player starts with three of each.
class Match3ItemManager : public SingletonClass<Match3ItemManager> {
public:
    using PropsType = match3::PropsType;
    using Props = std::vector<PropsType>;

    // The three pre-level boosters unlock together; the others one at a time.
    static constexpr int UnlockLevel_ThreeBomb = 9;
    static constexpr int UnlockLevel_Spoon = 11;
    static constexpr int UnlockLevel_Brush = 22;
    static constexpr int UnlockLevel_Glove = 26;
    static constexpr int UnlockLevel_Bell = 28;

    // The stock. Writing a count saves nothing.
    int ItemCount_Spoon = 0;
    int ItemCount_Brush = 0;
    int ItemCount_ColoBomb = 0;
    int ItemCount_HoriAndVert = 0;
    int ItemCount_BigBomb = 0;
    int ItemCount_Glove = 0;
    int ItemCount_Bell = 0;

    Props replaceItems;               // Chosen before the level, and not yet on the board.
    int grapeHarvestReplaceLevel = 0; // How many special pieces the streak basket brings, 0 to 4. Not saved.

    bool hasGiveFreshmanReward = false;
    // The lesson of a newly unlocked booster has been shown.
    bool hasShowUnlockTip_Spoon = false;
    bool hasShowUnlockTip_Brush = false;
    bool hasShowUnlockTip_Glove = false;
    bool hasShowUnlockTip_Bell = false;

    // Start-up and reload

    void LoadData();
    void SaveData() const;
    // Gives the starter stock once.
    void CheckFreshmanReward();
    // Empties the stock and loads it again.
    void ReloadAction();

    // The stock. Kinds that are not stocked read 0 and are ignored.

    int GetItemNum(PropsType propsType) const;
    // Adds whatever it is given, and saves.
    void AddItem(PropsType propsType, int num);
    // One of each entry, duplicates counted; saves once.
    void AddItems(const Props& propsTypes);
    // Draws and adds that many pre-level boosters.
    Props AddRandomItems(int count);
    // One piece for the entry panel's advert offer, not added to the stock.
    static Props GenOneRandomItem();
    // Takes one, never below 0, and saves.
    void UseItem(PropsType propsType);
    void SetReplaceItems(Props items) { replaceItems = std::move(items); }
    // Where the entry panel remembers whether the booster of one of its slots was chosen.
    static const StoredFlag& ReplaceMemoryOf(PropsType propsType);
    // For the four in-level boosters only.
    void SaveHasShowUnlock(PropsType propsType);

    // Infinite use of the three pre-level boosters

    bool InInfiniteColorBomb() const;
    bool InInfiniteHoriAndVert() const;
    bool InInfiniteBigBomb() const;
    // Whether the kind's window runs; false for kinds without one.
    bool InInfinite(PropsType propsType) const;
    engine::DateTimeOffset InfiniteColorBomb_EndTime;
    engine::DateTimeOffset InfiniteHoriAndVert_EndTime;
    engine::DateTimeOffset InfiniteBigBomb_EndTime;
    // Extends the kind's window from the later of now and its end; the stock is untouched.
    void AddInfiniteTime(PropsType propsType, int seconds);
    // A grant stamped more than a minute ahead of the server's clock cancels all three windows.
    void LoadInfinitePropsData();
    void SaveInfinitePropsData() const;

private:
    struct Window;

    int* CountOf(PropsType propsType);
    const int* CountOf(PropsType propsType) const;
    static std::span<const Window> Windows();
    static const Window* WindowOf(PropsType propsType);
    void ArmEndTimer(const Window& window);

    bool hasLoadInfinitePropsData = false;
    engine::DateTimeOffset infiniteProps_CheckTime;
    Shared<Qelm::Timer::TimerBase> timer_InfiniteColorBombEnd;
    Shared<Qelm::Timer::TimerBase> timer_InfiniteHoriAndVertEnd;
    Shared<Qelm::Timer::TimerBase> timer_InfiniteBigBombEnd;
};
