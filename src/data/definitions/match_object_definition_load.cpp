// Reading the object tables. A column that is only read when it is present, or when it has a value, otherwise leaves
// its field at the default.

#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/match_recipe.h"
#include "data/definitions/projectile_definition.h"
#include "data/definitions/rarity.h"
#include "data/definitions/spawn_behavior_definition.h"
#include "data/definitions/table_row.h"
#include "data/taps/custom_calls.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "game/load_script.h"
#include "garden/extras/save_load.h"
#include "services/config/app_config.h"

namespace {

// Float, so that a part of an hour survives the product in ReadTaps: 1.5 in "Unlock Hours" becomes
// 5400 seconds.
constexpr float kSecondsPerHour = 60 * 60;

// Keeps the default that the field already holds when the cell is empty. A plain Int32 read would
// overwrite it, so this is for fields whose default matters, such as the size in tiles or the
// starting HP.
void ReadIfFilled(const ExcelCell& cell, int& field) {
    if (cell.HasValue())
        field = cell.Int32();
}

// A name that leads nowhere does not stop the load, but whoever wrote the row should hear of it.
void ReportUnboundNames(const TableRow& row, const MatchObjectDefinition& definition) {
    const auto& tap = definition.TapBehavior;
    // Each header is paired with whether its name was resolved. The tap behavior can be null, so
    // both tap entries test it first. ParseCategories drops the names it does not know, so a
    // shorter list gives them away: three names in the cell and two categories on the definition
    // mean that one was not found.
    const std::pair<const char*, bool> columns[] = {
        {"On Created: Custom Function", definition.Event_CreatedFunction != nullptr},
        {"On Destroyed: Custom Function", definition.Event_DestroyedFunction != nullptr},
        {"Adjacent Tile Restored Callback", definition.Event_AdjacentTileRestored != nullptr},
        {"On Tap: Custom Script", tap && tap->Event_CustomTapFunction},
        {"OT: Bonus List", tap && tap->BonusLootList},
        {"Categories", definition.Categories.size() == row["Categories"].StringArray().size()},
    };
    for (const auto& [header, isBound] : columns) {
        // An empty cell is no mistake. Only a cell that names something and still led to nothing
        // is reported.
        if (row[header].HasValue() && !isBound)
            row.Report(fmt::format("unknown name in \"{}\": {}", header, row[header].String()));
    }
}

} // namespace

// Holds the tables while a load is under way. Being empty is also the signal for
// LoadMatchObjectDefs to open them and start from the first row.
std::optional<TableRows> MatchObjectDefinition::matchDataDB;

// Loads one slice per call, at most k_rowsToLoadPerFrame rows, and is meant to be called until
// state is no longer MoreDataToLoad. The position is kept in the static currentLoadRow between
// calls.
void MatchObjectDefinition::LoadMatchObjectDefs(DataLoadStateID& state, float& progress) {
    if (!matchDataDB) {
        matchDataDB.emplace(k_DataResourceFileNames);
        currentLoadRow = 0;
    }

    // Set here whatever the caller passed in, so the loop gets at least one try. The last row
    // still answers MoreDataToLoad and only the try after it answers AllDataLoaded, so progress
    // can reach 1 one call before the state changes.
    state = DataLoadStateID::MoreDataToLoad;
    for (int calls = 0; calls < k_rowsToLoadPerFrame && state == DataLoadStateID::MoreDataToLoad; ++calls)
        state = LoadRowBaseData(currentLoadRow);
    // Rows passed over total rows: 50 of 200 gives 0.25. An empty set of tables counts as done,
    // which also avoids dividing zero by zero.
    progress =
        matchDataDB->IsEmpty() ? 1 : static_cast<float>(currentLoadRow) / static_cast<float>(matchDataDB->Count());
}

// Handles the row at index but advances currentLoadRow, not index, so the two agree only when the
// caller passes currentLoadRow, as LoadMatchObjectDefs does.
DataLoadStateID MatchObjectDefinition::LoadRowBaseData(int index) {
    if (!matchDataDB || index >= matchDataDB->Count())
        return DataLoadStateID::AllDataLoaded;

    // Counted before the row is looked at, so a row that is skipped below is passed as well and
    // the load cannot stay on it.
    ++currentLoadRow;
    matchDataDB->Row(index).Read([](const TableRow& row) {
        // A row without a prefab name makes no definition, since that name is the key it would be
        // stored under.
        if (!row["Prefab"].HasValue())
            return;
        // Made as a shared object before reading, because ParseCategories and ReadChain hand out
        // Share(this) while the row is still being read.
        const auto definition = MakeShared<MatchObjectDefinition>();
        definition->LoadRowBaseData(row, false);
        // Has to follow the read, as it compares the cells with what the definition now holds.
        ReportUnboundNames(row, *definition);
        AddDefinitionToDictionary(definition);
    });
    return DataLoadStateID::MoreDataToLoad;
}

// Runs after the row was read, so the definition is by then already listed under its categories
// and its chain. The change counter goes up whether or not the definition is accepted.
void MatchObjectDefinition::AddDefinitionToDictionary(const Shared<MatchObjectDefinition>& definition) {
    ++s_discoveryChanges;
    // The code is entered only for a definition that was accepted under its name; one that is
    // turned away leaves no code behind.
    if (Definitions.TryAdd(definition->PrefabName, definition))
        ObjCodeDict.TryAdd(definition->Code, definition->PrefabName);
}

// Lets go of the tables. The next LoadMatchObjectDefs then opens them again and restarts at row 0.
void MatchObjectDefinition::CleanUpAfterLoad() {
    matchDataDB.reset();
}

// Empties every registry that reading a row fills, then runs the whole load in one go instead of a
// slice per frame. A registry left out here would keep the old definitions next to the new ones.
void MatchObjectDefinition::ReloadGameData() {
    ++s_discoveryChanges;
    Definitions.Clear();
    ObjCodeDict.Clear();
    CategoryObjects.Clear();
    // A chain keeps the first of each place, so the chains are made again with the definitions that take them now.
    DiscoveryChain::DiscoveryChains.Clear();
    // Without this, LoadMatchObjectDefs would find the old tables still open, with currentLoadRow
    // at their end, and load nothing.
    CleanUpAfterLoad();

    DataLoadStateID state = DataLoadStateID::MoreDataToLoad;
    float progress = 0;
    while (state == DataLoadStateID::MoreDataToLoad)
        LoadMatchObjectDefs(state, progress);
}

// Fills Categories and also lists this definition in the shared CategoryObjects. That list is only
// ever appended to here, so parsing the same definition twice would enter it twice.
void MatchObjectDefinition::ParseCategories(const std::vector<std::string>& names) {
    // No names means no change: categories set earlier stay. Otherwise the new list replaces them.
    if (names.empty())
        return;
    Categories.clear();
    for (const std::string& name : names) {
        // An unknown name and the name of NONE itself end up the same and are both skipped.
        const CategoryID category = ParseEnum<CategoryID>(name).value_or(CategoryID::NONE);
        if (category == CategoryID::NONE)
            continue;
        Categories.push_back(category);
        // Keyed by the name as written in the table, not by the enum value.
        CategoryObjects.GetOrAdd(name).push_back(Share(this));
    }
}

// Reads one row in groups. ReadIdentity comes first because ReadChain looks up the recipe by
// PrefabName, and the loot step comes last because it works on the TapBehavior that ReadTaps
// creates.
void MatchObjectDefinition::LoadRowBaseData(const ExcelRow& row, bool addressable) {
    ReadIdentity(row);
    ReadChain(row);
    ReadPlacement(row);
    ReadTaps(row, addressable);
    ReadHooks(row);
    ReadHarvest(row);
    ReadCombat(row);
    ReadDeath(row);
    ReadTakeHome(row);
    ReadPrices(row);
    EnhancedChestValueAB::TryToEnhanceLootFor(*this, TapBehavior);
}

void MatchObjectDefinition::ReadIdentity(const ExcelRow& row) {
    Code = row["Code"].Int32();
    PrefabName = row["Prefab"].String();
    ItemLevel = row["iLvl"].Int32();
    VisibleLevel = row["Visible Level"].Int32();
    CollectionBookSortOrder = row["Sort Order"].Int32();
    IsEgg = row["Is Egg"].Bool();
    IsDeadThing = row["Is Dead"].Bool();
    IsUIKindOfObject = row["UI?"].Bool();
    ParseCategories(row["Categories"].StringArray());
    // An empty rarity cell counts as Common.
    Rarity_ = Rarity::Rarities[row["Rarity"].HasValue() ? row["Rarity"].Enum<RarityID>() : RarityID::Common];

    m_locKey_Name = row["Key - Name"].String();
    m_locKey_NamePlural = row["Key - Name - Plural"].String();
    m_locKey_Description = row["Key - Desc"].String();
    m_locKey_Action = row["Key - Action"].String();
    m_locKey_Text2 = row["Key - Text2"].String();

    Strength = row["Strength"].Float();
    UsesDynamicStrength = row["Uses Dynamic Strength"].Bool();
    FloatRegister2 = row["Float Register 2"].Float();
    FloatRegister3 = row["Float Register 3"].Float();
    DragonPower = row["Dragon Power"].Int32();
    CreationScore = row["Creation Score"].Int32();
    CurrencyTypeStored = row["Stores Currency Enum"].Enum<CurrencyID>();
}

void MatchObjectDefinition::ReadChain(const ExcelRow& row) {
    // The recipe is fetched once and kept here, so MatchRecipe::LoadRecipes has to run before the
    // definitions are read.
    MatchRecipe_ = MatchRecipe::MatchRecipes[PrefabName];
    DiscoveryRewardLevel = row["Disc Reward Level"].Int32();
    _chainBonusLootTableRef = LootTableRef(row["Chain Bonus Loot Drop"].String());
    if (const ExcelCell& sound = row["SFX Unique Appear"]; sound.HasValue())
        _sfxUniqueAppearByMatchingRef = MakeShared<AudioClipRef>(sound.String(), false);

    m_locKey_Chain = row["Key - Chain"].String();
    // The chain name decides whether there is a chain at all. Without it the order and
    // "Prediscovered?" are ignored, so only an object in a chain can start out discovered.
    HasChain = !m_locKey_Chain.empty();
    if (!HasChain)
        return;
    // Set before AddToChain, which receives the definition itself and so can see its position.
    ChainPosition = row["Chain Order"].Int32();
    ChainObj = DiscoveryChain::AddToChain(Share(this));
    if (row["Prediscovered?"].Bool())
        SetDiscoveryState(DiscoveryItemStateID::Discovered);
}

void MatchObjectDefinition::ReadPlacement(const ExcelRow& row) {
    ReadIfFilled(row["W"], WidthInTiles);
    ReadIfFilled(row["H"], HeightInTiles);
    ZPush = row["ZPush"].Float();
    Draggable = row["Can Drag"].Bool();
    // Whatever can be dragged can be selected, even when "Can Select" says no.
    Selectable = Draggable || row["Can Select"].Bool();
    HideInfoAndHighlight = row["Hide Selection Info and Highlight"].Bool();
    Selected_GameTip = row["On Selected: Game Tip"].String();
    // The column states the opposite of the field: off-grid objects need no cell.
    RequiresCellPlacement = !row["Off-Grid"].Bool();
    CanDropFarOutOfBounds = row["Allow Drop Far Out Of Bounds"].Bool();
    ImmuneToDeathComponent = row["Immune to Death Component"].Bool();
    Saves = row["Saves"].Bool();
    DisallowAsPrefabLoot = row["DAPL"].Bool();

    KeepAtBirthPoint = row["On Creation: Keep At Birth Point"].Bool();
    SpawnAtSpawnersRoot = row["On Created by Other Object: Spawn at Root"].Bool();
    TrackCreationInHomeLevels = row["Track Creation in Home Levels"].Bool();
    OnCreatedDialogID = row["On Created: Dialog ID"].String();
    if (row.HasColumn("Can Spawn Directly"))
        CanSpawnDirectly = row["Can Spawn Directly"].Bool();
    if (row.HasColumn("Build Seconds"))
        BuildTime_NonCatalog = row["Non Catalog Build Seconds"].Float();
    // SpawnDefinition is made only for rows that fill this cell; for the others it keeps its
    // default.
    if (row["Loot Spawn Nearby"].HasValue())
        SpawnDefinition = MakeShared<SpawnBehaviorDefinition>(row);
}

void MatchObjectDefinition::ReadTaps(const ExcelRow& row, bool addressable) {
    TapBehavior = OnTapBehaviorDefinition::CreateIfHasBehaviors(row, addressable);
    NumTaps = row["On Tap: Num Taps"].RangeI();
    // An upper end below 1 means no limit: a maximum of 0 is endless, while 1 allows a single tap.
    InfiniteTaps = NumTaps.Max < 1;
    ConfirmOnTap = row["Tap Confirm?"].Bool();
    ShowTapArrowBeforeFirstTap = row["Tap Arrow?"].Bool();
    OnTapGemCost = row["On Tap: Gem Cost"].Int32();
    if (const ExcelCell& hours = row["Unlock Hours"]; hours.HasValue())
        TimedUnlockSeconds = hours.Float() * kSecondsPerHour;
}

void MatchObjectDefinition::ReadHooks(const ExcelRow& row) {
    // An unresolved name leaves a null hook here, which is what ReportUnboundNames looks for.
    Event_CreatedFunction = CustomCalls::FindHook(row["On Created: Custom Function"].String());
    Event_DestroyedFunction = CustomCalls::FindDestroyedHook(row["On Destroyed: Custom Function"].String());
    Event_AdjacentTileRestored = CustomCalls::FindHook(row["Adjacent Tile Restored Callback"].String());
}

void MatchObjectDefinition::ReadHarvest(const ExcelRow& row) {
    // Read ahead of the loot check, so the limit applies even to rows without harvest loot.
    if (row.HasColumn("Max Concurrent Harvesters"))
        MaxConcurrentHarvesters = row["Max Concurrent Harvesters"].Int32();
    _harvestLootRef = LootTableRef(row["Harvest Loot"].String());
    // The remaining columns describe a harvest, so without a loot table their fields keep the
    // defaults.
    if (!_harvestLootRef)
        return;
    HarvestSeconds = row["Harvest Seconds"].Float();
    HarvestCharges = row["Harvest Charges"].Int32();
    HarvestTimeoutSeconds = row["Harvest Timeout Seconds"].Float();
    HarvestRequiresDeadLand = row["Harvest Requires Dead Land"].Bool();
    PreventHomeAutonomyHarvest = row["Stop Home Harvest?"].Bool();
    ShrinkWithHarvest = row["On Harvest: Shrink"].Bool();
}

void MatchObjectDefinition::ReadCombat(const ExcelRow& row) {
    ReadIfFilled(row["HP"], StartingHP);
    Stealable = row["Can Steal"].Bool();
    ProjectileDef_BasicAttack = ProjectileDefinition::TryGetDef(row["Projectile ID: Basic Attack"].String());
    AttackInitiationRange = row["Attack Initiation Range"].Float();
    if (row.HasColumn("Attack Distance Range"))
        AttackDistanceRange = row["Attack Distance Range"].RangeF();

    _onDefeated_Loot1Ref = LootTableRef(row["Defeated: Loot 1"].String());
    _onDefeated_Loot2Ref = LootTableRef(row["Defeated: Loot 2"].String());
    if (_onDefeated_Loot2Ref)
        OnDefeated_Loot2CountRange = row["Defeated: Loot 2 Drop Count Range"].RangeI();

    _breaksIntoRef = LootTableRef(row["Break: Breaks Into"].String());
    // Only breakable objects read on from here. A column that concerns all objects has to be read
    // above this line.
    if (!_breaksIntoRef)
        return;
    EnemyBreakable = row["Enemy Breakable"].Bool();
    DragonBreakable = row["Dragon Breakable"].Bool();
    const ExcelCell& count = row["Break: Count Range"];
    // With no count given, an object breaks into exactly two pieces.
    BreakIntoCountRange = count.HasValue() ? count.RangeI() : RangeI(2, 2);
}

void MatchObjectDefinition::ReadDeath(const ExcelRow& row) {
    if (row.HasColumn("Lifetime Range"))
        LifetimeRange = row["Lifetime Range"].RangeF();
    InstaDeathOnDie = row["Insta-Death on Die"].Bool();
    DieVFXPrefabName = row["Destroyed VFX"].String();
    _sfxDestroyedRef = AudioClipBundleRef(row["Destroyed SFX"].String());
    _deathLootTableRef = LootTableRef(row["Lifetime / Tap / Harvest: On Die"].String());
    _transformOnLevelWinLootTableRef = LootTableRef(row["Level End Loot Swap"].String());
    _winProxyPrefabRef = PrefabRef(row["Win Proxy"].String());
}

void MatchObjectDefinition::ReadTakeHome(const ExcelRow& row) {
    // A filled cost decides whether the object can go home: 0 is free and allowed, -1 forbids it.
    // With an empty cell "Force Home?" is not looked at either.
    if (const ExcelCell& cost = row["Bring Home Cost"]; cost.HasValue()) {
        TakeHomeCost = cost.Int32();
        CanTakeHome = TakeHomeCost >= 0;
        ForceIntoTakeHomeList = row["Force Home?"].Bool();
    }
    if (row.HasColumn("Level Egg Home Proxy")) {
        LEVEL_EGG_HomeProxy = row["Level Egg Home Proxy"].String();
        LEVEL_EGG_HomeProxy_Tier2 = row["LEHP_T2"].String();
        const float multiplier = MergeGameAppConfig::LOCKED_CHEST_APPEARANCE_MULTIPLIER();
        // The multiplier is applied once, while loading, so a later change of it reaches this
        // value only through a reload. With 1.5, a minimum of 150 becomes 225.
        LEVEL_EGG_Proxy_MinDragonPower = engine::RoundToInt(row["Egg Proxy - Min DP"].Float() * multiplier);
    }
}

void MatchObjectDefinition::ReadPrices(const ExcelRow& row) {
    m_marketPrice = row["MarketPrice"].Float();
    // A value of 0 is still a filled cell. The other sale columns count only together with it.
    if (const ExcelCell& value = row["Sell Value"]; value.HasValue()) {
        m_baseSellValue = value.Int32();
        ReadIfFilled(row["Event Sell Value"], m_eventBaseSellValue);
        ConfirmSell = row["Confirm Sell?"].Bool();
        PreventSellIfLastInThisCategory = row["Stop Sell if Last of Category"].Enum<CategoryID>();
    }
    if (const ExcelCell& chance = row["Dupe Chance"]; chance.HasValue()) {
        m_dupeChance = chance.Float();
        m_dupeCostGems = row["Dupe Cost"].Int32();
        ReadIfFilled(row["Key - Class"], dupeADNumber);
    }
    if (const ExcelCell& chance = row["Event Dupe Chance"]; chance.HasValue()) {
        m_eventDupeChance = chance.Float();
        m_eventDupeCostGems = row["Event Dupe Cost"].Int32();
        ReadIfFilled(row["Key - Class"], dupeADNumber);
    }
}
