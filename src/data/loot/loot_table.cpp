/*
 * Reads loot tables from the data rows into one registry by name, and rolls them into object names
 * or into made objects. A roll first brings a level's table up to date, then tries the entries in
 * order, and an entry that names another table rolls that one in turn. The functions that make
 * objects all start from that rolled name, and differ in whether they look for room and place the
 * result. Rows must be read in an order that puts a table before those that name it, because an
 * entry decides at its creation whether its text is a table or an object.
 */
#include "data/loot/loot_table.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/table_row.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "garden/board/board.h"
#include "garden/objects/drawn_object.h"
#include "services/config/app_config.h"
#include "ui/framework/pictures_ahead.h"

#include <set>

namespace {

constexpr int kMaxEntries = 5;
constexpr int kAnyRadius = -1;

// Makes an object that needs no cell of the board. Null when the object could not be made.
Ref<DrawnObject> DropOffGrid(const std::string& name, Vector2 origin, bool useSwoop) {
    const Ref<DrawnObject> object = DrawnObject::Create(name);
    if (!object)
        return nullptr;
    if (useSwoop) {
        // The swoop call is given only the object, so the starting point must be set on it
        // beforehand.
        object->SetRootPosition(origin);
        Globals::SwoopDropToFreeMetaCell(object);
    } else {
        constexpr auto kSearch = CellProximitySearchTypeID::PreferCloser;
        object->SetRootPosition(Board::Instance()->GetEmptyWorldPointNear(origin, kAnyRadius, kSearch, false, object));
    }
    return object;
}

} // namespace

// Only a found table is kept. A null result is looked up again on the next call, which lets a
// reference made early find its table later.
Shared<LootTable> LootTableRef::LootTable() const {
    if (!_lootTable)
        _lootTable = Globals::TryGetLoot(_prefabName);
    return _lootTable;
}

// ---- Entries

LootItemChancePair LootItemChancePair::Create(const std::string& lootTableEntry, float chance) {
    // An entry has either a table reference or an object name, never both. The other methods tell
    // the two apart by whether the reference has a name.
    LootItemChancePair entry;
    entry.m_dropChance = chance;
    if (LootTable::LootTables.ContainsKey(lootTableEntry) || lootTableEntry.starts_with(LootTable::k_LEVEL_LOOT_PREFIX))
        entry._subLootTableRef = LootTableRef(lootTableEntry);
    else
        entry.m_objectDefinitionID = lootTableEntry;
    return entry;
}

// The multiplier applies at each call and not when the row is read. The product is not clamped
// here: a chance of 0.5 with a multiplier of 3 comes out as 1.5.
float LootItemChancePair::DropChanceModifiedByABTest() const {
    const auto definition = MatchObjectDefinition::GetDefinition(m_objectDefinitionID);
    if (definition && definition->HasCategory(CategoryID::DropTest))
        return m_dropChance * MergeGameAppConfig::LOCKED_CHEST_FREQUENCY_MULTIPLIER();
    return m_dropChance;
}

bool LootItemChancePair::TryDrop() const {
    return Globals::Chance(DropChanceModifiedByABTest());
}

// For an entry that names a table this is a fresh roll, so two calls can give different names.
// Keep the result if it is needed twice.
std::string LootItemChancePair::GetPrefabName() const {
    return _subLootTableRef ? m_subLootTable()->DropPrefab() : m_objectDefinitionID;
}

// Rolls nothing: it follows the defaults from table to table until it comes to an object name.
std::string LootItemChancePair::GetDefaultPrefab() const {
    return _subLootTableRef ? m_subLootTable()->GetDefaultLootPrefab() : m_objectDefinitionID;
}

std::string LootItemChancePair::ToString() const {
    return engine::Format("({0} @ {1})", _subLootTableRef ? m_subLootTable()->ToString() : m_objectDefinitionID,
                          DropChanceModifiedByABTest());
}

// ---- The registry

// A bad row ends the reading, but not the start-up step, which still has the loot lists to load.
void LootTable::LoadLootTables() {
    engine::RunContained("the loot tables", [] {
        // Order matters here. A row of the second list can name a table of the first, but a row
        // that names a table not yet registered keeps that text as an object name.
        for (const char* table : k_DataResourceFileNames)
            TableRow::ForEach(table, &LoadRow);
    });
}

void LootTable::LoadRow(const TableRow& row) {
    const auto table = MakeShared<LootTable>();
    table->m_name = row["Loot Table Name"].String();
    if (table->m_name.empty())
        return;
    table->m_tagID = row.StrictEnum<LootTableTagID>("tag");
    // A row without a default is left out of the registry altogether, even if it has entries.
    if (!row["Default Item"].HasValue())
        return;

    table->m_defaultDrop = LootItemChancePair::CreateGuaranteedDrop(row["Default Item"].String());
    for (int column = 1; column <= kMaxEntries; ++column) {
        const ExcelCell& item = row[fmt::format("Item {}", column)];
        // The first blank item ends the row. With Item 1 and Item 3 filled but Item 2 blank, only
        // Item 1 is read.
        if (!item.HasValue())
            break;
        // An entry with a chance of zero or less is passed over, and the columns after it are
        // still read.
        if (const float chance = row[fmt::format("Chance {}", column)].Float(); chance > 0)
            table->m_lootTable.push_back(LootItemChancePair::Create(item.String(), chance));
    }
    // Registered only after its entries are made, so a row that gives its own name means the
    // object of that name and not itself.
    LootTables.TryAdd(table->m_name, table);
}

Shared<LootTable> LootTable::GetLoot_CreateIfNecessary(const std::string& lootOrPrefabName) {
    if (const Shared<LootTable> known = LootTables[lootOrPrefabName])
        return known;

    const auto table = MakeShared<LootTable>();
    table->m_name = lootOrPrefabName;
    table->m_isLevelLoot = lootOrPrefabName.starts_with(k_LEVEL_LOOT_PREFIX);
    // The table stays empty until a level is known. "#LevelLoot_Rock", say, leaves the suffix
    // "Rock", which is later joined to the level's own prefix.
    if (table->m_isLevelLoot)
        table->m_levelLootSuffix = lootOrPrefabName.substr(k_LEVEL_LOOT_PREFIX.size());
    else
        table->m_defaultDrop = LootItemChancePair::CreateGuaranteedDrop(lootOrPrefabName);
    // This must come after the default is made. Were the name registered first, the default would
    // be taken for a reference to this same table, and a roll would never end.
    LootTables.Set(lootOrPrefabName, table);
    return table;
}

// In a level that has no such table, this one gives nothing.
void LootTable::TryCacheLevelLoot() {
    // Does nothing for an ordinary table, or when the values are already those of the current
    // level, so it is cheap to call before each roll.
    if (!m_isLevelLoot || !Game::Instance() || Game::CurrentLevelID() == m_valuesCachedForLevelID)
        return;
    // Noted before the lookup, so that a level without such a table is not searched again at each
    // roll.
    m_valuesCachedForLevelID = Game::CurrentLevelID();
    m_defaultDrop.reset();
    m_lootTable.clear();
    if (const Shared<LootTable> source = LookUpCurrentLevelLootTable()) {
        // The name now differs from the key in the registry. The next level's lookup does not
        // suffer, since it uses the stored suffix and not the name.
        m_name = source->m_name;
        m_defaultDrop = source->m_defaultDrop;
        m_lootTable = source->m_lootTable;
    }
}

Shared<LootTable> LootTable::LookUpCurrentLevelLootTable() const {
    // With a level prefix of "Beach_" and a suffix of "Rock", this looks for "Beach_Rock". Null
    // when there is no level.
    const Shared<LevelData> level = Game::CurrentLevelData();
    return level ? LootTables[level->LevelLootPrefix + m_levelLootSuffix] : nullptr;
}

// ---- Rolling names

const LootItemChancePair* LootTable::FirstHit() const {
    // The search stops at the first success, so an entry's real chance depends on those before it.
    // Two entries of 0.5 come out in 50% and 25% of rolls, which leaves 25% for the default. The
    // pointer is into the entry list and is good only until that list changes.
    const auto hit = std::ranges::find_if(m_lootTable, &LootItemChancePair::TryDrop);
    return hit == m_lootTable.end() ? nullptr : &*hit;
}

std::string LootTable::DropPrefab() {
    // Must come before the roll, which would otherwise use the entries of the level before.
    TryCacheLevelLoot();
    if (const LootItemChancePair* hit = IsVaultTag() ? nullptr : FirstHit())
        return hit->GetPrefabName();
    return m_defaultDrop ? m_defaultDrop->GetPrefabName() : std::string();
}

std::string LootTable::DropVaultPrefab() const {
    // An ordinary table gives an empty name here without rolling, so callers need not check the
    // tag first.
    const LootItemChancePair* hit = IsVaultTag() ? FirstHit() : nullptr;
    return hit ? hit->GetPrefabName() : std::string();
}

std::string LootTable::DropEventPlusPrefab() {
    return m_lootPLus ? m_lootPLusTable.GetRandomElementWeighted() : std::string();
}

// Being const, this cannot refresh a level's table. It answers from the values cached last, and is
// empty before the first caching.
std::string LootTable::GetDefaultLootPrefab() const {
    return m_defaultDrop ? m_defaultDrop->GetDefaultPrefab() : std::string();
}

std::vector<LootItemChancePair> LootTable::GetAllLootPairs() const {
    std::vector<LootItemChancePair> pairs = m_lootTable;
    if (m_defaultDrop)
        pairs.push_back(*m_defaultDrop);
    return pairs;
}

std::vector<std::string> LootTable::GetAllLoots() const {
    std::vector<std::string> names;
    if (std::string name = GetDefaultLootPrefab(); !name.empty())
        names.push_back(std::move(name));
    // Entries that name a table are rolled here, so their part of the list can change from call to
    // call, while the default is followed without a roll.
    for (const LootItemChancePair& entry : m_lootTable)
        names.push_back(entry.GetPrefabName());
    return names;
}

namespace {

// The kinds that `table` may give, those of the tables that it names among them; false once they are more than `most`.
bool AddPossibleDrops(LootTable& table, size_t most, std::set<std::string>& kinds, int depth = 0) {
    // Stops tables that name one another from recursing without end. The first table is at depth
    // 0, and a table named by one at depth 4 makes the whole count fail.
    constexpr int kDeepest = 4;
    table.TryCacheLevelLoot();
    const auto add = [&](const LootItemChancePair& entry) {
        if (const Shared<LootTable> sub = entry.m_subLootTable())
            return depth < kDeepest && AddPossibleDrops(*sub, most, kinds, depth + 1);
        // The set counts a kind once, however many entries or tables give it.
        if (!entry.LootItemPrefabName().empty())
            kinds.insert(entry.LootItemPrefabName());
        return kinds.size() <= most;
    };
    for (const LootItemChancePair& entry : table.GetAllLootPairs()) {
        if (!add(entry))
            return false;
    }
    return true;
}

} // namespace

void LootTable::ReadAheadWhatItMayDrop(size_t most) {
    std::set<std::string> kinds;
    // A failed count can leave some kinds in the set. Returning here keeps a part of a long list
    // from being read.
    if (!AddPossibleDrops(*this, most, kinds))
        return;
    for (const std::string& kind : kinds) {
        if (const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(kind))
            pictures_ahead::ReadNamedBy(definition->PrefabName);
    }
}

std::string LootTable::ToString() {
    TryCacheLevelLoot();
    std::string text = fmt::format("[{}Loot: {}] Default: {}", m_isLevelLoot ? "LEVEL " : "", m_name,
                                   m_defaultDrop ? m_defaultDrop->ToString() : "");
    for (const LootItemChancePair& entry : m_lootTable)
        text += " " + entry.ToString();
    return text;
}

// ---- Rolling objects

Task<Ref<DrawnObject>> LootTable::Drop() {
    return DrawnObject::CreateAsync(DropPrefab());
}

Task<Ref<DrawnObject>> LootTable::TryDrop_CheckFreeCells(Ref<DrawnObject> /*droppedFrom*/) {
    // The roll comes before the check for room, because the room needed depends on what was
    // rolled. When the board is too full, that roll is spent.
    const std::string name = DropPrefab();
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name);
    if (Board::Instance()->BoardTooFullFor(definition))
        co_return nullptr;
    // What a lottery gives is known only now: its pictures are read before it is made, for a frame or a few, so that
    // the frame that shows it need not read them itself.
    if (definition) {
        pictures_ahead::ReadNamedBy(definition->PrefabName);
        co_await pictures_ahead::WaitUntilReadNamedBy(definition->PrefabName);
    }
    co_return co_await DrawnObject::CreateAsync(name);
}

Ref<DrawnObject> LootTable::TryDropWithinRadius(const Ref<DrawnObject>& originator, int cellRadius, bool useSwoop) {
    const auto definition = MatchObjectDefinition::GetDefinition(DropPrefab());
    // Covers both a roll that gave nothing and a name that has no definition.
    if (!definition)
        return nullptr;
    const Vector2 origin = originator->Position2D();
    // Handled before the check for a full board, since an object that takes no cell can appear on
    // a full one.
    if (!definition->RequiresCellPlacement)
        return DropOffGrid(definition->PrefabName, origin, useSwoop);
    if (Board::Instance()->BoardTooFullFor(definition))
        return nullptr;

    // The search takes two footprints, that of the originator and that of the new object. A radius
    // below 1 also allows a place that overlaps the centre.
    const Shared<MetaCell> place = Board::Instance()->GetEmptyMetaCellNear(
        origin, originator->Definition->WidthInTiles, originator->Definition->HeightInTiles,
        /*allowOverlapOfCenter=*/cellRadius < 1, cellRadius, definition->WidthInTiles, definition->HeightInTiles,
        CellProximitySearchTypeID::PreferCloser, CellAdjacencySearchTypeID::AllowAll, /*allowDeadCells=*/false,
        /*allowStickyCells=*/true);
    return useSwoop ? definition->CreateInMetaCell_SwoopFrom(place, origin) : definition->CreateInMetaCell(place);
}
