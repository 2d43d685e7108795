#pragma once

// Where a rewarded advert is shown. The host is given the name.
enum class ADTag {
    Default,
    Chest,
    ChestRoom,
    Energy,
    WakeUpElf,
    AddChallengeTime,
    DailyPackAD,
    ChestRoomFreeChest,
    SignInAD,
    ADShop,
    FlyAD_Garden,
    FlyAD_Level,
    FlyAD_Event,
    EventFreeCard,
    InAppMessage,
    EventDoubleReward,
    DupeAD,
    TowerEventFreeCard,
    CycleGift,
    ADMatch3,
    Match3ADReward,
    WeekendEnergy,
};

// What the advert button of a dialog gives.
enum class ADRewardType { None, WaitForSet, Energy, SleeperTime, LevelTime, ReduceOpenChestCost, Premium_1, Premium_2 };
