/*
 * Holds the time limit and reward of one attempt and works out the limit on demand. Init stores
 * the unscaled times, and TimeLimit applies the variant at each call, so the stored values never
 * carry a scale.
 */
#include "game/levels/challenge_level_data.h"

#include "core/formats/excel_cell.h"
#include "data/definitions/match_object_definition.h"
#include "engine/values/numbers.h"
#include "services/config/app_config.h"

// Read from the configuration once, during static initialization, and shared by all attempts.
ChallengeLevelV2VariantID ChallengeLevelData::Variant = MergeGameAppConfig::CHALLENGE_LEVEL_VARIANT();

ChallengeLevelData::ChallengeLevelData(const ExcelRow& row, const std::string& attempt, float timeLimit,
                                       ChallengeLevelDifficultyID difficulty, float v1TimeLimit) {
    // Attempt "2" reads "Challenge Reward 2" and "Reward Dupe Cost Gems 2".
    Init(timeLimit, row.Data.At("Challenge Reward " + attempt).String(),
         row.Data.At("Reward Dupe Cost Gems " + attempt).Int32(), difficulty, v1TimeLimit);
}

void ChallengeLevelData::Init(float timeLimitSeconds, const std::string& rewardID, int rewardDupeCost,
                              ChallengeLevelDifficultyID difficulty, float v1TimeLimit) {
    m_timeLimit = timeLimitSeconds;
    m_v1TimeLimit = v1TimeLimit;
    Reward = MatchObjectDefinition::Definitions[rewardID];
    RewardDupeCostGems = rewardDupeCost;
    Difficulty = difficulty;
}

float ChallengeLevelData::TimeLimit() const {
    constexpr float kEasier = 1.25f;
    constexpr std::array kHarder{0.75f, 0.85f, 0.9f};
    // Rounds to whole seconds: a 60-second limit becomes 75 at 1.25 and 51 at 0.85.
    const auto scaled = [this](float factor) { return static_cast<float>(engine::RoundToInt(m_timeLimit * factor)); };
    const bool isFirst = Difficulty == ChallengeLevelDifficultyID::Level1;

    switch (Variant) {
    case ChallengeLevelV2VariantID::Variant1_Easier: return scaled(kEasier);
    case ChallengeLevelV2VariantID::Variant2_Normal: break;
    // The difficulty is the index, so its order must match the factors; at() throws for a value
    // past the third.
    case ChallengeLevelV2VariantID::Variant3_Harder: return scaled(kHarder.at(static_cast<size_t>(Difficulty)));
    case ChallengeLevelV2VariantID::Variant4_EasierFirstPartOnly: return isFirst ? scaled(kEasier) : m_timeLimit;
    case ChallengeLevelV2VariantID::Variant5_V1TimesPlus2Levels: return isFirst ? m_v1TimeLimit : m_timeLimit;
    }
    return m_timeLimit;
}
