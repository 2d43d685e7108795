#pragma once

#include "platform/storage/stored_key.h"

#include <array>
#include <optional>

// The names under which a points event keeps its state in the store, as shipped games have always written them.
struct PointsEventKeys {
    const char* MMKey_HasPreview;
    const char* MMKey_StartDate;
    const char* MMKey_EndDate;
    const char* MMKey_BuyGoldPass;
    const char* MMKey_CurrentPoints;
    const char* MMKey_FreeCollectedArray;
    const char* MMKey_GoldPassCollectedArray;
    const char* MMKey_currentEventNameID;
    const char* HasFirstOpen; // the main panel's first-open overlay was shown
    // The extra packs, by their number from 1: bought, offered by itself, and when bought; null past the last pack.
    std::array<const char*, 3> ExtraPack;
    std::array<const char*, 3> ExtraPack_AutoShow;
    std::array<const char*, 3> ExtraPack_BuyTime;
    const char* ExtraPack_LastBuyIndex; // null where the event sells one pack
};

// What a points event keeps in the store.
struct PointsEventRecord {
    // `firstPlace` is that of its first key in the cloud backup, which carries the next seven after it.
    PointsEventRecord(const PointsEventKeys& keys, int firstPlace, std::optional<BackedUp> helpSeenPlace);

    StoredFlag preview;
    StoredLong startDate; // UTC ticks of the run
    StoredLong endDate;
    StoredFlag buyGoldPass;
    // A gold pass delivered before the run was read, whose tiers reached are still to be paid; on the device alone.
    StoredFlag passDeliveredUnread;
    StoredInt points;
    StoredText freeCollected; // JSON arrays of ten flags, one for each tier
    StoredText goldPassCollected;
    StoredText eventID;
    StoredFlag helpSeen;

    // The extra packs, by their number from 1: bought, offered by itself, and when bought (UTC ticks as text); and
    // the last one bought, where there are several.
    struct Pack {
        StoredFlag bought;
        StoredFlag shown;
        StoredText buyTime;
    };
    std::vector<Pack> packs;
    std::optional<StoredInt> lastPackBought;

    const Pack& PackKeys(int pack) const { return packs.at(pack - 1); }

    static const PointsEventRecord Harvest;
    static const PointsEventRecord Treasure;
    static const PointsEventRecord Mushrooms;
};
