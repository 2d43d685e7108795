/*
 * Gives the BuffData and BuffImproveInfo members below bodies that only call `engine::Pending`,
 * under one shared label. Where that call returns, members with a result hand back a default
 * value: false, zero, an empty handle or an empty string. The constructors take their arguments
 * unnamed and store none of them.
 */
#include "events/buffs/buff_improve_info.h"

#include "engine/core/pending.h"

void BuffData::LoadBuffData() {
    engine::Pending("data: definitions and loot");
}

void BuffData::LoadExcelRowData(const TableRow&) {
    engine::Pending("data: definitions and loot");
}

BuffImproveInfo::BuffImproveInfo(const Shared<SaveData_BuffImprove>&) {
    engine::Pending("data: definitions and loot");
}

BuffImproveInfo::BuffImproveInfo(BuffImproveID, int, BuffTimeTypeID, int, int, bool, std::string) {
    engine::Pending("data: definitions and loot");
}

bool BuffImproveInfo::CheckTimeTypeAndOver() const {
    engine::Pending("data: definitions and loot");
    return {};
}

float BuffImproveInfo::MaxValue() const {
    engine::Pending("data: definitions and loot");
    return {};
}

Shared<SaveData_BuffImprove> BuffImproveInfo::GetSaveDataObject() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string BuffImproveInfo::ToString() const {
    engine::Pending("data: definitions and loot");
    return {};
}
