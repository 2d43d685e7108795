#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/values/json.h"

namespace match3 {

// The values of the sheet "CommonConf". Most are named as their keys are.
class CommonConfig {
public:
    // Loads and applies the sheet. Fails with ConfigError when it is missing or malformed.
    static Task<> Init();
    static void Apply(const engine::Json& root);

    // The price of finishing a build that has `leftTime` seconds to go.
    static int GetBuildTimeCost(int leftTime);

    inline static float cameraWaitTime = 0; // Seconds before the next queued camera move; milliseconds in the file.
    inline static int levelEndBonusGold = 0;
    inline static int initCash = 0;

    inline static int diamondPriceOfFullEnergy = 0;
    inline static int energyMax = 5;
    inline static int recoverInterval = 1800;

    inline static int facebookConnectBoxDiamondAward = 90;
    inline static int facebookConnectBoxAutoInterval = 7200;
    inline static std::set<int> facebookConnectBoxAutoLevels;
    inline static int facebookConnectBoxAutoShowLevelLimit = -1; // The lowest of those levels.
    inline static std::vector<int> mapAutoBoxesOrder;

    inline static int dailyBonuesEnableLevel = 0;
    inline static int dailyBonusTimeFirstDayMinutes = 0;
    inline static int dailybonusTimeIntervalMinutes = 0;

    inline static std::vector<int> buildTimeCost;
    inline static std::vector<int> buildTimeLength;

    inline static int VisitingGeneratedRandomNameCount = 10;
    inline static int VisitingGeneratedRandomLockSkinMaxCount = 2;

    inline static int FirstPromotionComeOutLevel = 0;
    inline static int FirstPromotionComeOutDay = 0;
    inline static int FirstPromotionComeOutCoins = 0;
    inline static int OtherPromotionComeOutLevel = 0;
    inline static int OtherPromotionComeOutDay = 0;
    inline static int OtherPromotionComeOutCoins = 0;
    inline static std::vector<int> VideoAdsNewPlayerGroups;

    inline static std::string GameVersion;
    inline static std::string SRVersion;

private:
    static void InitValue(const std::string& key, const engine::Json& value);
};

} // namespace match3
