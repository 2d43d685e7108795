#pragma once

#include "economy/billing/ui_panel_general_pack.h"
#include "economy/rewards/reward_item.h"
#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "platform/common/singleton.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CommonUISystem;
class PremiumCurrencyPackDefinition;
namespace engine {
class Json;
}
namespace Harrowick::Garden {
class DailyQuestData;
}

// The trading ship's pass: one window of some days, repeated window after window, with 14 slots. Each exchange with the
// ship unlocks the next slot, which pays its free reward and, once the pass is bought, its gold reward too; the ship
// then rests for 9 hours. A window that ends with slots left is set aside, so that the pass's panel can show it once
// more and sell its remaining slots for gems. The ship's daily quest drives it, and it keeps its state, with a copy of
// the quest pool, as JSON in the key-value store. Its clock is the server's.
class VuziShipBattlePassManager : public SingletonClass<VuziShipBattlePassManager> {
public:
    static constexpr std::string_view SaveID_PremiumPackDef_Prefix = "dailytradepass";
    static constexpr std::string_view SaveID = "vuzi_data3";
    static constexpr std::string_view SaveID_LastDailyEventID = "LastDailyEventID";
    static constexpr std::string_view SaveID_DailyEventReplaceTimes = "DailyEventReplaceTimes";
    // The ended pass that waits for its panel, with what the panel has handled of it and whether it is to open by
    // itself; absent while none waits.
    static constexpr std::string_view SaveID_Ended = "vuzi_data3_ended";
    static constexpr std::string_view kPanelName = "UIPanel_VuziShipBattlePassPanel";
    // The key under which the end panel is queued by itself, once at a time.
    static constexpr std::string_view kEndPanelKey = "VuziShipBattlePassManager.EndPanel";
    static constexpr int kSlotCount = 14;
    static constexpr int kDefaultPayID = 170;

    // One window's pass, as stored under "vuzi_data3"; the members are its JSON properties, in order.
    struct VuziShipBattlePassData {
        std::string startId; // the window's start as text
        bool isPay = false;
        int payID = 0;
        int unLockCount = 0;
        engine::DateTimeOffset lastCompletedTime = engine::DateTimeOffset::MinValue();
        int lastUnlockCount = 0; // items delivered for the current quest
        bool isnewQuestIndicator = false;
        std::string lastUnlockIcon;
        int lastUnlockIconCount = 0;
        engine::DateTimeOffset _startTime = engine::DateTimeOffset::MinValue();
        engine::DateTimeOffset _endTime = engine::DateTimeOffset::MinValue();
        int cycle = 0; // days from one window to the next
        std::vector<GiftItem> normals;
        std::vector<GiftItem> golds;
        std::vector<int> gems; // the price of each slot of an ended pass
        std::vector<Shared<Harrowick::Garden::DailyQuestData>> allData;

        engine::Json ToJson() const;
        // Takes what is present and readable; the quest pool goes to `pool`.
        void ReadJson(const engine::Json& json, std::vector<Shared<Harrowick::Garden::DailyQuestData>>& pool);
        // The slot's free or gold reward; none for a slot without one.
        const GiftItem* Normal(int slot) const;
        const GiftItem* Gold(int slot) const;
    };

    // --- Its life ---

    // Loads the pass and its configuration and finds the running window, once (again after `ReInfo` or a window's
    // end). On success it enables the ship's quest and brings the ship.
    void Init();
    void ReInfo();
    // The rotation of the creatures in the gold rewards begins again.
    void ResetElfReplaceData();

    // --- The exchange ---

    // What has been handed over for the quest so far.
    void SetCount(int count);
    // Closes a met request: unlocks the next slot, pays it, completes the quest and starts the cooldown. All that it
    // stores is changed before its first wait, which only shows the reward's drop, so that a SaveTogether around the
    // call stores the whole exchange in one commit. A second call while one runs, or for a request already closed, does
    // nothing.
    Task<> FinishExchange();
    // Runs `change` with the pass's stores held back, and stores it once after, whole, if anything in it did: what
    // arrives together sets the count with each arrival, and the exchange it closes stores several changes.
    void StoreOnceAfter(const std::function<void()>& change);

    // --- The purchase ---

    // Marks the pass bought (the ended one while its panel waits) and pays the gold rewards of its slots so far.
    Task<> PaySucessAction(Shared<PremiumCurrencyPackDefinition> pack);
    // The store's pack of the pass.
    Shared<PremiumCurrencyPackDefinition> PremiumPackDef();

    // --- Queries ---

    // Whether an exchange may be made now.
    bool isAllowed() const;
    // To the end of the window, and to the end of the cooldown.
    engine::TimeSpan LeftSecondTime() const;
    engine::TimeSpan LeftColdingTime() const;
    std::string GetElfReward_NO1() const;
    std::string GetElfReward_NO2() const;

    void SaveData();
    // Stores the ended pass as it waits for its panel, or forgets it once the panel is done with it. The ended pass
    // and what it owes outlast a quit or a kill, and show on the next start.
    void SaveEndedData();

    // Reads the stored pass into a tree on a thread of its own, for the first start of the run to take.
    static void ReadSaveAhead();
    // Reads the configuration's deals and quest pool into trees on a thread of their own, for the next start that
    // reads them to take, where that reads the same texts.
    static void ReadConfigAhead();

    // --- Steps, open for the tests ---

    void LoadData();
    void ReadJson();
    void UpdateJson();
    void RefreshTime(engine::DateTimeOffset start, engine::DateTimeOffset end, int cycle);
    void ResetData();
    void TryRefrehElfReward(const std::string& eventName);
    void SaveElfData();
    void LoadElfData();
    // Takes back a stored ended pass, once a run; one that was owed its panel queues it.
    void LoadEndedData();
    void SetEndTimer();

    std::optional<VuziShipBattlePassData> battlePassEndata; // the ended pass, held for its panel
    VuziShipBattlePassData battlePassData;
    PackRemoteConfigPriceInfo packRemoteConfigPriceInfo;
    int cd = 9; // hours of rest after an exchange
    std::string startIdFromJson;
    engine::DateTimeOffset endTime;
    bool isInitSuccess = true;
    bool isReInit = false;
    bool isInit = false;
    bool isShowEndPanel = false;
    // The end panel is to open by itself at home and has not been queued yet, as when it was read from the store
    // before the home was up.
    bool isEndPanelOwed = false;
    // The ended pass's panel was to open by itself; it stays so until the panel has been seen and closed.
    bool endPanelOpensItself = false;
    int end_Index = 0; // slots of the ended pass handled in its panel
    bool isClosePanelByRefresh = false;
    bool isNeedReloadJson = false;
    bool isReloadJson = false;
    std::vector<std::string> dailyElfForm;
    std::vector<std::string> dailyElfItem_v2;
    std::vector<int> dailyElfNum_v2;
    int elfReplaceTimes = 0;
    std::string lastDailyEventID;

    // Queues the end panel that is owed to the player, once at home.
    void QueueEndPanel(CommonUISystem& hud);

private:
    // The three ways a cooldown or a window ends.
    void OnColdingEndAfterLoad();
    void OnColdingEndAfterExchange();
    void OnWindowEnd();
    void ColdingEnd(bool chooseQuest);
    void AddColdingTimer(bool afterExchange);
    // The ship's marks and popup, when there is a ship.
    static void UpdateShipMark();
    static void ShowShipPopup(bool shown);
    static Task<> RefreshOpenPanel();
    static bool IsPanelOpen();
    void StartNewWindow();
    // Takes the window of the remote settings as the pass's own, with a new quest for the ship, and stores it.
    void OpenWindow();
    void ReadElfForm();
    Task<> GiveGifts(std::vector<RewardPackItem> rewards);
    // Init's own steps; it holds their saves back and stores the pass once at its end.
    void Start();
    void WriteSave();

    Shared<PremiumCurrencyPackDefinition> _premiumPackDef;
    bool isExchanging = false;
    bool isEndedRead = false;
    int savesHeld = 0;
    bool saveDue = false;
};
