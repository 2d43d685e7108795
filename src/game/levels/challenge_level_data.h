#pragma once

#include "engine/core/shared.h"

#include <string>

class ExcelRow;
class MatchObjectDefinition;
enum class ChallengeLevelV2VariantID;

enum class ChallengeLevelDifficultyID { Level1, Level2, Level3 };

// One attempt at a challenge level: its time and its reward.
class ChallengeLevelData {
public:
    ChallengeLevelData() = default;
    // Reads the reward columns of attempt "1", "2" or "3".
    ChallengeLevelData(const ExcelRow& row, const std::string& attempt, float timeLimit,
                       ChallengeLevelDifficultyID difficulty, float v1TimeLimit);
    void Init(float timeLimitSeconds, const std::string& rewardID, int rewardDupeCost,
              ChallengeLevelDifficultyID difficulty, float v1TimeLimit);

    // Seconds, as the variant scales them.
    float TimeLimit() const;

    static ChallengeLevelV2VariantID Variant;

    engine::Shared<MatchObjectDefinition> Reward;
    int RewardDupeCostGems = 0;
    ChallengeLevelDifficultyID Difficulty = ChallengeLevelDifficultyID::Level1;

private:
    float m_timeLimit = 0;
    float m_v1TimeLimit = 0;
};
