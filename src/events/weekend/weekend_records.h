#pragma once

#include "platform/storage/stored_key.h"

// What the weekend event, its levels, its task and its double tomatoes keep in the store; the cloud backup carries all
// of it but the tutorial's flag. Each level's own records are stored under its id and the id followed by "_stats", and
// carried here as text.
struct WeekendRecord {
    static const StoredInt Version;
    static const StoredFlag Preview;
    static const StoredLong StartDate;
    static const StoredLong EndDate;
    static const StoredFlag BuyGoldPass;
    // A gold pass delivered before the run was read, whose tiers reached are still to be paid; on the device alone.
    static const StoredFlag PassDeliveredUnread;
    static const StoredInt Points;
    static const StoredText FreeCollected;
    static const StoredText GoldPassCollected;
    static const StoredText EventID;
    static const StoredText LevelID;
    static const StoredInt CurrentEnergy;
    static const StoredLong EnergyStartCountDown;
    static const StoredFlag HasShowEnterDialogue;
    static const StoredFlag HasShowTutorDialog; // stays on the device
    static const StoredText CurrentMergePack;
    static const StoredLong MergePackCountDownEnd;
    static const StoredInt CurrentSpecialPack;
    static const StoredFlag IsShowSpecialPack50FirstSet;
    static const StoredFlag HasShowSpecialPack50FirstCheck;
    static const StoredText BoughtSpecialPack;
    static const StoredText PhotoUnlock;
    static const StoredText PhotoCreditRewardClaimed;
    static const StoredText PremiumLandBuyed;
    static const StoredText LevelSave;
    static const StoredText LevelStats;
    static const StoredText LaterMapSaves[6]; // the maps of the later runs, each record and its statistics
    static const StoredText FogGoalGiveCount;
    static const StoredInt TomatoTaskPoints;
    static const StoredText TomatoTaskClaim;
    static const StoredLong InfiniteDoubleTomatoEndTime;
    static const StoredLong InfiniteDoubleTomatoCheckTime;
};
