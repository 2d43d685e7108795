#pragma once

#include "engine/values/date_time.h"
#include "engine/values/ordered_map.h"
#include "platform/common/singleton.h"

#include <array>
#include <functional>
#include <string>

// The piggy bank, which fills as the player spends, merges and collects, and is bought whole once enough is saved.
// Each bank runs in a window that repeats every few days; a fresh record starts with each window.
class PiggyBankSystem : public SingletonClass<PiggyBankSystem> {
public:
    // A bank as the remote configuration gives it, its window rolled forward to the current one.
    struct piggyBankStruct {
        engine::DateTimeOffset startTime;
        engine::DateTimeOffset endTime;
        int cycle = 0;
        int progress_1 = 0; // points before the bank can be bought
        int progress_2 = 0; // the most points it holds
        std::string saveId;
        int payId = 0;
        float price = 0;
        std::string discount;
        // How much of each kind makes a point; 0 leaves the kind out.
        int spendGems = 0;
        int spendCoins = 0;
        int merge = 0;
        int collect = 0;
    };

    // What one window of a bank has gathered.
    struct PiggyBankSaveData {
        engine::DateTimeOffset startTime;
        engine::DateTimeOffset endTime;
        bool hasBuy = false;
        int spendGems = 0;
        int spendCoins = 0;
        int merge = 0;
        int collect = 0;
    };

    // A kind of play that fills a bank: its field in the configuration and the records, how much of it makes a point,
    // what a record has gathered of it, and its name for the player.
    struct CountedKind {
        std::string_view name;
        int piggyBankStruct::* rate;
        int PiggyBankSaveData::* amount;
        std::string_view term;
    };
    // Gems spent, coins spent, merges and collections, in the order in which their handlers are registered.
    static const std::array<CountedKind, 4> CountedKinds;
    // The order in which a description names them: coins first.
    static constexpr std::array<int, 4> DescriptionOrder{1, 0, 2, 3};

    static constexpr auto piggyBank_1 = "piggyBank_1";
    static constexpr auto piggyBank_2 = "piggyBank_2";
    static constexpr auto Event_PiggyBank_SpendGems = "Event_PiggyBank_SpendGems";
    static constexpr auto Event_PiggyBank_SpendCoins = "Event_PiggyBank_SpendCoins";
    static constexpr auto Event_PiggyBank_Merge = "Event_PiggyBank_Merge";
    static constexpr auto Event_PiggyBank_Collect = "Event_PiggyBank_Collect";
    static constexpr auto SaveKey = "Save_PiggyBank";
    static constexpr auto RemoteKey = "piggy_bank";

    bool isOpen_RemoteConfig = false;
    engine::OrderedMap<std::string, piggyBankStruct> totalPiggyBankDic;
    engine::OrderedMap<std::string, PiggyBankSaveData> saveDataDic;
    bool hasAddEvent = false;
    std::function<void(bool)> ShowOrHideBtnAction_1;
    std::function<void(bool)> ShowOrHideBtnAction_2;

    void InitSystem();
    // After a restored save has replaced the store and reloads the game: the banks and their records are those of the
    // new store and of the configuration now, as a start on them reads them, where the earlier player's records and
    // windows stayed, to be shown and written into the restored game.
    void ReadAgain();
    void LoadRemoteConfig();
    void LoadData();
    void SaveData();
    void UpdataDataOnLoad();
    // While the game runs: a window that has passed closes its bank, and the next window opens it afresh.
    void RefreshWindows();
    void AddEvent();
    bool NeedAddNumByAction(std::string_view actionName) const;

    bool IsPiggyBankOpen(const std::string& saveId) const;
    std::string GetRemainTime(const std::string& saveId) const;
    int GetScoreNum(const std::string& saveId) const;
    std::string GetDesc(const std::string& saveId) const;
    // The tip that names, in the description's order, the kinds for which `named` holds; empty when it holds for none.
    static std::string Describe(const std::function<bool(const CountedKind&)>& named);
    bool CanBuy(const std::string& saveId) const;
    void BuyCB(const std::string& saveId);
    void CheckBtnActive() {}

    // The first bank not yet bought whose record's window holds the server time, for the HUD's button; empty when none
    // runs, so that a window that has ended shows no countdown of nothing.
    std::string FirstOpenBank() const;

private:
    // Moves a bank's window on by whole cycles until it ends after `now`.
    static void RollToCurrentWindow(piggyBankStruct& bank, engine::DateTimeOffset now);
    // Adds to every record, whatever its window or purchase, and saves them all.
    void Gather(int PiggyBankSaveData::* amount, int count);
    void OnSpendGems(int amount);
    void OnSpendCoins(int amount);
    void OnMerge(int count);
    void OnCollect();
};
