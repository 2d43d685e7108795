#pragma once

// Saves and reward texts hold the names of these members: keep them as they are spelt.

// What a buff improves.
enum class BuffImproveID {
    None,
    Dragon_Build_Speed,
    Dragon_Move_Speed,
    Dragon_Collection_Speed,
    Dragon_Reduce_Sleep_Time,
    Dragon_Energe_Recovery,
    Dragon_Storage_Capacity
};

// How a buff ends.
enum class BuffTimeTypeID { None, Forever, TimeEnd, NumberOfTimes };
