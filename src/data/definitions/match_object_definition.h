#pragma once

#include "core/containers/range.h"
#include "core/containers/uber_dictionary.h"
#include "core/formats/excel_cell.h"
#include "data/definitions/category_id.h"
#include "data/definitions/monster_type_id.h"
#include "data/definitions/prefab_db.h"
#include "data/loot/loot_table_ref.h"
#include "economy/currency_id.h"
#include "engine/prelude.h"
#include "settings/audio/audio_clip_ref.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DiscoveryChain;
class DrawnObject;
class MatchRecipe;
class MetaCell;
class MonsterDefinition;
class OnTapBehaviorDefinition;
class ProjectileDefinition;
class Rarity;
class SpawnBehaviorDefinition;
enum class DataLoadStateID;
enum class DeathReasonID;
struct TableRow;
class TableRows;
class Wording;

enum class MatchObjectDefinitionTypeID { Base, Monster, Enemy };
enum class DiscoveryItemStateID { NONE, Undiscovered, JustDiscoveredAndUnlockable, Discovered };

// One kind of board object, as its table row defines it. Creatures and enemies derive from it and share its registry.
// Always made with `MakeShared`.
class MatchObjectDefinition : public engine::SharedObject {
public:
    using List = std::vector<Shared<MatchObjectDefinition>>;
    using Hook = void (*)(const Ref<DrawnObject>&);
    using DestroyedHook = void (*)(const Ref<DrawnObject>&, DeathReasonID);

    static constexpr std::array k_DataResourceFileNames{"Object_Definitions", "Sidejob_Definitions"};
    // Some 2.6 million instructions a frame.
    static constexpr int k_rowsToLoadPerFrame = 40;
    static constexpr float k_firstTimeDupeChanceBonus = 0.1f;

    // ---- Loading. The loot lists and the recipes must be loaded first.
    // Reads the next slice of the tables; `progress` is the fraction of their rows that has been read.
    static void LoadMatchObjectDefs(DataLoadStateID& state, float& progress);
    static DataLoadStateID LoadRowBaseData(int index);
    // Fills this definition from a row. `addressable` says whether its tap sound is an asset or a sound slot.
    void LoadRowBaseData(const ExcelRow& row, bool addressable);
    void ParseCategories(const std::vector<std::string>& names);
    // The first definition of a name, and of a code, is the one that stays.
    static void AddDefinitionToDictionary(const Shared<MatchObjectDefinition>& definition);
    static void CleanUpAfterLoad();
    static void ReloadGameData();

    // ---- The registry
    static inline UberDictionary<std::string, Shared<MatchObjectDefinition>> Definitions{"Definitions"};
    // From `Code` to `PrefabName`.
    static inline engine::OrderedMap<int, std::string> ObjCodeDict;
    // By the category's name.
    static inline UberDictionary<std::string, List> CategoryObjects{"CategoryObjects"};
    // The kinds whose tap arrow has been dismissed.
    static inline std::vector<std::string> TapArrow_EverTappedList;

    // Null for an unknown name.
    static Shared<MatchObjectDefinition> GetDefinition(std::string_view name) { return Definitions[name]; }
    static bool TryGetValue(std::string_view name, Shared<MatchObjectDefinition>& definition) {
        return Definitions.TryGetValue(name, definition);
    }
    static bool ContainsKey(std::string_view name) { return Definitions.ContainsKey(name); }
    static const auto& GetMap() { return Definitions; }
    // A definition that is in two of the categories is listed twice.
    static List GetDefinitionsForCategories(const std::vector<std::string>& names);

    // ---- Traits
    bool HasCategory(CategoryID category) const { return engine::Contains(Categories, category); }
    bool IsSameSize(const Shared<MatchObjectDefinition>& other) const;
    int AreaInTiles() const { return WidthInTiles * HeightInTiles; }
    float GetStrength() const { return Strength; }
    float MarketPrice() const { return m_marketPrice; }
    Shared<MonsterDefinition> AsMonsterDef();
    bool IsAMonsterDef() const;
    bool HasDragonPower() const { return DragonPower > 0; }
    bool HasVisibleLevel() const { return VisibleLevel > 0; }
    bool HasDiscoveryBonus() const { return DiscoveryRewardLevel > 0; }
    bool HasBeenDiscovered() const { return m_discoveryState >= DiscoveryItemStateID::JustDiscoveredAndUnlockable; }
    bool HasHP() const { return StartingHP > 0; }
    bool HarvestIsExhaustible() const { return HarvestCharges > 0; }
    bool Matchable() const { return static_cast<bool>(MatchRecipe_); }
    bool SpawnsObjects() const { return static_cast<bool>(SpawnDefinition); }
    bool DiesAfterTimeout() const { return LifetimeRange.has_value(); }
    bool Shoots() const { return static_cast<bool>(ProjectileDef_BasicAttack); }
    bool IsWonder() const { return VisibleLevel < 1 && ChainPosition > 4; }
    bool IsDecayObject() const { return static_cast<bool>(TransformOnLevelWinLootTable()); }

    // ---- Loot, sounds and templates: each is empty when the row names none.
    Shared<LootTable> BreaksInto() const { return _breaksIntoRef.LootTable(); }
    Shared<LootTable> HarvestLoot() const { return _harvestLootRef.LootTable(); }
    Shared<LootTable> DeathLootTable() const { return _deathLootTableRef.LootTable(); }
    Shared<LootTable> TransformOnLevelWinLootTable() const { return _transformOnLevelWinLootTableRef.LootTable(); }
    Shared<LootTable> ChainBonusLootTable() const { return _chainBonusLootTableRef.LootTable(); }
    Shared<LootTable> OnDefeated_Loot1() const { return _onDefeated_Loot1Ref.LootTable(); }
    Shared<LootTable> OnDefeated_Loot2() const { return _onDefeated_Loot2Ref.LootTable(); }
    // What one merge of this kind makes, rolled afresh.
    std::vector<std::string> GetMatchOutputList() const;

    Shared<engine::AudioClip> SFX_UniqueAppearByMatchingSound() const;
    Shared<engine::AudioClip> SFX_Destroyed() const { return _sfxDestroyedRef.AudioClip(); }
    const AudioClips& SFX_Bundle_Destroyed() const { return _sfxDestroyedRef.AudioBundleClip(); }
    Ref<SceneObject> WinProxyPrefab() const { return _winProxyPrefabRef.Prefab(); }

    // ---- Texts, in the player's language
    std::string Name() const;
    // The same, as its term where the name takes no other kind's in, so that a label of it follows the language.
    Wording NameWords() const;
    std::string NamePlural() const;
    virtual std::string InfoPanelHeadlineText() const;
    std::string DescriptionShort_Base() const;
    std::string Text2() const;
    std::string ActionText() const;
    const std::string& ChainLocID() const { return m_locKey_Chain; }
    std::string ChainName() const;
    std::string GetVisibleLevelText() const;
    std::string GetVisibleLevelTextShortParenthetical() const;

    // ---- Selling and duplicates
    bool GetIsSellable(bool isEvent) const;
    int GetSellValue(bool isEvent) const;
    float GetDupeChance(bool isEvent) const;
    bool HasDupeChance(bool isEvent) const { return GetDupeChance(isEvent) > 0; }
    int GetDupeCostGems(bool inEvent) const { return inEvent ? m_eventDupeCostGems : m_dupeCostGems; }
    // No duplicate is given for watching adverts, whatever the row says.
    int GetDupeADNumber() const { return 0; }

    // ---- Making objects. A footprint that is occupied, or has no cells, gives nothing.
    Task<Ref<SceneObject>> GetPrefabAsync();
    Task<Ref<DrawnObject>> CreateInstance();
    Ref<DrawnObject> CreateInMetaCell(const Shared<MetaCell>& target, bool isLevelLoad = false,
                                      bool isFromFreshMapData = false) const;
    Ref<DrawnObject> CreateInMetaCell_SwoopFrom(const Shared<MetaCell>& target, Vector2 originatorPosition) const;
    Ref<DrawnObject> CreateInMetaCell_SwoopFrom(const Shared<MetaCell>& target, bool isLevelLoad,
                                                Vector2 originatorPosition) const;

    // ---- Identity
    std::string PrefabName; // its key, and its template's address
    int Code = 0;           // what saves and maps call it
    MatchObjectDefinitionTypeID Type = MatchObjectDefinitionTypeID::Base;
    std::vector<CategoryID> Categories;
    const Rarity* Rarity_ = nullptr;
    int ItemLevel = 1;
    int VisibleLevel = -1;
    int CollectionBookSortOrder = 0;
    bool IsEgg = false;
    bool IsFog = false;
    bool IsDeadThing = false;
    bool IsUIKindOfObject = false;
    std::string m_locKey_Name;
    std::string m_locKey_NamePlural;
    std::string m_locKey_Description;
    std::string m_locKey_Chain;
    std::string m_locKey_Action;
    std::string m_locKey_Text2;

    // ---- Its worth
    float Strength = 0;
    float FloatRegister2 = 0;
    float FloatRegister3 = 0;
    bool UsesDynamicStrength = false;
    int DragonPower = 0;
    int CreationScore = 0;
    CurrencyID CurrencyTypeStored = CurrencyID::NONE;

    // ---- Merging and discovery
    Shared<MatchRecipe> MatchRecipe_;
    bool HasChain = false;
    int ChainPosition = -1; // from 1
    Ref<DiscoveryChain> ChainObj;
    DiscoveryItemStateID DiscoveryState() const { return m_discoveryState; }
    void SetDiscoveryState(DiscoveryItemStateID state);
    // Counts the changes of any kind's discovery, and of the registry, so that a save can tell that none has come
    // since the last.
    static unsigned DiscoveryChanges() { return s_discoveryChanges; }
    int DiscoveryRewardLevel = 0;

    // ---- On the board
    int WidthInTiles = 1;
    int HeightInTiles = 1;
    float ZPush = 0;
    bool Draggable = false;
    bool Selectable = false;
    bool HideInfoAndHighlight = false;
    bool RequiresCellPlacement = true;
    bool CanDropFarOutOfBounds = false;
    bool KeepAtBirthPoint = false;
    bool SpawnAtSpawnersRoot = false;
    bool CanSpawnDirectly = true;
    bool ImmuneToDeathComponent = false;
    bool DisallowAsPrefabLoot = false; // a loot bundle holds it as a saved object, not by name
    bool Saves = false;
    bool TrackCreationInHomeLevels = false;
    float BuildTime_NonCatalog = 0;
    std::string OnCreatedDialogID;
    std::string Selected_GameTip;
    Shared<SpawnBehaviorDefinition> SpawnDefinition;
    Hook Event_CreatedFunction = nullptr;
    DestroyedHook Event_DestroyedFunction = nullptr;
    Hook Event_AdjacentTileRestored = nullptr;

    // ---- Taps
    Shared<OnTapBehaviorDefinition> TapBehavior;
    RangeI NumTaps;
    bool InfiniteTaps = false;
    bool ConfirmOnTap = false;
    bool ShowTapArrowBeforeFirstTap = false;
    bool EverTapped = false;
    int OnTapGemCost = 0;
    float TimedUnlockSeconds = -1;

    // ---- Harvests
    int MaxConcurrentHarvesters = 1;
    float HarvestSeconds = 0;
    float HarvestTimeoutSeconds = 0;
    int HarvestCharges = 0;
    bool HarvestRequiresDeadLand = false;
    bool PreventHomeAutonomyHarvest = false;
    bool ShrinkWithHarvest = false;
    MonsterTypeID RequiredMonsterForAction = MonsterTypeID::NONE;

    // ---- Fighting, breaking and dying
    int StartingHP = -1;
    Shared<ProjectileDefinition> ProjectileDef_BasicAttack;
    float AttackInitiationRange = 0;
    std::optional<RangeF> AttackDistanceRange;
    bool Stealable = false;
    bool EnemyBreakable = false;
    bool DragonBreakable = false;
    std::optional<RangeI> BreakIntoCountRange;
    std::optional<RangeI> OnDefeated_Loot2CountRange;
    std::optional<RangeF> LifetimeRange;
    bool InstaDeathOnDie = false;
    std::string DieVFXPrefabName;

    // ---- Taking it home
    bool CanTakeHome = false;
    int TakeHomeCost = 0;
    bool ForceIntoTakeHomeList = false;
    std::string LEVEL_EGG_HomeProxy;
    std::string LEVEL_EGG_HomeProxy_Tier2;
    int LEVEL_EGG_Proxy_MinDragonPower = 0;

    // ---- Prices; what sells for less than 0 cannot be sold.
    int m_baseSellValue = -1;
    int m_eventBaseSellValue = -1;
    bool ConfirmSell = false;
    CategoryID PreventSellIfLastInThisCategory = CategoryID::NONE;
    float m_dupeChance = 0;
    float m_eventDupeChance = 0;
    int m_dupeCostGems = 0;
    int m_eventDupeCostGems = 0;
    int dupeADNumber = -1;
    float m_marketPrice = 0;

    // ---- What is looked up by name when it is first needed
    LootTableRef _breaksIntoRef;
    LootTableRef _harvestLootRef;
    LootTableRef _deathLootTableRef;
    LootTableRef _transformOnLevelWinLootTableRef;
    LootTableRef _chainBonusLootTableRef;
    LootTableRef _onDefeated_Loot1Ref;
    LootTableRef _onDefeated_Loot2Ref;
    Shared<AudioClipRef> _sfxUniqueAppearByMatchingRef;
    AudioClipBundleRef _sfxDestroyedRef;
    PrefabRef _winProxyPrefabRef;
    Ref<SceneObject> _prefab;

private:
    void ReadIdentity(const ExcelRow& row);
    void ReadChain(const ExcelRow& row);
    void ReadPlacement(const ExcelRow& row);
    void ReadTaps(const ExcelRow& row, bool addressable);
    void ReadHooks(const ExcelRow& row);
    void ReadHarvest(const ExcelRow& row);
    void ReadCombat(const ExcelRow& row);
    void ReadDeath(const ExcelRow& row);
    void ReadTakeHome(const ExcelRow& row);
    void ReadPrices(const ExcelRow& row);

    bool HoldsEggs() const;
    Shared<MatchObjectDefinition> DefaultTapCreation() const;
    std::string NameOfEggsInside() const;

    DiscoveryItemStateID m_discoveryState = DiscoveryItemStateID::Undiscovered;
    static inline unsigned s_discoveryChanges = 0;

    // The rows of both tables, while they are being read.
    static std::optional<TableRows> matchDataDB;
    static inline int currentLoadRow = 0;
};
