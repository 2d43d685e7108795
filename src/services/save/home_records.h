#pragma once

#include "core/containers/uber_dictionary.h"
#include "services/save/drawn_object_record.h"
#include "services/sync/save_record.h"

// Objects won in levels, which drop as one loot orb when the player is next at home.
class SaveData_BringHome : public SaveRecord {
public:
    static constexpr int Format = 2;
    static constexpr const char* k_saveFileName = "_BringHome";

    std::vector<Shared<SaveData_DrawnObject>> m_drawnObjectsData;
    std::string BringLevelID;

private:
    void DescribeTree(TreeFields& fields) override;
};

// Objects that drop when the player next enters an event level.
class SaveData_BringEventLevel : public SaveRecord {
public:
    static constexpr int Format = 1;
    static constexpr const char* k_saveFileName = "_BringEventLevel";

    std::vector<Shared<SaveData_DrawnObject>> m_drawnObjectsData;

private:
    void DescribeTree(TreeFields& fields) override;
};

// A summary of the home garden, for showing while the player is elsewhere.
class SaveData_HomeStats : public SaveRecord {
public:
    static constexpr int Format = 2;

    int m_dragonPower = 0;
    int m_unhealedLand = 0;
    int m_healedLand = 0;
    int m_fogTilesLeft = 0;
    int m_runningScore = 0;
    std::string m_bestDragon1;
    std::string m_bestDragon2;
    std::string m_bestDragon3;
    int m_starsEarned = 0;
    int m_homeSleepDiscount = 1;
    std::string m_bestHomeId = "MonsterHouse_1";

private:
    void DescribeTree(TreeFields& fields) override;
};

// Rewards whose presentation is held back until the player enters the home.
class SaveData_HomeRewardList : public SaveRecord {
public:
    static constexpr int Format = 30;
    static constexpr const char* k_saveFileName = "_HomeRewardList";

    std::vector<Shared<SaveData_RewardItem>> m_panelDelayBringHomeList;

private:
    void DescribeTree(TreeFields& fields) override;
};

// The player's creatures by object id. They are stored here and not with their level.
class SaveData_OwnedMonsters : public SaveRecord, public StreamForm {
public:
    SaveData_OwnedMonsters() = default;
    explicit SaveData_OwnedMonsters(std::string homeLevelId) : levelId(std::move(homeLevelId)) {}

    static bool IsInvalidMonsterData(const SaveData_DrawnObject& data);

    Json GetMessage();

    int SaveFormat = 1;
    UberDictionary<std::uint64_t, Shared<SaveData_DrawnObject>> OwnedMonsters{"Owned Monsters"};
    std::string levelId; // When set, the stream form carries only the creatures whose home this is.

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
};
