/*
 * Holds the fog of a garden as a map from cell to fog group and moves it between that map and
 * three outside forms: the keyed tree, the binary stream and the JSON message. Tree and stream are
 * written as two parallel lists, cell names and group names, while reading also accepts older
 * layouts that hold a full rectangle of groups. Each reader picks the layout by the keys present
 * or by the stored version, then fills the same map and, where the layout lacks them, works out
 * the two version numbers.
 */
#include "game/consts.h"
#include "services/save/board_records.h"
#include "services/sync/binary_fields.h"
#include "services/sync/server_utils.h"
#include "services/sync/tree_fields.h"

using ServerUtils::MessageText, ServerUtils::ParseMessage;

namespace {

// The mirror's names for these keys date from an earlier layout.
constexpr int kColumnsKey = 0;
constexpr int kCellsKey = 1;
constexpr int kGroupsKey = 2;
constexpr int kMapVersionKey = 3;
constexpr int kFogVersionKey = 4;

// The fog version of saves that list their cells but name no version.
constexpr int kUnversionedLists = 2;

// The oldest layouts name no map version either; the first map was 28 cells high.
int MapVersionOfHeight(int height) {
    // A height of 28 gives version 0 and a height of 29 gives version 1.
    return height > 28 ? 1 : 0;
}

// "x_y", with exactly one separator.
std::optional<Vector2Int> ParseCell(std::string_view text) {
    // "3_7" gives the cell (3, 7), while "37" and "3_7_1" give nothing, as does a part that is not
    // a number.
    const size_t separator = text.find('_');
    if (separator == std::string_view::npos || text.find('_', separator + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto x = engine::TryParseInt(text.substr(0, separator));
    const auto y = engine::TryParseInt(text.substr(separator + 1));
    return x && y ? std::optional(Vector2Int(*x, *y)) : std::nullopt;
}

// Unknown names become NONE, so the cell stays in the map. SetCellIfValid differs: it leaves such
// a cell out.
FogGroupID GroupOrNone(const std::string& name) {
    return ParseEnum<FogGroupID>(name).value_or(FogGroupID::NONE);
}

// The map as two parallel lists.
struct CellLists {
    // Both lists are filled in one pass, so entry i of one belongs to entry i of the other.
    // Readers rely on this pairing.
    explicit CellLists(const FogCellMap& map) {
        for (const auto& [cell, group] : map) {
            cells.push_back(SaveData_Cell::GetGuidForIndex(cell.x, cell.y));
            groups.push_back(EnumName(group));
        }
    }

    std::vector<std::string> cells;
    std::vector<std::string> groups;
};

// The ids run column by column, with y moving fastest: at a height of 3, the id at index 4 belongs
// to cell (1, 1). A list shorter than width times height makes at() throw std::out_of_range;
// surplus ids are ignored.
template <class Id, class ToGroup>
void FillColumns(FogCellMap& map, const std::vector<Id>& ids, int width, int height, ToGroup toGroup) {
    std::size_t next = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            map.Set({x, y}, toGroup(ids.at(next++)));
        }
    }
}

} // namespace

// The groups come in the map's own iteration order, without their cells.
std::vector<FogGroupID> FogCellMap::Values() const {
    std::vector<FogGroupID> groups;
    groups.reserve(m_entries.size());
    for (const auto& [cell, group] : m_entries)
        groups.push_back(group);
    return groups;
}

// Here the ids are the numeric values of the groups, cast without a lookup; the overload below
// takes names instead. Neither clears the map first, so cells outside the rectangle keep their
// groups.
void SaveData_FogMap::CreateFogMapFromIDList(const std::vector<std::int8_t>& fogIDs, int mapWidth, int mapHeight) {
    FillColumns(m_fogGroupIDMapDict, fogIDs, mapWidth, mapHeight,
                [](std::int8_t id) { return static_cast<FogGroupID>(id); });
}

void SaveData_FogMap::CreateFogMapFromIDList(const std::vector<std::string>& fogIDs, int mapWidth, int mapHeight) {
    FillColumns(m_fogGroupIDMapDict, fogIDs, mapWidth, mapHeight, GroupOrNone);
}

void SaveData_FogMap::DescribeTree(TreeFields& fields) {
    if (!fields.IsImporting()) {
        CellLists lists(m_fogGroupIDMapDict);
        fields.Add(kCellsKey, lists.cells);
        fields.Add(kGroupsKey, lists.groups);
        fields.Add(kMapVersionKey, mapversion);
        fields.Add(kFogVersionKey, fogMapVerson);
        return;
    }

    const QzSyncObject& tree = fields.Tree();
    // An import replaces the old map, so cells missing from the tree must not survive from before.
    m_fogGroupIDMapDict.Clear();
    // The list layout counts only when cells, groups and map version are all there; otherwise the
    // tree is read as columns. The fog version may be missing on its own.
    if (tree.ContainsKey(kCellsKey) && tree.ContainsKey(kGroupsKey) && tree.ContainsKey(kMapVersionKey)) {
        ImportCellLists(tree.Child(kCellsKey), tree.Child(kGroupsKey));
        mapversion = tree.GetInt(kMapVersionKey);
        fogMapVerson = tree.ContainsKey(kFogVersionKey) ? tree.GetInt(kFogVersionKey) : kUnversionedLists;
    } else {
        ImportColumns(tree.Child(kColumnsKey));
    }
}

void SaveData_FogMap::ImportCellLists(const QzSyncObject& cells, const QzSyncObject& groups) {
    // Without equal lengths the pairs cannot be trusted, so no cell is taken and the map stays
    // empty. The caller still reads the versions.
    if (cells.Count() != groups.Count()) {
        return;
    }
    m_fogGroupIDMapDict.Reserve(cells.Count());
    // A garden's cells come in long runs of one group, whose name is read once for each run.
    std::string lastName;
    // Name and group must agree before the first cell, because the loop looks a group up only when
    // the name changes.
    FogGroupID lastGroup = GroupOrNone(lastName);
    for (int i = 0; i < cells.Count(); ++i) {
        const auto cell = ParseCell(cells.GetString(i));
        if (cell && cell->x != INT_MIN && cell->y != INT_MIN) {
            std::string name = groups.GetString(i);
            if (name != lastName) {
                lastGroup = GroupOrNone(name);
                lastName = std::move(name);
            }
            // A cell listed twice takes the later group, as in the stream form, rather than costing the level.
            m_fogGroupIDMapDict.Set(*cell, lastGroup);
        }
    }
}

void SaveData_FogMap::ImportColumns(const QzSyncObject& columns) {
    // This layout stores no versions, so the map version comes from the length of the first
    // column, which is the height of the map.
    mapversion = MapVersionOfHeight(columns.Child(0).Count());
    fogMapVerson = 1;
    for (int x = 0; x < columns.Count(); ++x) {
        const QzSyncObject& column = columns.Child(x);
        for (int y = 0; y < column.Count(); ++y) {
            m_fogGroupIDMapDict.Set({x, y}, GroupOrNone(column.GetString(y)));
        }
    }
}

// Shared by the stream and the message. A cell whose position or group cannot be read is dropped
// alone, and the rest of the map still loads.
void SaveData_FogMap::SetCellIfValid(const std::string& cellText, const std::string& groupName) {
    const auto cell = ParseCell(cellText);
    const auto group = ParseEnum<FogGroupID>(groupName);
    if (cell && group) {
        m_fogGroupIDMapDict.Set(*cell, *group);
    }
}

void SaveData_FogMap::DescribeStream(BinaryFields& fields) {
    const int version = fields.Version(3);
    if (version == 1) {
        ReadRectangle(fields);
    }
    // Version 1 has been read in full by now, and the lists begin with version 2.
    if (version < 2) {
        return;
    }

    // The stream is stamped with this build's versions, whatever the record says.
    int storedMapVersion = Consts::HomeMapCurrentVersion;
    // Version 2 streams have the lists but no fog version, so this starting value is what they end
    // up with.
    int storedFogVersion = version >= 3 ? Consts::HomeFogMapCurrentVersion : kUnversionedLists;
    CellLists lists(m_fogGroupIDMapDict);
    fields.AddAs<std::int8_t>(storedMapVersion);
    // One byte lies between the map version and the lists. It has to be passed over, or the lists
    // would be read from the wrong place.
    fields.Skip<std::uint8_t>();
    fields.AddMarkedList(lists.cells);
    fields.AddMarkedList(lists.groups);
    fields.AddSince(3, storedFogVersion);
    // Writing ends here, so the versions stamped on the stream do not replace those in the record.
    if (!fields.IsReading()) {
        return;
    }

    mapversion = storedMapVersion;
    fogMapVerson = storedFogVersion;
    if (lists.cells.size() == lists.groups.size()) {
        for (std::size_t i = 0; i < lists.cells.size(); ++i) {
            SetCellIfValid(lists.cells[i], lists.groups[i]);
        }
    }
}

// Width and height are signed bytes, so neither side can exceed 127. Both must be read before the
// ids, which have no positions of their own.
void SaveData_FogMap::ReadRectangle(BinaryFields& fields) {
    int width = 0;
    int height = 0;
    std::vector<std::int8_t> ids;
    fields.AddAs<std::int8_t>(width, height);
    fogMapVerson = 1;
    mapversion = MapVersionOfHeight(height);
    fields.AddMarkedList(ids);
    CreateFogMapFromIDList(ids, width, height);
}

// Reads either of two message shapes: group names listed by cell, or cell indices listed by group.
// Empty text gives null.
Shared<SaveData_FogMap> SaveData_FogMap::Parse(const std::string& jsonstr) {
    if (jsonstr.empty()) {
        return nullptr;
    }
    const Json message = ParseMessage(jsonstr);
    auto fog = MakeShared<SaveData_FogMap>();
    if (message.Has("mapdata") && message.Has("mapversion")) {
        fog->mapversion = message.GetInt("mapversion");
        const Json groupsByCell = ParseMessage(MessageText(message["mapv2"]));
        for (const auto& [cell, group] : groupsByCell.Members()) {
            fog->SetCellIfValid(cell, group.AsString());
        }
        return fog;
    }

    const int height = message.GetInt("h");
    const Json cellsByGroup = ParseMessage(MessageText(message["map"]));
    for (const auto& [name, indices] : cellsByGroup.Members()) {
        const auto group = ParseEnum<FogGroupID>(name);
        // Unlike the other readers, this one gives up on an unknown group. The height check also
        // keeps the division below from dividing by zero.
        if (!group || height < 1) {
            throw std::invalid_argument("A fog message cannot place the group " + name);
        }
        for (const Json& index : ServerUtils::MessageItems(indices)) {
            // Indices count up each column in turn: with a height of 28, index 59 is x = 59 / 28 =
            // 2 and y = 59 % 28 = 3.
            fog->m_fogGroupIDMapDict.Set({index.AsInt() / height, index.AsInt() % height}, *group);
        }
    }
    return fog;
}
