/*
 * Binds each points event's key names to typed stored values and to places in the cloud backup.
 * The three records at the end are built once from their event's Keys.
 */
#include "events/points/points_records.h"

#include "events/points/activity_system_find_treasure.h"
#include "events/points/activity_system_grape_harvest.h"
#include "events/points/activity_system_mushroom.h"

// Eight values take consecutive places from firstPlace: with 76, preview gets 76 and eventID 83.
// passDeliveredUnread gets none, and its name is derived from the gold pass key, so renaming that
// key moves both.
PointsEventRecord::PointsEventRecord(const PointsEventKeys& keys, int firstPlace, std::optional<BackedUp> helpSeenPlace)
    : preview(keys.MMKey_HasPreview, BackedUp{firstPlace}),
      startDate(keys.MMKey_StartDate, BackedUp{firstPlace + 1}),
      endDate(keys.MMKey_EndDate, BackedUp{firstPlace + 2}),
      buyGoldPass(keys.MMKey_BuyGoldPass, BackedUp{firstPlace + 3}),
      passDeliveredUnread(std::string(keys.MMKey_BuyGoldPass) + "_DeliveredUnread"),
      points(keys.MMKey_CurrentPoints, BackedUp{firstPlace + 4}),
      freeCollected(keys.MMKey_FreeCollectedArray, BackedUp{firstPlace + 5}),
      goldPassCollected(keys.MMKey_GoldPassCollectedArray, BackedUp{firstPlace + 6}),
      eventID(keys.MMKey_currentEventNameID, BackedUp{firstPlace + 7}),
      helpSeen(keys.HasFirstOpen, helpSeenPlace) {
    // The first null name ends the list, so names must be filled from the front. Pack 1 lands at
    // index 0, as PackKeys expects.
    for (std::size_t i = 0; i < keys.ExtraPack.size() && keys.ExtraPack[i]; ++i)
        packs.push_back({StoredFlag(keys.ExtraPack[i]), StoredFlag(keys.ExtraPack_AutoShow[i]),
                         StoredText(keys.ExtraPack_BuyTime[i])});
    if (keys.ExtraPack_LastBuyIndex)
        lastPackBought.emplace(keys.ExtraPack_LastBuyIndex);
}

// The ranges must stay apart: 76 to 83 here, then 42 to 49 and 85 to 92.
const PointsEventRecord PointsEventRecord::Harvest{ActivitySystem_GrapeHarvest::Keys, 76, BackedUp{130}};
const PointsEventRecord PointsEventRecord::Treasure{ActivitySystem_FindTreasure::Keys, 42, std::nullopt};
const PointsEventRecord PointsEventRecord::Mushrooms{ActivitySystem_Mushroom::Keys, 85, BackedUp{93}};
