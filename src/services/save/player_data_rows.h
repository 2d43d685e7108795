#pragma once

#include "core/containers/registry.h"
#include "engine/prelude.h"

class SaveData_PlayerData;

// The player's record carries the state of some features in fields of its own, whose layout the shipped saves fix.
// Each such feature adds a row from its own folder: it fills its fields as the record is taken, and reads them back
// as the record is applied, in the order of the rows' places.
namespace player_data_rows {

struct PlayerDataRow {
    int place = 0;
    void (*save)(const Shared<SaveData_PlayerData>& record) = nullptr;
    // `format` is the version that the record's stream form was read in.
    void (*load)(const Shared<SaveData_PlayerData>& record, int format) = nullptr;
};

inline bool Add(PlayerDataRow row) {
    return Registry<PlayerDataRow>::Add(row);
}

inline void Save(const Shared<SaveData_PlayerData>& record) {
    for (const PlayerDataRow& row : Registry<PlayerDataRow>::All())
        row.save(record);
}

inline void Load(const Shared<SaveData_PlayerData>& record, int format) {
    for (const PlayerDataRow& row : Registry<PlayerDataRow>::All())
        row.load(record, format);
}

} // namespace player_data_rows
