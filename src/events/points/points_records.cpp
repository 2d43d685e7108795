#include "events/points/points_records.h"

PointsEventRecord::PointsEventRecord(const std::string& prefix, int firstPlace, std::optional<BackedUp> helpSeenPlace)
    : preview(prefix + "Preview", BackedUp{firstPlace}),
      startDate(prefix + "StartDate", BackedUp{firstPlace + 1}),
      endDate(prefix + "EndDate", BackedUp{firstPlace + 2}),
      buyGoldPass(prefix + "BuyGoldPass", BackedUp{firstPlace + 3}),
      points(prefix + "Points", BackedUp{firstPlace + 4}),
      freeCollected(prefix + "FreeCollected", BackedUp{firstPlace + 5}),
      goldPassCollected(prefix + "GoldPassCollected", BackedUp{firstPlace + 6}),
      eventID(prefix + "eventID", BackedUp{firstPlace + 7}),
      helpSeen(prefix + "HasFirstOpen", helpSeenPlace),
      packBought(prefix + "ExtraPack"),
      packShown(prefix + "ExtraPack", "_AutoShow"),
      packBuyTime(prefix + "ExtraPack", "_BuyTime"),
      lastPackBought(prefix + "ExtraPack_LastBuyIndex") {}

const PointsEventRecord PointsEventRecord::Harvest{"GH_", 76, BackedUp{130}};
const PointsEventRecord PointsEventRecord::Treasure{"FT_", 42, std::nullopt};
const PointsEventRecord PointsEventRecord::Mushrooms{"MA_", 85, BackedUp{93}};
