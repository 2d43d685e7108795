#pragma once

#include "platform/storage/stored_key.h"

#include <optional>

// What a points event keeps in the store, under its own beginning of the keys: "GH_", "FT_" or "MA_".
struct PointsEventRecord {
    // `firstPlace` is that of its first key in the cloud backup, which carries the next seven after it.
    PointsEventRecord(const std::string& prefix, int firstPlace, std::optional<BackedUp> helpSeenPlace);

    StoredFlag preview;
    StoredLong startDate; // UTC ticks of the run
    StoredLong endDate;
    StoredFlag buyGoldPass;
    StoredInt points;
    StoredText freeCollected; // JSON arrays of ten flags, one for each tier
    StoredText goldPassCollected;
    StoredText eventID;
    StoredFlag helpSeen;

    // The extra packs, by their number from 1: bought, offered by itself, and when bought (UTC ticks as text); and
    // the last one bought, where there are several.
    StoredFamily<bool> packBought;
    StoredFamily<bool> packShown;
    StoredFamily<std::string> packBuyTime;
    StoredInt lastPackBought;

    static const PointsEventRecord Harvest;
    static const PointsEventRecord Treasure;
    static const PointsEventRecord Mushrooms;
};
