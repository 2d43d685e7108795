/*
 * Fills static settings from the sheet, one entry at a time. Most keys are looked up in a table of
 * field addresses, while two need converting first; unknown keys are ignored, and a field whose
 * key is absent keeps what it had. Before the sheet is applied, readers see the defaults.
 */
#include "match3/model/config/common_config.h"

#include "match3/model/config/config_reader.h"
#include "match3/model/config/game_config.h"

namespace match3 {
namespace {

constexpr const char* kFileName = "CommonConf";

} // namespace

Task<> CommonConfig::Init() {
    Apply(co_await GameConfig::GetConfig(kFileName));
}

void CommonConfig::Apply(const Json& root) {
    // An entry needs a non-null "value" even if its key is then ignored, as the value is fetched
    // before the key is looked up.
    ReadSheet(kFileName, root,
              [](const std::string& key, const Json& entry) { InitValue(key, ConfigReader(entry).Required("value")); });
}

void CommonConfig::InitValue(const std::string& key, const Json& value) {
    static const std::map<std::string, std::variant<int*, std::vector<int>*, std::string*>> kFields = {
        {"diamondPriceOfFullEnergy", &diamondPriceOfFullEnergy},
        {"energyMax", &energyMax},
        {"recoverInterval", &recoverInterval},
        {"initCash", &initCash},
        {"facebookConnectBoxDiamondAward", &facebookConnectBoxDiamondAward},
        {"facebookConnectBoxAutoInterval", &facebookConnectBoxAutoInterval},
        {"mapAutoBoxesOrder", &mapAutoBoxesOrder},
        {"dailyBonuesEnableLevel", &dailyBonuesEnableLevel},
        {"dailyBonusTimeFirstDayMinutes", &dailyBonusTimeFirstDayMinutes},
        {"dailybonusTimeIntervalMinutes", &dailybonusTimeIntervalMinutes},
        {"buildTimeCost", &buildTimeCost},
        {"buildTimeLength", &buildTimeLength},
        {"levelEndBonusGold", &levelEndBonusGold},
        {"VisitingGeneratedRandomNameCount", &VisitingGeneratedRandomNameCount},
        {"VisitingGeneratedRandomLockSkinMaxCount", &VisitingGeneratedRandomLockSkinMaxCount},
        {"FirstPromotionComeOutLevel", &FirstPromotionComeOutLevel},
        {"FirstPromotionComeOutDay", &FirstPromotionComeOutDay},
        {"FirstPromotionComeOutCoins", &FirstPromotionComeOutCoins},
        {"OtherPromotionComeOutLevel", &OtherPromotionComeOutLevel},
        {"OtherPromotionComeOutDay", &OtherPromotionComeOutDay},
        {"OtherPromotionComeOutCoins", &OtherPromotionComeOutCoins},
        {"VideoAdsNewPlayerGroups", &VideoAdsNewPlayerGroups},
        {"GooglePlay", &GameVersion},
        {"SRVersion_GooglePlay", &SRVersion},
    };
    if (const auto field = kFields.find(key); field != kFields.end()) {
        // The type of the stored pointer picks the ReadValue overload, so the table also fixes
        // which kind of value a key accepts.
        std::visit([&value](auto* target) { ReadValue(value, *target); }, field->second);
    } else if (key == "cameraWaitTime") {
        cameraWaitTime = static_cast<float>(ValueOf<int>(value)) * 0.001f;
    } else if (key == "facebookConnectBoxAutoLevel") {
        const auto levels = ValueOf<std::vector<int>>(value);
        facebookConnectBoxAutoLevels = {levels.begin(), levels.end()};
        // The minimum of an empty list is undefined, so -1 stands for no levels; 30, 12 and 20
        // give 12.
        facebookConnectBoxAutoShowLevelLimit = levels.empty() ? -1 : std::ranges::min(levels);
    }
}

int CommonConfig::GetBuildTimeCost(int leftTime) {
    if (leftTime < 1 || buildTimeLength.empty()) {
        return 0;
    }
    // The lengths must ascend, as the first one above leftTime sets the price: with 60, 300 and
    // 900, a leftTime of 60 gives index 1. The last is left out of the search, so 5000 falls to
    // index 2 instead of past the end. A cost list too short for the index makes at() throw.
    const auto step =
        std::find_if(buildTimeLength.begin(), buildTimeLength.end() - 1, [=](int length) { return length > leftTime; });
    return buildTimeCost.at(step - buildTimeLength.begin());
}

} // namespace match3
