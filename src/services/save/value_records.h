#pragma once

#include "services/sync/save_record.h"

// A range of floats.
class SaveData_RangeF : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    float m_min = 0;
    float m_max = 0;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// A countdown in seconds.
class SaveData_Timer : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    Json GetMessage();
    static Shared<SaveData_Timer> Parse(const std::string& jsonstr);

    float m_timeLeft = 0;
    float m_originalTime = 0;
    bool m_exists_timeRange = false;
    Shared<SaveData_RangeF> m_timeRange; // Where the length is drawn from anew at each reset.
    std::int64_t unixTimeWhenSave = 0;   // Server time in milliseconds; 0 when unknown.

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// A point in time.
class SaveData_TimeStamp : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    SaveData_TimeStamp() = default;
    explicit SaveData_TimeStamp(std::uint64_t stamp) : m_timestamp(stamp) {}

    std::uint64_t m_timestamp = 0; // Unix seconds.

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// A reward that waits to be presented.
class SaveData_RewardItem : public SaveRecord, public FileForm {
public:
    static constexpr int Format = 32;

    std::string m_prefabName;
    int m_num = 0;
    std::string m_source;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeFile(BinaryFields& fields) override;
};
