#pragma once

#include "services/save/value_records.h"
#include "services/sync/save_record.h"

// The optional parts of a board object's record.

class SaveData_DrawnObject;

// A building under construction.
class SaveData_Constructible : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    Json GetMessage();
    static Shared<SaveData_Constructible> Parse(const std::string& jsonstr);

    std::string m_targetPrefabName;
    Shared<SaveData_Timer> m_timeLeft;
    int m_speedUpCost = 0;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// The loot that an object still holds: kinds of objects by name, and whole saved objects.
class SaveData_LootBundle : public SaveRecord, public StreamForm, public FileForm {
public:
    static constexpr int Format = 2;

    bool HasLoot() const { return !m_lootPrefabNames.empty() || !m_instanceLoot.empty(); }

    Json GetMessage();
    static Shared<SaveData_LootBundle> Parse(const std::string& jsonstr);

    std::vector<std::string> m_lootPrefabNames;
    std::vector<Shared<SaveData_DrawnObject>> m_instanceLoot;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
    void DescribeFile(BinaryFields& fields) override;
};

// What makes an object a creature: where it lives, where it is and what it carries.
class SaveData_Monster : public SaveRecord, public StreamForm, public FileForm {
public:
    static constexpr int Format = 2;

    bool IsAtHome() const { return !m_homeLevelID.empty() && m_homeLevelID == m_currentLevelID; }
    void SetHomeAndCurrentIDsToBaseCamp();

    Json GetMessage();
    static Shared<SaveData_Monster> Parse(const std::string& jsonstr);

    std::string m_homeLevelID; // Empty for a creature that belongs to no home.
    std::string m_currentLevelID;
    bool m_exists_carryObject = false;
    Shared<SaveData_DrawnObject> m_carryObject;
    int m_workCapacityLeft = 0;
    std::string m_name;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
    void DescribeFile(BinaryFields& fields) override;
};

// Who is inside a creature home, and when the running sleep ends.
class SaveData_MonsterHome : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    Json GetMessage();
    static Shared<SaveData_MonsterHome> Parse(const std::string& jsonstr);

    std::vector<std::uint64_t> m_sleeperGuids;
    std::vector<std::uint64_t> m_relaxerGuids;
    bool m_existsSleepAppt = false;
    Shared<SaveData_TimeStamp> m_sleepTimeAppointment;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// The label shown on an object.
class SaveData_ObjectLabelComponent : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 2;

    Json GetMessage();

    std::string m_labelText;
    bool isLockey = false; // The text is a term to look up.

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// An object that spawns one enemy.
class SaveData_EnemyNexus : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    Json GetMessage();

    std::string m_enemyPrefabName;
    bool m_spawned = false;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};
