/*
 * Defines how dead land, cells and boards are stored as a tree of keyed fields, as binary data and
 * as JSON messages. Each Describe method serves both reading and writing, with the direction set
 * by the fields object, so the order and types of its binary calls are the layout itself and must
 * not change without a new version. GetMessage and Parse are the two halves of the message form
 * and have to agree on their keys. Parsing nests: a board parses its cells, and a cell its dead
 * land.
 */
#include "services/save/board_records.h"

#include "services/save/record_lookups.h"
#include "services/sync/binary_fields.h"
#include "services/sync/server_utils.h"
#include "services/sync/tree_fields.h"

using ServerUtils::MessageText, ServerUtils::ParseMessage;
using ServerUtils::SendBool, ServerUtils::SendInt, ServerUtils::SendString;

namespace {

// Messages and old streams pack a cell's index into one number, x * 100 + y.
constexpr int kPackedColumn = 100;

} // namespace

// --- Dead land ---

// Land can need more healing than its maximum; it then takes the values of the first dead level that is strong enough.
void SaveData_DeathComponent::RepairMaxHP() {
    // With a target of 50 and a maximum of 20 at level 3, where level 3 has 30 hit points and
    // level 4 has 60, the maximum becomes 30, then 60, and the loop ends. If the levels run out
    // first, the target is lowered to the last maximum found. m_deadLevel itself stays as it was.
    for (int level = m_deadLevel; m_maxHP < m_HP_Target; ++level) {
        const auto values = RecordLookups::DeadLevelOf(level);
        if (!values) {
            m_HP_Target = m_maxHP;
            return;
        }
        m_maxHP = values->hp;
        m_revivalPoints = values->revivalScore;
    }
}

void SaveData_DeathComponent::DescribeTree(TreeFields& fields) {
    using Key = SyncData_DeathComponent::Keys;
    fields.Add(Key::DeadLevel, m_deadLevel);
    fields.Add(Key::HpTarget, m_HP_Target);
    fields.Add(Key::HpMax, m_maxHP);
    fields.Add(Key::RevivalPoints, m_revivalPoints);
    fields.Add(Key::RevivalMultiplier, m_revivalPointsMultiplier);
    // Has to follow the fields above, since the repair works from the level, target and maximum
    // just read.
    if (fields.IsImporting()) {
        RepairMaxHP();
    }
}

void SaveData_DeathComponent::DescribeBinary(BinaryFields& fields) {
    if (fields.Version(Format) < 1) {
        return;
    }
    if (fields.IsFile()) {
        fields.Add(m_deadLevel, m_HP_Target, m_maxHP, m_revivalPoints, m_revivalPointsMultiplier);
        if (fields.IsReading()) {
            RepairMaxHP();
        }
        return;
    }
    // Outside files the level takes one byte, so it must lie between -128 and 127.
    fields.AddAs<std::int8_t>(m_deadLevel);
    fields.Add(m_HP_Target, m_maxHP, m_revivalPoints);
    if (fields.IsReading()) {
        // This layout carries no multiplier, so a record that is read into gets the default
        // instead of keeping an earlier value.
        m_revivalPointsMultiplier = 1;
    }
}

Json SaveData_DeathComponent::GetMessage() {
    Json message = Json::Object();
    SendInt(message, "lv", m_deadLevel);
    SendInt(message, "hp", m_HP_Target);
    SendInt(message, "max_hp", m_maxHP);
    SendInt(message, "rev", m_revivalPoints);
    return message;
}

Shared<SaveData_DeathComponent> SaveData_DeathComponent::Parse(const std::string& jsonstr) {
    if (jsonstr.empty()) {
        return nullptr;
    }
    const Json message = ParseMessage(jsonstr);
    auto record = MakeShared<SaveData_DeathComponent>();
    record->m_deadLevel = message.GetInt("lv");
    record->m_HP_Target = message.GetInt("hp");
    // The maximum and the revival points travel together. Without them the maximum is still 0, so
    // any target above 0 makes RepairMaxHP take both from the level table.
    if (message.Has("max_hp")) {
        record->m_maxHP = message.GetInt("max_hp");
        record->m_revivalPoints = message.GetInt("rev");
    } else {
        record->RepairMaxHP();
    }
    return record;
}

// --- Cell ---

// Made for each of the home's cells as its fog is saved, so joined by hand rather than through a format.
std::string SaveData_Cell::GetGuidForIndex(int x, int y) {
    // The separator keeps cells apart that would otherwise share a text: 1, 23 gives 1_23 and 12,
    // 3 gives 12_3.
    return std::to_string(x) + '_' + std::to_string(y);
}

void SaveData_Cell::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Cell::Keys;
    fields.Add(Key::XIndex, m_xIndex);
    fields.Add(Key::YIndex, m_yIndex);
    fields.AddRecordOrEmpty(Key::Death, m_exists_deathComponent, m_deathSaveData);
    fields.Add(Key::IsKeyhole, m_isKeyhole);
    fields.Add(Key::IsUnlocked, m_isUnlocked);
    fields.Add(Key::FogGroupID, m_keyedFogGroupIdName);
    fields.Add(Key::KeyPrefabName, m_keyObjectPrefabName);
}

void SaveData_Cell::DescribeBinary(BinaryFields& fields) try {
    // Files and streams count their versions separately: files are at Format, streams at 3.
    const int version = fields.Version(fields.IsFile() ? Format : 3);
    if (version < 1) {
        return;
    }
    if (fields.IsFile() || version >= 3) {
        fields.Add(m_xIndex, m_yIndex);
    } else {
        std::uint16_t packed = 0;
        fields.Add(packed);
        // A packed 1207 gives x 12 and y 7.
        m_xIndex = packed / kPackedColumn;
        m_yIndex = packed % kPackedColumn;
    }
    fields.AddOptional(m_exists_deathComponent, m_deathSaveData);
    // In both files and streams the lock came with version 2; a record of version 1 ends after its
    // dead land.
    if (version >= 2) {
        fields.AddOptional(m_isKeyhole, m_isUnlocked, m_keyedFogGroupIdName, m_keyObjectPrefabName);
    }
} catch (const std::exception&) {
    // A damaged file is the caller's concern. A stream that fails while being read leaves the cell
    // with the fields it got so far.
    if (fields.IsFile()) {
        throw;
    }
    fields.RethrowIfWriting();
}

Json SaveData_Cell::GetMessage() {
    Json message = Json::Object();
    if (m_exists_deathComponent && m_deathSaveData) {
        message.Set("death", m_deathSaveData->GetMessage());
    }
    if (m_isKeyhole) {
        message.Set("keyhole", true);
        SendBool(message, "unlock", m_isUnlocked);
        SendString(message, "key_id", m_keyedFogGroupIdName);
        SendString(message, "key_name", m_keyObjectPrefabName);
    }
    // x 12 and y 7 become 1207. y must stay within 0 to 99: 12 and 107 would give 1307, which
    // Parse reads as 13 and 7.
    message.Set("xy", m_yIndex + m_xIndex * kPackedColumn);
    return message;
}

Shared<SaveData_Cell> SaveData_Cell::Parse(const std::string& jsonstr) {
    if (jsonstr.empty()) {
        return nullptr;
    }
    const Json message = ParseMessage(jsonstr);
    auto cell = MakeShared<SaveData_Cell>();
    // Messages that carry x and y as separate numbers are accepted too.
    const bool isPacked = message.Has("xy");
    cell->m_xIndex = isPacked ? message.GetInt("xy") / kPackedColumn : message.GetInt("x");
    cell->m_yIndex = isPacked ? message.GetInt("xy") % kPackedColumn : message.GetInt("y");
    cell->m_deathSaveData = SaveData_DeathComponent::Parse(MessageText(message["death"]));
    // The flag follows from the record, so the two agree after parsing; GetMessage needs both to
    // send the dead land.
    cell->m_exists_deathComponent = cell->m_deathSaveData != nullptr;
    // Presence alone counts, whatever the value. GetMessage therefore sets this key only for a
    // keyhole and leaves it out otherwise.
    cell->m_isKeyhole = message.Has("keyhole");
    if (cell->m_isKeyhole) {
        cell->m_isUnlocked = message.GetBool("unlock");
        cell->m_keyedFogGroupIdName = message.GetString("key_id");
        cell->m_keyObjectPrefabName = message.GetString("key_name");
    }
    return cell;
}

// --- Board ---

void SaveData_Board::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Board::Keys;
    // Cells are keyed by their index pair, so a board should hold no two cells with the same x and
    // y.
    fields.AddKeyed(Key::Cells, m_cellsData, &SaveData_Cell::GUID);
    fields.Add(Key::FogMap, m_fogMapData);
}

void SaveData_Board::DescribeStream(BinaryFields& fields) try {
    if (fields.Version(Format) >= 1) {
        fields.AddList<std::int16_t>(m_cellsData);
        fields.Add(m_fogMapData);
    }
} catch (const std::exception& error) {
    // The error ends here, so whoever loads the board carries on with what was read before it;
    // fields not reached keep their values.
    Log::Warning("The board's stream ends early: {}", error.what());
}

Shared<SaveData_Board> SaveData_Board::Parse(const std::string& jsonstr) {
    // Null stands for no board at all, as distinct from a board without cells.
    if (jsonstr.empty()) {
        return nullptr;
    }
    const Json message = ParseMessage(jsonstr);
    auto board = MakeShared<SaveData_Board>();
    board->m_cellsData = ServerUtils::ParseList<SaveData_Cell>(message["cell"]);
    board->m_fogMapData = SaveData_FogMap::Parse(MessageText(message["fogs"]));
    return board;
}
