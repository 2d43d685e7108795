/*
 * Defines the same members as value_records.cpp, so a program can link only one of the two. Each
 * body just reports itself through engine::Pending and carries no fields; if that call returns,
 * GetMessage gives a default Json and Parse a null timer, which is also what the real Parse gives
 * for empty text.
 */
#include "services/save/value_records.h"

#include "engine/core/pending.h"

void SaveData_RangeF::DescribeTree(TreeFields&) {
    engine::Pending("services: save records");
}

void SaveData_RangeF::DescribeBinary(BinaryFields&) {
    engine::Pending("services: save records");
}

Json SaveData_Timer::GetMessage() {
    engine::Pending("services: save records");
    return {};
}

Shared<SaveData_Timer> SaveData_Timer::Parse(const std::string&) {
    engine::Pending("services: save records");
    return {};
}

void SaveData_Timer::DescribeTree(TreeFields&) {
    engine::Pending("services: save records");
}

void SaveData_Timer::DescribeBinary(BinaryFields&) {
    engine::Pending("services: save records");
}

void SaveData_TimeStamp::DescribeTree(TreeFields&) {
    engine::Pending("services: save records");
}

void SaveData_TimeStamp::DescribeBinary(BinaryFields&) {
    engine::Pending("services: save records");
}

void SaveData_RewardItem::DescribeTree(TreeFields&) {
    engine::Pending("services: save records");
}

void SaveData_RewardItem::DescribeFile(BinaryFields&) {
    engine::Pending("services: save records");
}
