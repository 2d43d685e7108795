#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "events/open_event.h"
#include "events/points/points_records.h"
#include "events/points/points_tiers.h"
#include "game/activity_state.h"
#include "platform/common/reward_pack.h"
#include "settings/text/wording.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/rewards/reward_pack_item.h"

#include <array>
#include <optional>

namespace engine {
class Json;
}
class RewardItem;
enum class GameActionTypeID;
enum class CategoryID;

using GrapeHarvestReward = PointsReward;
using FindTreasureReward = PointsReward;
using MushroomReward = PointsReward;

// A points event's configuration, read from its event JSON. The treasure and mushroom events read a few keys more.
struct PointsActivityConfig {
    std::string ID;
    std::string NameKey;
    std::string EventIconName;
    bool Active = false;
    std::string TipLocKey;
    std::optional<std::vector<PointsReward>> Rewards; // sorted by needCount; none when the JSON has no tiers
    std::string finalReward;
    std::string previewUI;
    std::string playUI;
    std::string showLastUI;
    std::string helpUI;

    // The treasure event's merges that earn points.
    GameActionTypeID MissionType{};
    CategoryID TargetType{};
    int add_point_merge5 = 0;
    int add_point = 0;
    // The mushroom event's points for a tapped mushroom of item level 1 to 5.
    int add_point_1 = 0;
    int add_point_2 = 0;
    int add_point_3 = 0;
    int add_point_4 = 0;
    int add_point_5 = 0;
    // Those points by item level; 0 for any other level.
    int PointsForMushroomLevel(int level) const;
};
using ActivityConfig_GrapeHarvest = PointsActivityConfig;
using ActivityConfig_FindTreasure = PointsActivityConfig;
using ActivityConfig_Mushroom = PointsActivityConfig;

// What tells one points event from another.
struct PointsEventIdentity {
    std::string activityName;          // its type in the event schedule
    std::string assetGroup;            // preloaded before its first use
    const PointsEventRecord* record;   // its saved values
    std::string tierKey;               // the tier's threshold key in the event JSON
    std::string freePanelId;           // of the rewards panel of a batch of the free track
    std::string payPanelId;            // and of the gold-pass track
    bool rewardsPanelIdByTier = false; // the highest tier of the batch follows the id
    bool packTitleOnlyWhilePlaying = true;
};

// An extra pack that a points event sells for real money.
struct PointsEventPack {
    int payID = 0;
    std::string saveID;
    std::string discount;
    std::vector<std::pair<std::string, int>> contents;
};

// A timed live event whose points climb ten tiers of rewards: a free reward and a gold-pass reward on each. The
// schedule opens it; progress belongs to one dated run and starts afresh with the next. Beside the track it sells
// extra packs while it runs, and offers what is left when it ends.
class PointsActivity : public engine::Tracked {
public:
    static constexpr int UnlockLimit = 15; // dragon power of the camp
    static constexpr int TotalLevel = 10;

    explicit PointsActivity(PointsEventIdentity identity, std::vector<PointsEventPack> packs);
    virtual ~PointsActivity() = default;

    // --- Start and the schedule ---

    // Loads the saved run, finds the event in the schedule and works out the state. Again on every schedule change.
    virtual void InitSystem();
    void RefreshOpenEventChange() { InitSystem(); }
    // Refreshes the HUD's entry; with `autoShow` lets the HUD open what is due one frame later.
    void RefreshMainUI(bool autoShow);
    // Playing, Preview or Closed by the clock; ShowLastReward stays.
    void RefreshActivityState();
    bool IsUnlock() const;
    // The schedule tells of a run at its warm-up and at its show-result, not as it starts: whether the run that was
    // waiting to start when the state was last worked out has started since. The HUD then starts the event again.
    bool HasRunStartedSince() const;
    // The HUD's show-or-hide and progress refresh of this event.
    virtual void RefreshHud() = 0;
    const std::string& ActivityName() const { return m_identity.activityName; }

    // --- Saved state ---

    virtual void LoadData();
    // Fresh progress for the current run, or for none.
    virtual void ResetData();
    void SaveAll();
    void Save_Preview();
    void Save_Date();
    void Save_BuyGoldPass();
    void Save_CurrentPoints();
    void Save_FreeCollected();
    void Save_GoldPassCollected();
    void Save_EventName();

    // Reads the event JSON into ActivityConfig; the state becomes Error when that throws.
    void ParseActivity_EventJson(const engine::Json* data);

    // --- Tiers and rewards ---

    // The tier reached (0 to the number of tiers), the points inside it and its span; false without tiers.
    bool GetCurrentProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel, bool analytics = false);
    // Each passed tier fills a tenth; 0 unless there are exactly ten tiers.
    float CalculateSliderProgress() const;
    bool IsFreeCanCollect(int index) const;
    bool IsGoldPassCanCollect(int index) const;
    bool HasRewardCollected() const;
    // Once points reach a tier, the fly that brings them claims it as it lands and shows what it paid: the rewards
    // panel is made while the fly is on its way, where the frame of the claim built its template and began its copy.
    void MakeRewardsPanelBeforeTheClaim() const;
    // Takes one reward of one tier, as the panel's claim button does.
    Task<> GiveReward(bool isFree, int index);
    // Takes every reward of one track that can be taken now.
    Task<> TryGiveRewards(bool isFree, bool addToWaitShow);
    // All free, then all gold-pass rewards, with their panels queued.
    Task<> TryAutoGiveReward();
    // After the gold pass was bought: the gold-pass rewards that can be taken, shown at once.
    void GiveAllPayReward();
    void BuyGoldPassCallBack();
    // Pays what a gold pass delivered before the run was read owes, once the run has been.
    void PayPassDeliveredUnread();

    // --- The run's end ---

    void ShowPreviewFinish();
    virtual void ShowLastRewardFinish();
    // The rewards still open in an ended run, and whether every tier was reached.
    virtual bool TryGetLastBuyItems(std::vector<Shared<RewardItem>>& rewards, bool& hasFinishTask);
    bool NeedShowLastEndBuy();

    // --- Extra packs ---

    // Whether pack N may be offered now, and until when.
    virtual bool CanShowExtraPack(int pack, engine::DateTimeOffset& endDate) const;
    bool TryGetShowExtraPack(int pack, Shared<UIPanelDataBase>& data_Pack);
    RewardPackContainer GetExtraPack(int pack) const;
    // The pack panel's texts, the same for every pack.
    Wording ExtraPackTitle() const;
    Wording ExtraPackDesc() const;
    bool CanAutoShow_ExtraPack(int pack) const;
    void SaveExtraPack_AutoShow(int pack);
    virtual void SaveExtraPack_Buy(int pack);
    void LoadExtraPack(int pack) const;
    virtual void ResetExtraPack(int pack);
    int PackCount() const { return static_cast<int>(m_packs.size()); }
    const PointsEventPack& PackInfo(int pack) const { return m_packs.at(pack - 1); }
    bool HasBoughtExtraPack(int pack) const;

    // The HUD's and the panels' names for the same operations.
    bool CanShowExtraPack1(engine::DateTimeOffset& end) const { return CanShowExtraPack(1, end); }
    bool CanShowExtraPack2(engine::DateTimeOffset& end) const { return CanShowExtraPack(2, end); }
    bool CanShowExtraPack3(engine::DateTimeOffset& end) const { return CanShowExtraPack(3, end); }
    bool CanAutoShow_ExtraPack1() const { return CanAutoShow_ExtraPack(1); }
    bool CanAutoShow_ExtraPack2() const { return CanAutoShow_ExtraPack(2); }
    bool CanAutoShow_ExtraPack3() const { return CanAutoShow_ExtraPack(3); }
    bool TryGetShowExtraPack1(Shared<UIPanelDataBase>& data) { return TryGetShowExtraPack(1, data); }
    bool TryGetShowExtraPack2(Shared<UIPanelDataBase>& data) { return TryGetShowExtraPack(2, data); }
    bool TryGetShowExtraPack3(Shared<UIPanelDataBase>& data) { return TryGetShowExtraPack(3, data); }
    void SaveExtraPack1_AutoShow() { SaveExtraPack_AutoShow(1); }
    void SaveExtraPack2_AutoShow() { SaveExtraPack_AutoShow(2); }
    void SaveExtraPack3_AutoShow() { SaveExtraPack_AutoShow(3); }
    RewardPackContainer GetExtraPack1() const { return GetExtraPack(1); }
    RewardPackContainer GetExtraPack2() const { return GetExtraPack(2); }
    RewardPackContainer GetExtraPack3() const { return GetExtraPack(3); }
    Wording ExtraPack1_Title() const { return ExtraPackTitle(); }
    Wording ExtraPack2_Title() const { return ExtraPackTitle(); }
    Wording ExtraPack3_Title() const { return ExtraPackTitle(); }
    Wording ExtraPack1_Desc() const { return ExtraPackDesc(); }
    Wording ExtraPack2_Desc() const { return ExtraPackDesc(); }
    Wording ExtraPack3_Desc() const { return ExtraPackDesc(); }
    void SaveExtraPack1_Buy() { SaveExtraPack_Buy(1); }
    void SaveExtraPack2_Buy() { SaveExtraPack_Buy(2); }
    void SaveExtraPack3_Buy() { SaveExtraPack_Buy(3); }
    void LoadExtraPack1() const { LoadExtraPack(1); }
    void LoadExtraPack2() const { LoadExtraPack(2); }
    void LoadExtraPack3() const { LoadExtraPack(3); }
    void ResetExtraPack1() { ResetExtraPack(1); }
    void ResetExtraPack2() { ResetExtraPack(2); }
    void ResetExtraPack3() { ResetExtraPack(3); }

    // --- State ---

    PointsActivityConfig ActivityConfig;
    bool HasActivityConfig = false;
    int CurrentLevel = 0;
    ActivityState ActivityState_ = ActivityState::None;
    OpenEvent openEvent;
    bool HasOpenEvent = false; // the schedule has answered for this event's type
    std::string currentEventNameID;
    bool hasPreview = false;
    engine::DateTimeOffset startDate;
    engine::DateTimeOffset endDate;
    int CurrentPoints = 0;
    bool BuyGoldPass = false;
    std::vector<bool> FreeCollectedArray = std::vector<bool>(TotalLevel);
    std::vector<bool> GoldPassCollectedArray = std::vector<bool>(TotalLevel);
    bool downloadingFinish = false;

    const PointsEventRecord& Record() const { return *m_identity.record; }

    // The extra packs' state, pack by pack; the treasure hunt uses only the first. Read when first needed.
    int ExtraPack1_PayID = 0;
    mutable bool hasLoadData_ExtraPack1 = false;
    mutable bool hasAutoShow_ExtraPack1 = false;
    mutable bool hasBuy_ExtraPack1 = false;
    mutable engine::DateTimeOffset buyTime_ExtraPack1;
    mutable int lastBuyPackIndex = 0; // the number of the pack bought last; 0 for none
    int ExtraPack2_PayID = 0;
    mutable bool hasLoadData_ExtraPack2 = false;
    mutable bool hasAutoShow_ExtraPack2 = false;
    mutable bool hasBuy_ExtraPack2 = false;
    mutable engine::DateTimeOffset buyTime_ExtraPack2;
    int ExtraPack3_PayID = 0;
    mutable bool hasLoadData_ExtraPack3 = false;
    mutable bool hasAutoShow_ExtraPack3 = false;
    mutable bool hasBuy_ExtraPack3 = false;
    mutable engine::DateTimeOffset buyTime_ExtraPack3;

protected:
    bool HasCurrentRun() const { return HasOpenEvent && openEvent.CurrentOpenEvent; }
    // Extra keys of the event JSON.
    virtual void ParseExtraKeys(const engine::Json& data, PointsActivityConfig& config) const;
    // Steps 6 to 8 of the start: the state from the schedule once the saved run is settled.
    virtual void WorkOutState();
    // With no saved run: whether the start stops here.
    virtual bool StopWithoutSavedRun() { return false; }
    virtual ActivityState StateAfterPreload() const { return ActivityState::Closed; }
    std::vector<RewardPackItem> TrackRewards(bool isFree) const;
    void QueueTrackComplete();
    std::string RewardsPanelId(bool isFree, int highestTier) const;
    const Shared<OpenEventDate>& CurrentRun() const { return openEvent.CurrentOpenEvent; }

    // One pack's fields, reached by its number.
    struct PackState {
        int payID;
        bool& hasLoadData; // its saved values were read in this run
        bool& hasAutoShow; // its panel opened by itself in this run of the event
        bool& hasBuy;
        engine::DateTimeOffset& buyTime; // server time of the last purchase; recorded only
    };
    PackState Pack(int pack) const;
    void LoadAllPacks() const;
    // The three packs' windows over the first four days, then the all-bought cycle.
    bool CanShowPackInSequence(int pack, engine::DateTimeOffset& endDate) const;
    bool PackTestsPass() const;

private:
    Task<> Preload();
    Task<> AutoShowNextFrame();
    static bool ReadFlags(const StoredText& key, std::vector<bool>& flags);
    static void SaveFlags(const StoredText& key, const std::vector<bool>& flags);
    Task<> GrantOne(bool isFree, int index);

    PointsEventIdentity m_identity;
    std::vector<PointsEventPack> m_packs;
};
