/*
 * Gives each record's tree a type of its own, whose Keys enum numbers the entries. A member used
 * as a SyncKey turns into its decimal text, so Keys::Max of SyncData_RangeF is the entry "1", and
 * a new member belongs at the end. The types add no fields: the entries sit in the QzSyncObject
 * base, from which GetSyncObject and DeepCopy fill them. SyncMirror goes the other way, from a
 * key's text to a member's name. A number holds only within its own record, since two enums can
 * number the same name differently.
 */
#pragma once

// The keys of every save record's tree. Stored games depend on the numbers: never reorder or remove a member.

#include <stdexcept>
#include <string>

#include "engine/prelude.h"
#include "services/sync/qz_sync_object.h"

// A tree that knows the names of its keys, for inspecting saves.
template <class Mirror>
class SyncMirror : public QzSyncObject {
public:
    // Unlike the base class, which hands any key back, this throws for text that ParseEnum matches
    // to no member.
    std::string GetKeyString(const std::string& itemKey) const override {
        // The mirror is still incomplete while it derives from this base, so its Keys can be named
        // inside a method body but not in the class's own declarations.
        const auto key = engine::ParseEnum<typename Mirror::Keys>(itemKey);
        if (!key) {
            throw std::invalid_argument("Not a key of this record: " + itemKey);
        }
        return std::string(engine::EnumName(*key));
    }
};

// A position. Unlike all other trees it is stored under the names of its keys.
struct SyncData_Vector3 : SyncMirror<SyncData_Vector3> {
    // Passing a member as a SyncKey gives "0", "1" or "2", not the names under which a position is
    // stored; those are reached with the texts "x", "y" and "z".
    enum class Keys { x, y, z };

    static SyncData_Vector3 Migrate(const Vector3& pos);
    Vector3 ToVector3() const;
};

// --- Value records ---

struct SyncData_RangeF : SyncMirror<SyncData_RangeF> {
    enum class Keys { Min, Max };
};

struct SyncData_Timer : SyncMirror<SyncData_Timer> {
    enum class Keys { TimeLeft, OriginalTime, TimeRange, unixTimeWhenSave };
};

struct SyncData_TimeStamp : SyncMirror<SyncData_TimeStamp> {
    enum class Keys { Timestamp };
};

struct SyncData_RewardItem : SyncMirror<SyncData_RewardItem> {
    enum class Keys { PrefabName, Num, Source };
};

// --- Board objects ---

struct SyncData_DrawnObject : SyncMirror<SyncData_DrawnObject> {
    // The numbers run from 0 for Guid to 27 for Version. That Version is last is no rule to keep:
    // a further member follows it as 28, since one put before it would move Version's own key.
    enum class Keys {
        Guid,
        PrefabName,
        Position,
        TapsLeft,
        StartingTaps,
        TapCostPaid,
        TapRechargeTimer,
        HarvestChargesLeft,
        StartingHarvestCharges,
        DeathTimer,
        ConstructibleData,
        CustomLootData,
        SpawnChargesLeft,
        DynamicStrength,
        ObjectLabel,
        MonsterData,
        EnemyNexus,
        MonsterHome,
        Hitpoints,
        IsBeingCarried,
        WasDeadWhenSaved,
        AlarmBonusID,
        AlarmBonusStartTime,
        WidthInTiles,
        HeightInTiles,
        RequiresCellPlacement,
        IsOriginalObjectInitialized,
        Version
    };
};

struct SyncData_Constructible : SyncMirror<SyncData_Constructible> {
    enum class Keys { TargetPrefabName, TimeLeft, SpeedUpCost };
};

struct SyncData_LootBundle : SyncMirror<SyncData_LootBundle> {
    enum class Keys { LootPrefabNames, LootInstances };
};

struct SyncData_Monster : SyncMirror<SyncData_Monster> {
    enum class Keys { HomeLevelID, CurrentLevelID, CarryObject, WorkCapacityLeft, Name };
};

struct SyncData_MonsterHome : SyncMirror<SyncData_MonsterHome> {
    enum class Keys { SleeperGuids, RelaxerGuids, SleepTimeAppointment };
};

struct SyncData_ObjectLabelComponent : SyncMirror<SyncData_ObjectLabelComponent> {
    enum class Keys { LabelText };
};

struct SyncData_EnemyNexus : SyncMirror<SyncData_EnemyNexus> {
    enum class Keys { EnemyPrefabName, IsSpawned };
};

// --- Levels ---

struct SyncData_Level : SyncMirror<SyncData_Level> {
    enum class Keys {
        CurrentPoints,
        BoardData,
        // HasData looks here, under "2". A level whose tree lacks the entry, or has an empty child
        // or a plain value in it, counts as having no data.
        DrawnObjects,
        Camera,
        Goals,
        PlayTime,
        EnemyDirector,
        RewardsSavedToFile,
        MapVersion,
        IsLevelComplete,
        TimeRemaining,
        NumTimePurchases,
        AssetMapVersion
    };

    // Whether the level's tree holds any board object.
    static bool HasData(const QzSyncObject& tree) { return !tree.GetSyncObject(Keys::DrawnObjects).IsEmpty(); }
};

struct SyncData_LevelStats : SyncMirror<SyncData_LevelStats> {
    enum class Keys {
        TimesWon,
        TimesLost,
        MaxStarsAchieved,
        HighScore,
        BestTime,
        TimesWonSinceLastReward,
        NumProgressRewardsCollected,
        TimesExitedWithoutEnd,
        IsDeleteData
    };
};

struct SyncData_LevelVersion : SyncMirror<SyncData_LevelVersion> {
    enum class Keys { Version };
};

struct SyncData_Board : SyncMirror<SyncData_Board> {
    enum class Keys { Cells, FogMap };
};

struct SyncData_Cell : SyncMirror<SyncData_Cell> {
    enum class Keys { XIndex, YIndex, Death, IsKeyhole, IsUnlocked, FogGroupID, KeyPrefabName };
};

struct SyncData_DeathComponent : SyncMirror<SyncData_DeathComponent> {
    enum class Keys { DeadLevel, HpTarget, HpMax, RevivalPoints, RevivalMultiplier };
};

struct SyncData_FogMap : SyncMirror<SyncData_FogMap> {
    // mapversion and fogMapVerson are separate entries, "2" and "3". The names show up in
    // GetKeyString as they are spelled here.
    enum class Keys { Map, m_fogGroupIDMapDict, mapversion, fogMapVerson };
};

struct SyncData_Camera : SyncMirror<SyncData_Camera> {
    enum class Keys { Position, OrthoSize };
};

struct SyncData_Goal : SyncMirror<SyncData_Goal> {
    enum class Keys { LocalID, TimesDoneSoFar, IsCompleted, EverViewed };
};

struct SyncData_EnemyDirector : SyncMirror<SyncData_EnemyDirector> {
    // Members that read alike are not neighbours: NumToSpawnThisInterval is 3 and
    // NumToSpawnThisOnslaught is 8, while NumSpawnedThisOnslaught, 5, comes before
    // NumSpawnedThisInterval, 6. Take a number from its member, not by an offset from another.
    enum class Keys {
        SpawnState,
        OnslaughtState,
        SpawnInterval,
        NumToSpawnThisInterval,
        TotalSpawned,
        NumSpawnedThisOnslaught,
        NumSpawnedThisInterval,
        OnslaughtWave,
        NumToSpawnThisOnslaught,
        OnslaughtTimeRange,
        SpawnTimer,
        OnslaughtTimer,
        OnslaughtRapidSpawnTimer,
        InitialSpawnPointItemLevelTotal
    };
};

// --- The home ---

struct SyncData_BringHome : SyncMirror<SyncData_BringHome> {
    // DrawnObjects is "0" here but "2" in SyncData_Level, so SyncData_Level::HasData would look
    // under a key that this record does not have.
    enum class Keys { DrawnObjects };
};

struct SyncData_BringEventLevel : SyncMirror<SyncData_BringEventLevel> {
    enum class Keys { DrawnObjects };
};

struct SyncData_HomeStats : SyncMirror<SyncData_HomeStats> {
    // The digit in a name is not its key: BestDragon1, BestDragon2 and BestDragon3 are stored
    // under "5", "6" and "7".
    enum class Keys {
        DragonPower,
        UnhealedLand,
        HealedLand,
        FogTilesLeft,
        RunningScore,
        BestDragon1,
        BestDragon2,
        BestDragon3,
        StarsEarned,
        HomeSleepDiscount,
        BestHomeId
    };
};

struct SyncData_HomeRewardList : SyncMirror<SyncData_HomeRewardList> {
    enum class Keys { PanelDelayBringHomeList };
};

struct SyncData_OwnedMonsters : SyncMirror<SyncData_OwnedMonsters> {
    enum class Keys { Monsters };

    // GetSyncObject gives an empty tree for a missing entry, so a missing list and a list without
    // elements both count as no data.
    static bool HasData(const QzSyncObject& tree) { return !tree.GetSyncObject(Keys::Monsters).IsEmpty(); }
};

// --- The player ---

struct SyncData_Player : SyncMirror<SyncData_Player> {
    enum class Keys {
        ShowingInfoBar,
        ScrollLockActive,
        OptOutFromAnalytics,
        GuidCounter,
        CapEmblems,
        CapStone,
        CapPremium,
        CapEnergy,
        Emblems,
        Stone,
        Premium,
        Energy,
        SaveDataNextEnergyTimestamp,
        EarnedAdditionalConcurrentHarvesters,
        MostRecentHomeId,
        UnlockedAnyCamps,
        WasSavedInLevel,
        SavedInLevelId,
        PermaCostIncs,
        PurpleStarManagerData,
        DailyQuestData,
        NotificationsPermissionAsked1,
        NotificationsPermissionAsked2,
        SpawnedStarGoals,
        PurchasedAlarmIds,
        TotalSleepReduction,
        EventCurrencyValue,
        TimeOfLastFreeGacha,
        StartedEvents,
        TimeOfEventEnd,
        TimeOfLastDailyChest,
        TotalDailyChestsReceived,
        numOfTimesPlayerEnteredCamp,
        VictoryChestsInventory,
        EventsData,
        HasReceivedFreeTimeBoost,
        CapLife,
        Life,
        SaveDataNextLifeTimestamp,
        // Counting on would give 39, but the stored number is 44; 39 to 43 belong to no member.
        // Without the explicit value this member and the twelve after it, up to BuffSaveData at
        // 56, would each move down by five and miss their stored entries.
        CampMergeRequiresOverlap = 44,
        CampAllowChainReactions,
        DragonWakingTimestamp,
        TotalDragonActions,
        SocialDragonClaimed,
        InvitesSent,
        InviteResetTimestamp,
        GiftsSent,
        GiftResetTimestamp,
        FindFriendsResetTimestamp,
        CachedFindFriendsIds,
        ShopSaveData,
        BuffSaveData
    };

    // Needed because the constructor below suppresses the implicit one, and GetSyncObject starts
    // from a default-constructed object.
    SyncData_Player() = default;
    // Takes over a tree of whatever type as a player's, without checking its keys. The entries are
    // copied while nested trees are shared, which works because stored children never change.
    explicit SyncData_Player(const QzSyncObject& copyObj) { DeepCopy(copyObj); }
};

struct SyncData_Wallet : SyncMirror<SyncData_Wallet> {
    // The amounts and their caps are not in the same order: premium is 1 and stone 2, but
    // cap_stone is 5 and cap_premium 6. Adding 4 to an amount's number finds its cap for emblems
    // and energy and swaps the other two. SyncData_Player numbers the same names differently
    // again, with Emblems at 8.
    enum class Keys { emblems, premium, stone, energy, cap_emblems, cap_stone, cap_premium, cap_energy };
};

struct SyncData_Settings : SyncMirror<SyncData_Settings> {
    enum class Keys {
        Sound,
        Music,
        Tutorial,
        ChildMode,
        Performance,
        TapConfirm,
        CampAutonomy,
        PlayerName,
        RvChaliceWatchCount,
        RvChaliveWatchTime,
        RvDragonSleepWatchCount,
        RvDragonSleepWatchTime,
        IsTolvoEnabled,
        PreferDragonMerge,
        IsLocalNotifications,
        HideHomeDecoration
    };
};

struct SyncData_Tutorial : SyncMirror<SyncData_Tutorial> {
    enum class Keys { TipsShown };
};

struct SyncData_UserModalPlayer : SyncMirror<SyncData_UserModalPlayer> {
    enum class Keys {
        ProfilePicUrl,
        Name,
        CampName,
        Tag,
        DragonPower,
        DragonsDiscovered,
        Score,
        StarCount,
        BestLevelId,
        QuillmarkId,
        Disabled,
        GuildId,
        GuildRole,
        GoogleAchieveMonsterNumber
    };
};

struct SyncData_ObjectDefState : SyncMirror<SyncData_ObjectDefState> {
    enum class Keys { DiscoveredItems, JustDiscoveredItems, EverTappedForTapArrows };
};

struct SyncData_ElvesBook : SyncMirror<SyncData_ElvesBook> {
    enum class Keys { SeenBreeds, DiscoveredBreeds };
};

// --- Shops ---

struct SyncData_Shop : SyncMirror<SyncData_Shop> {
    // The premium land flags have the scattered numbers 3, 9, 10 and 13, so code that goes through
    // them must list the members; the number after DidPurchasePremiumLand is
    // DidPurchaseStarterPack.
    enum class Keys {
        UnlocksActivatedByPlayer,
        HardCoinIDsPurchased,
        DailyPass,
        DidPurchasePremiumLand,
        DidPurchaseStarterPack,
        EventTimedOffersPurchased,
        PurchasedTimedBundleChests,
        PurchasedProgressionDupes,
        SmartTimedShopEntries,
        DidPurchasePremiumLand2,
        DidPurchasePremiumLand3,
        ShopLimitedItems,
        lastBuyDataTimeDict,
        DidPurchasePremiumLand4,
        PremiumLand4StartTime
    };
};

struct SyncData_ShopBuyInfo : SyncMirror<SyncData_ShopBuyInfo> {
    enum class Keys { saveID, lastBuyTime };
};

struct SyncData_ShopLimitedItem : SyncMirror<SyncData_ShopLimitedItem> {
    enum class Keys { PrefabId, TotalPurchased };
};

struct SyncData_TimedShopEntry : SyncMirror<SyncData_TimedShopEntry> {
    // PrefabId is 1 here and 0 in SyncData_ShopLimitedItem. Read with that record's Keys, an entry
    // would give its TimedShopId in place of the PrefabId.
    enum class Keys { TimedShopId, PrefabId, SaleLimit, TimesPurchased };
};

struct SyncData_PurchaseHistroy : SyncMirror<SyncData_PurchaseHistroy> {
    enum class Keys { PurchasedItems };
};

struct SyncData_PermaCostIncs : SyncMirror<SyncData_PermaCostIncs> {
    enum class Keys { PermaIncrements };
};

struct SyncData_DailyPass : SyncMirror<SyncData_DailyPass> {
    enum class Keys {
        GemsPerDay,
        TotalDaysStartedWith,
        DaysCollected,
        DaysLeftToCollect,
        CreationTime,
        LastCollectedTime,
        LastUpdatedTime
    };
};

struct SyncData_ADShop : SyncMirror<SyncData_ADShop> {
    enum class Keys { lastWatchDateTime, adShopInfoList };
};

struct SyncData_ADShopInfo : SyncMirror<SyncData_ADShopInfo> {
    enum class Keys { taskKey, todayTotalCollectTimes, todayTotalWatchADTimes };
};

// --- Progress and events ---

struct SyncData_PurpleStarManager : SyncMirror<SyncData_PurpleStarManager> {
    enum class Keys { PurpleStarAppt, PurpleStarsLeft };
};

struct SyncData_VictoryChest : SyncMirror<SyncData_VictoryChest> {
    enum class Keys { ChestPrefabName, TimeUnlockStarted, HasStartedUnlocking };
};

struct SyncData_DailyQuest : SyncMirror<SyncData_DailyQuest> {
    // An item's id is followed directly by its count: 10 and 11 for the requested item, 13 and 14
    // for the reward, 16 and 17 for the bonus. CollectedItemCount, 12, and BonusChance, 15, lie
    // between these pairs.
    enum class Keys {
        NumOfTimesPlayerEnteredCamp,
        NumOfQuestsCompleted,
        IsEnabled,
        HasFeature,
        PlayerHasLookedAtQuest,
        LastRefreshTime,
        PreviousQuestId,
        HasActiveQuest,
        QuestId,
        QuestTextKey,
        RequestedItemId,
        RequestedItemCount,
        CollectedItemCount,
        RewardedItemId,
        RewardItemCount,
        BonusChance,
        BonusItemId,
        BonusItemCount
    };
};

struct SyncData_ChestRoom_ADChest : SyncMirror<SyncData_ChestRoom_ADChest> {
    enum class Keys { lastWatchDateTime, todayIsCollected, todayWatchTimes, todayPrefabName };
};

struct SyncData_LoginReward : SyncMirror<SyncData_LoginReward> {
    enum class Keys { lastResetDateTime, isCollectedInDayArray, isCollectedDoubleInDayArray };
};

struct SyncData_Event : SyncMirror<SyncData_Event> {
    enum class Keys {
        EventId,
        EventProgress,
        HasUserStartedEvent,
        TimeOfLastFreeGacha,
        TimeOfEventEnd,
        HasTeaserBeenShown,
        HasEventStartedBeenShown,
        EventName,
        RewardIds,
        RewardProgressThresholds,
        HasUserSeenEventOverPopup,
        HasUserSeenDoubleOffer,
        EventAtlasName,
        EventIconName,
        hasBuyEventPack,
        m_rewardCounts,
        hasGiveGoalReward,
        hasBuyBubblePack,
        freeCardWatchADCount,
        RewardAgainAdTimes,
        HasRankRewards,
        EventType,
        LeaderBoardId
    };
};

struct SyncData_EventChallange : SyncMirror<SyncData_EventChallange> {
    // TimeOfEventEnd is 2 here, 4 in SyncData_Event and 29 in SyncData_Player. The Keys must match
    // the tree: under "2" SyncData_Event has HasUserStartedEvent.
    enum class Keys {
        LeaderboardKey,
        HasPlayerEnteredEvent,
        TimeOfEventEnd,
        HasPlayerReceivedFinalReward,
        RawJson,
        CumulativeScore
    };
};

struct SyncData_BuffImprove : SyncMirror<SyncData_BuffImprove> {
    enum class Keys { BuffId, BuffValue, BuffType, StartTime, EndTime, NumberOfTimes, SourceName };
};

struct SyncData_BuffImproveManager : SyncMirror<SyncData_BuffImproveManager> {
    enum class Keys { BuffList };
};

struct SyncData_BattlePassActivity : SyncMirror<SyncData_BattlePassActivity> {
    // ToGiveCards is 11, so the next free number is 12. Changing the spelling of a name alters
    // what GetKeyString shows but leaves stored trees readable, as their keys are the numbers.
    enum class Keys {
        curentLevel,
        curentScore,
        receiveNormal,
        receivePay,
        monthly,
        isPayGoldPass,
        NextLevelTimesDoneSoFar,
        PayGoldTime,
        ClearPayTime,
        hasPayLastCard_Normal,
        hasPayLastCard_PayGoldPass,
        ToGiveCards
    };
};
