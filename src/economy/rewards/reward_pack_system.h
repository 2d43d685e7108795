#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"
#include "platform/common/reward_pack.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"
#include "settings/text/wording.h"
#include "ui/rewards/reward_pack_item.h"

#include <functional>
#include <string>
#include <vector>

// The one way by which lists of rewards are granted. Currencies are applied at once. Everything else is stored for its
// target level and handed out when that level is on screen, board objects as one loot orb.
class DrawnObject;

class RewardPackSystem : public SingletonClass<RewardPackSystem> {
public:
    using Rewards = std::vector<RewardPackItem>;

    static const StoredFamily<std::string> SaveKey_RewardPack; // by level id

    // `tip` labels the loot orb, in whichever language is chosen when it is a term's words, `isLockCamera` keeps the
    // camera from following it, and the rewards panel gets `callback`. An empty list does nothing at all.
    Task<> GiveReward(Rewards rewards, bool showRewardsPanel, Wording tip = {}, bool isLockCamera = false,
                      std::function<void()> callback = {});
    // The rewards panel divides the list after `spiltNum` items.
    Task<> GiveReward(int spiltNum, Rewards rewards, bool showRewardsPanel, Wording tip = {}, bool isLockCamera = false,
                      std::function<void()> callback = {});
    // The rewards panel of a grant made without it, with its sound; `callback` runs once it has been closed.
    static void ShowRewardsPanel(const Rewards& rewards, int splitNum = 0, std::function<void()> callback = {});
    void GiveReward(const RewardPackItem& reward, bool showRewardsPanel, const Wording& tip = {},
                    bool isLockCamera = false);
    void GiveReward(const RewardPackContainer& packContainer, bool showRewardsPanel);
    void GiveReward(const RewardPack& pack, bool showRewardsPanel);

    // Hands out what is waiting for the level on screen; while a rewarded advert is up, once it has been closed.
    Task<> TryGiveRewardInCurrentScene(Wording tip = {}, bool isLockCamera = false);
    // Grants the list here and now, whatever its targets.
    Task<> GiveRewardDirectly(Wording tipName, Rewards rewardList, bool isLockCamera = false);

    // Stores each item for its level, except the currencies, which go into `currencyList`.
    void AddRewardPackItem(const Rewards& list, Rewards& currencyList);
    // Takes one item back out of its level's stored list, to be granted otherwise. False if it is no longer there.
    bool TakeWaiting(const RewardPackItem& item);
    void TryLoadRewardDataInLevel(const std::string& levelID);
    void LoadRewardData_Level(const std::string& levelID);
    void SaveRewardData_Level(const std::string& levelID);
    // Drops the lists held in memory, for when the store has been replaced.
    void ForgetLoadedLists();
    // The board of `levelID` is being saved with the objects that were handed out to it: the stored list lets them go
    // in that same save.
    void ForgetHandedOut(const std::string& levelID);

    // Board objects that a caller makes one after another on the board of the level on screen, as a bought pack's
    // items are. Each is kept in that level's stored list until a save of the board holds what was made of it, so that
    // a kill before then finds it waiting at the next start, and one after finds it on the board: never both. What the
    // caller has not made by the time it lets go waits for the level as any reward does.
    class Placing {
    public:
        // Stored at once, one object for each count.
        explicit Placing(const Rewards& objects);
        ~Placing();
        Placing(const Placing&) = delete;
        Placing& operator=(const Placing&) = delete;

        // The next object in the list has been made, or could not be when `made` is null.
        void Made(const Ref<DrawnObject>& made);
        // Whether the level that the objects are for is still on screen to take them. Once it is not, the caller lets
        // go, and what it has not made waits for that level.
        bool LevelOnScreen() const;

    private:
        std::string m_levelID;
        std::vector<int> m_waiting; // the batches not yet made, in order
    };

private:
    // Board objects taken from a level's list, and the orb that brings them, which is not yet in the board's save. The
    // stored list keeps them until then, so that a kill in between neither loses them nor pays them twice.
    struct HandedOut {
        Rewards objects;
        Ref<DrawnObject> orb; // or the one object that a caller made of them
        int placing = 0;      // which object of a caller's this is, while it is still to be made
    };

    std::vector<HandedOut>::iterator FindPlacing(const std::string& levelID, int placing);

    // Applies everything in the list; the board objects come in one orb, which is returned, or null if none did.
    Ref<DrawnObject> GrantAll(const Wording& tipName, const Rewards& rewardList);
    Task<> DropOrb(Ref<DrawnObject> orb, bool isLockCamera);

    engine::OrderedMap<std::string, Rewards> packDict;
    engine::OrderedMap<std::string, std::vector<HandedOut>> handedOut;
    int lastPlacing = 0;
};
