#pragma once

#include "garden/creatures/enemy_director_states.h"
#include "services/save/board_records.h"
#include "services/save/drawn_object_record.h"
#include "services/sync/save_record.h"

// Where the player was looking.
class SaveData_Camera : public SaveRecord, public FileForm {
public:
    static constexpr int Format = 1;

    Vector3 m_position{0, 0, 0};
    float m_orthographicSize = 0;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeFile(BinaryFields& fields) override;
};

// The progress of one goal of a level.
class SaveData_Goal : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 2;

    Json GetMessage();
    static Shared<SaveData_Goal> Parse(const std::string& jsonstr);

    std::string m_localID;
    int m_timesDoneSoFar = 0;
    bool m_completed = false;
    bool m_everViewed = false;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// The state of a level's enemy waves. A damaged record may lack the range or a timer.
class SaveData_EnemyDirector : public SaveRecord, public FileForm {
public:
    static constexpr int Format = 1;

    EnemyDirectorSpawnStateID m_spawnState{};
    OnslaughtStateID m_onslaughtState{};
    float m_normalSpawnIntervalSeconds = 0;
    int m_numToSpawnThisInterval = 0;
    int m_totalSpawned_Normal = 0;
    int m_numSpawned_thisOnslaught = 0;
    int m_numSpawnedThisInterval = 0;
    int m_onslaughtWave = 0;
    int m_numToSpawnThisOnslaught = 0;
    Shared<SaveData_RangeF> m_onslaughtTimeRange;
    Shared<SaveData_Timer> m_spawnTimer;
    Shared<SaveData_Timer> m_onslaughtTimer;
    Shared<SaveData_Timer> m_onslaughtRapidSpawnTimer;
    int m_initialSpawnPointItemLevelTotal = 0;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeFile(BinaryFields& fields) override;
};

// A level as it stood when it was left; stored under the level's id.
class SaveData_Level : public SaveRecord, public StreamForm {
public:
    static constexpr int Format = 8;

    // The record of the level being opened; null for a fresh level and once it is built.
    static Shared<SaveData_Level> CurrentLoadedData;
    static void DisposeLoadedData();

    // Puts the camera back to the home's first view.
    void ReloadGameDataInitCamera();

    Json GetMessage();
    static Shared<SaveData_Level> Parse(const Json& data);

    int m_currentPoints = 0;
    Shared<SaveData_Board> m_boardData;
    std::vector<Shared<SaveData_DrawnObject>> m_drawnObjectsData;
    Shared<SaveData_Camera> m_cameraData;
    std::vector<Shared<SaveData_Goal>> m_goals;
    Shared<SaveData_Timer> m_playTimeData;
    bool m_enemyDirector_exists = false;
    Shared<SaveData_EnemyDirector> m_enemyDirector;
    bool m_rewardsSavedToFile = false;
    int m_mapVersion = -1;
    bool m_levelComplete = false;
    float m_timeRemaining = 0; // Of a timed level.
    int m_numTimePurchases = 0;
    std::string m_assetMapVersion;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
    void ReadGoals(BinaryFields& fields);
};

// A level's tallies over all plays.
class SaveData_LevelStats : public SaveRecord, public StreamForm {
public:
    static constexpr int Format = 5;

    std::string ToString() const;

    Json GetMessage();
    static Shared<SaveData_LevelStats> Parse(const std::string& jsonstr);

    int m_timesWon = 0;
    int m_timesLost = 0;
    int m_maxStarsAchieved = 0;
    int m_highScore = 0;
    float m_bestTime = 0;
    int m_timesWonSinceLastReward = 0;
    int m_numProgressRewardsCollected = 0;
    int m_timesExitedWithoutEnd = 0;
    bool m_isDeleteData = false; // The level's save is dropped when the level is next entered.

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
};

// The version of the map on which a level's save was made.
class SaveData_LevelVersion : public SaveRecord {
public:
    int version = 0;

private:
    void DescribeTree(TreeFields& fields) override;
};
