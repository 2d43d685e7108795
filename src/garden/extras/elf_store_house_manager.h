#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

class DrawnObject;
class MatchObjectDefinition;

// Slots of the storehouse that a feature grants beyond those unlocked, such as a bought pass's: each adds its own from
// its folder, and the storehouse counts them all.
struct StoreHouseSlotsRow {
    int place = 0;
    int (*slots)() = nullptr;
};

// The storehouse in which the player keeps eggs off the board, in slots numbered from 1.
class ElfStoreHouseManager : public SingletonClass<ElfStoreHouseManager> {
public:
    using Action = std::function<void()>;

    static const StoredInt SaveID_UnlockCellNum;
    static const StoredText SaveID_Eggs;
    static const StoredFlag SaveID_HaveTiped;
    static const StoredFlag SaveKey_TipElfHouse;
    static constexpr int kFreeSlots = 2;
    static constexpr int MaxCellNum = 30;
    // The elf power at which it opens.
    static constexpr int LimitElfPower = 120;

    // Loads it: once, and anew after a restore.
    void Info();
    void ReInfo();
    void Clear();
    void SaveData() const;

    static bool IsSatisfyCondition();
    bool IsOpen() const { return isInfoed && IsSatisfyCondition(); }

    // Slots. A pass lends some, which come before those still for sale.
    int GetNowUnlockCellNum(bool isWithOutBattlePass = false) const;
    static int GetMaxNumWithBattlePass();
    // 0 for a slot that is not for sale.
    static int GetNeedGems(int key);
    // Adds a slot that has been paid for.
    void UnlockArea(int gems);

    // Eggs. `action` runs only when something was moved.
    std::string GetEgg(int pos) const { return eggs.Get(pos); }
    // False when it is full.
    bool SetEgg(const std::string& name);
    void AutoSetEgg(const Action& action);
    void BackEgg(int pos, const Action& action);
    void SwitchEggPos(int pos1, int pos2);
    // Gives back, as rewards, the eggs for which a pass that has ended left no room.
    void TryReturnEgg();
    void AddBackingEggs(int pos);
    void RemoveBackingEggs(int pos) { std::erase(backingEggList, pos); }
    // Finishes the arrival of the objects that were sent to the board.
    void MoveToScene();

    // Introduces the storehouse and puts it on the board, if it has opened. It is tried once in a run.
    void TryOpenTip();
    void UpdatePower() { TryOpenTip(); }

    // Where it stands on the board.
    Ref<SceneObject> eggHouseTran;
    Event<int> OnUpdateUnlockCellNumEvent;
    // The slots whose eggs are on their way to the board.
    std::vector<int> backingEggList;
    std::vector<Ref<DrawnObject>> needFlyObjs;

private:
    void LoadData();
    void HanleErrorCellKeyLock();
    bool IsFull() const { return eggs.Count() >= GetNowUnlockCellNum(); }
    std::optional<int> FirstFreeSlot() const;

    Task<> Introduce();
    Task<> PlaceStorehouse();
    // Remembers the one on the board; false when there is none.
    bool FindStorehouse();

    bool isInfoed = false;
    bool isUpdated = false;
    bool HaveTiped = false;
    int unlockCellNum = kFreeSlots;
    engine::OrderedMap<int, std::string> eggs;
};
