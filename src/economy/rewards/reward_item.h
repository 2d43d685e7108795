#pragma once

#include "core/time/time_stamp.h"
#include "engine/prelude.h"
#include "ui/rewards/reward_pack_item.h"

#include <string>
#include <vector>

class QzBinaryReader;
class SaveData_HomeRewardList;
class SaveData_RewardItem;

// A reward before it is granted: so many of a currency or an object, and where they come from.
class RewardItem : public engine::SharedObject {
public:
    RewardItem(std::string name, int number, std::string sourceLabel = {})
        : prefabName(std::move(name)), num(number), source(std::move(sourceLabel)) {}
    explicit RewardItem(const Shared<SaveData_RewardItem>& data);
    explicit RewardItem(QzBinaryReader& reader);

    const std::string& PrefabName() const { return prefabName; }
    int Num() const { return num; }
    virtual std::string GetNumText() const;
    virtual bool IsBuff() const { return false; }
    // Currencies go straight into the wallet; an object is granted with the rewards panel. Always true.
    virtual bool Receive(Vector3 position = {}, bool isScreenPosition = false);
    // Whether `Receive` shows the rewards panel, so that a panel that offers the claim can have it made ahead.
    virtual bool ShowsRewardsPanel() const;
    // Grants anything with the rewards panel.
    virtual void GetRewardLucky();

    void InitFromSaveData(const Shared<SaveData_RewardItem>& data);
    Shared<SaveData_RewardItem> GetSaveDataObject() const;

    // --- Rewards that wait to be dropped on the home board ---

    static void InitHomeRewardList();
    static void InitHomeRewardListFromSaveData(const Shared<SaveData_HomeRewardList>& saveData);
    static Shared<SaveData_HomeRewardList> GetHomeRewardListSaveDataObject();
    static void AddItemListToSaveHomeRewardList(const std::vector<Shared<RewardItem>>& rewards);
    // This one does not wait: it is granted at once, without the rewards panel.
    static void AddItemToSaveHomeRewardList(const Shared<RewardItem>& reward);
    static Task<> TakeHomeRewardItemDrop();

    static inline std::vector<Shared<RewardItem>> panelDelayBringHomeList;

    std::string prefabName;
    int num = 0;
    std::string source;
};

// A gift as mail carries it.
struct GiftItem {
    RewardPackItem ToGiftPackItem() const;
    // The object that pictures it.
    std::string GetPrefabName() const;

    std::string name;
    int num = 0;
    std::string target; // a level id; empty for the home
};
