#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"
#include "events/points/points_tiers.h"
#include "game/activity_state.h"
#include "garden/board/fog_group_id.h"
#include "platform/common/reward_pack.h"

#include <optional>

// One tier of the weekend's rewards: the pass's reward is paid once the gold pass is bought.
using WeekendReward = PointsReward;

// A fog area of the weekend's map that opens only for a purchase.
struct PremiumLandInfo {
    int index = 0;
    FogGroupID fogGroupID{};
    std::string title, desc; // terms
    int gems = 0;
    int payID = 0;

    // Its id with the store, and in the set of lands bought: "EventLand_" and the name of its fog group.
    std::string SaveID() const;
};

// An offer that a merge into `target` may bring, for `duration` seconds.
struct WeekendMergePack {
    std::string target;
    int duration = 0;
    float rate = 0; // the chance of a qualifying merge, 0 to 1
    int pay_id = 0;
    RewardPackContainer rewards;
};

// One of the packs that are offered one after another for the whole run.
struct WeekendSpecialPack {
    int index = 0;
    int pay_id = 0;
    RewardPackContainer rewards;
};

// One run of the weekend event, read from the table under the run's event id: its map, its panels and icons, its
// tiers, premium lands, packs, and the assets to fetch. Read-only once read.
class ActivityConfig_Weekend {
public:
    // The run is built for this many tiers.
    static constexpr int TotalLevel = 10;

    ActivityConfig_Weekend() = default;
    // Never throws: Closed for an empty text, None for an empty object, Error where the reading stopped; what was read
    // before an error stays.
    explicit ActivityConfig_Weekend(const std::string& config);

    std::string ID;
    std::string mapLevelID;
    std::string eventBg;
    std::string NameKey;
    std::string EventIconName;
    std::string TipLocKey;
    std::string dialogue_enter;
    bool Match3 = false; // match-3 levels can be played from its map and pay Match3RewardItem
    std::string Match3RewardItem;
    int Match3RewardNumMin = 0, Match3RewardNumMax = 0;
    std::string loadingUI, helpUI, previewUI, playUI, showLastUI, energyShopUI, lackEnergyUI, dialogueUI,
        drawnObjectNextRechargeUI, premiumLandInfoUI;
    std::string pack1IconName, pack2IconName;
    std::string pushPackUI, pushPackTitle, pushPackDesc;
    std::string bgm;
    Vector2 mapRewardPosition{0, 0};
    engine::OrderedMap<FogGroupID, PremiumLandInfo> PremiumLandInfos;
    std::vector<std::string> Asset_Labels;
    engine::OrderedMap<std::string, std::string> TiledReplace;
    std::string finalReward;
    std::optional<std::vector<std::string>> show_special_card_bg;
    std::optional<std::vector<WeekendReward>> Rewards; // ascending by needCount
    std::vector<WeekendMergePack> MergePacks;
    engine::OrderedMap<std::string, std::vector<WeekendMergePack>> MergePackDic; // by target, in list order
    std::vector<WeekendSpecialPack> SpecialPacks;
    ActivityModuleState LoadState = ActivityModuleState::None;

    int TierCount() const { return Rewards ? static_cast<int>(Rewards->size()) : 0; }
};
