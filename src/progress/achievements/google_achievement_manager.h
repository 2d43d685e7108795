#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"
#include "progress/goals/game_action_type_id.h"

#include <string>
#include <vector>

class DrawnObject;

// Reports the player's progress to the host's achievements, as percentage steps that are sent only when they change,
// and the elf power to the leaderboard "world_rank". The achievements are defined by the table "TableAchievement".
class GoogleAchievementManager : public SingletonClass<GoogleAchievementManager> {
public:
    static constexpr auto kLeaderboard = "world_rank";
    static constexpr auto kTable = "TableAchievement";

    // One achievement: its id on the platform and its threshold, or for a wonder the object's name.
    struct GoogleAchievementItem {
        int sort = 0;
        std::string achievementID;
        std::string keyword;
    };
    using Items = std::vector<GoogleAchievementItem>;

    // Reads the table and starts to count merges of five.
    void Info();
    void ReadRemoteconfig();
    // Sends the step unless it is the one sent last for that achievement.
    void UpdateArchievement(const std::string& achievementID, int step);

    // --- What the game reports ---

    void UpdateGoogleAchievement_Star(int stars);
    void UpdateGoogleAchievement_Monster(int elves);
    void UpdateGoogleAchievement_Wonder(const std::string& prefabName);
    void UpdateGoogleAchievement_Power(int power);
    void UpdateGoogleAchievement_Level(int level);
    void UpdateGoogleAchievement_Merge();
    void UpdateGoogleRank(int power);

    // A progress value as a step of 0 to 100 towards a threshold.
    static int StepOf(double value, int threshold);

    bool isInfoSuccess = false;
    Items GoogleAchieveStars, GoogleAchieveMonsters, googleAchievementItemsWonderList, googleAchievementItemsPowerList,
        googleAchievementItemsLevelList, googleAchievementItemsMergeList;

private:
    void OnAction(GameActionTypeID type, const Ref<DrawnObject>& object);
    // Sends 100 for each threshold reached and the step towards the others; notes a value that reached one.
    void ReportCounts(const Items& items, int value, const StoredInt& reachedKey);

    int lastElfPowerUploaded = 0;
    engine::DateTimeOffset lastUpload_Merge = engine::DateTimeOffset::MinValue();
    bool subscribed = false;
};
