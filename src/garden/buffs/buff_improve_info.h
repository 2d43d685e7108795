#pragma once

#include "core/containers/uber_dictionary.h"
#include "core/time/time_stamp.h"
#include "engine/prelude.h"
#include "garden/buffs/buff_ids.h"

#include <string>

class SaveData_BuffImprove;
struct TableRow;

// A kind of buff: a row of "BuffList".
struct BuffData {
    static void LoadBuffData();
    static void LoadExcelRowData(const TableRow& row);
    // Null when the id has no row. The table is read again while none of it is known, as when the buffs' manager
    // came before the tables, for a purchase delivered as the game starts.
    static Shared<BuffData> GetBuffDataByID(BuffImproveID id);
    static inline UberDictionary<BuffImproveID, Shared<BuffData>> buffDataDict{"BuffList"};

    BuffImproveID id{};
    bool percentage = false; // its values are configured in hundredths
    std::string key_name;
};

// One buff of a reward, as configured.
struct BuffItem {
    BuffImproveID buffId{};
    int buffValue = 0;
    bool IsIncrease = false;
};

// One buff that the player has been granted.
class BuffImproveInfo {
public:
    static constexpr auto BUFF_SOURCE_BATTLEPASS = "battlePass";

    BuffImproveInfo() = default;
    explicit BuffImproveInfo(const Shared<SaveData_BuffImprove>& record);
    BuffImproveInfo(BuffImproveID id, int value, BuffTimeTypeID timeType, int secondsFromNow, int numberOfTimes,
                    bool increase, std::string source);

    // Despite their names, both are true while the buff is in force.
    bool CheckTimeTypeAndOver() const;
    bool IsInValid() const { return CheckTimeTypeAndOver(); }
    // Whether only one of its id can be in force.
    bool IsSingleBuff() const { return m_buffID == BuffImproveID::Dragon_Reduce_Sleep_Time; }
    // What the sum of its id must stay below.
    float MaxValue() const;

    Shared<SaveData_BuffImprove> GetSaveDataObject() const;
    std::string ToString() const;

    BuffImproveID m_buffID{};
    float m_buffValue = 0; // 5 % is 0.05
    BuffTimeTypeID m_timeType{};
    TimeStamp m_startTime{uint64_t{0}};
    TimeStamp m_endTime{uint64_t{0}};
    int m_numberOfTimes = 0;
    std::string m_sourceName = BUFF_SOURCE_BATTLEPASS;
    bool IsIncreate = false; // not saved
};
