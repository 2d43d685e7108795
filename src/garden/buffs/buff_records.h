/*
 * Declares one record for a buff and one for the list of them, both able to describe themselves as
 * a tree and as a binary file.
 */
#pragma once

#include "garden/buffs/buff_ids.h"
#include "services/save/value_records.h"
#include "services/sync/save_record.h"

// One buff in force.
class SaveData_BuffImprove : public SaveRecord, public FileForm {
public:
    // DescribeFile compares a file's version with the numbers of its fields, so a new field needs
    // a higher number here.
    static constexpr int Format = 21;

    BuffImproveID buffId{};
    float buffValue = 0;
    BuffTimeTypeID buffType{};
    Shared<SaveData_TimeStamp> startTime;
    Shared<SaveData_TimeStamp> endTime;
    int numberOfTimes = 0;
    std::string sourceName;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeFile(BinaryFields& fields) override;
};

// All buffs in force, in the order in which they were granted.
class SaveData_BuffImproveManager : public SaveRecord, public FileForm {
public:
    static constexpr int Format = 21;

    std::vector<Shared<SaveData_BuffImprove>> m_buffList;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeFile(BinaryFields& fields) override;
};
