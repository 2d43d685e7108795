#include "garden/objects/drawn_object.h"

#include "core/globals/garden_utils.h"
#include "core/globals/globals.h"
#include "data/definitions/category_id.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/spawn_behavior_definition.h"
#include "data/loot/loot_bundle.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "engine/core/prefetch.h"
#include "engine/scene/game_time.h"
#include "fx/components/component_alarm_bonus.h"
#include "fx/components/component_constructible.h"
#include "fx/components/component_object_label.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/component_monster_home.h"
#include "garden/creatures/enemy_spawn_nexus.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/owned_monster_manager.h"
#include "garden/extras/save_load.h"
#include "garden/objects/object_names.h"
#include "services/save/drawn_object_record.h"
#include "services/save/object_part_records.h"
#include "services/save/value_records.h"
#include "settings/text/script_localization.h"

namespace {

constexpr const char* kLevelRewardLabel = "Tut/Header/Tome_Rewards_1";

std::string TimeText(engine::DateTimeOffset time) {
    return time == engine::DateTimeOffset() ? "" : time.ToString("o");
}

Shared<SaveData_Timer> RecordOf(const std::optional<Timer>& timer) {
    return timer ? timer->GetSaveDataObject() : nullptr;
}

bool RechargesTaps(const DrawnObject::DefinitionRef& definition) {
    return definition && definition->TapBehavior && definition->TapBehavior->RechargesTaps;
}

// How many objects apart the steps are in which the pass asks for an object's memory: far enough for each to arrive
// before the next step reads it.
constexpr std::size_t kObjectsAhead = 4;
// How far before a record made by MakeShared its two use counts lie, as the standard library makes it.
constexpr std::ptrdiff_t kCountsBeforeARecord = 2 * sizeof(int);

} // namespace

DrawnObject::SaveSurroundings DrawnObject::SaveSurroundings::Now() {
    const Board* const board = Board::Instance().Get();
    return {board, Game::InLevelOrHome() ? board : nullptr, Game::InAHomeArea()};
}

Shared<SaveData_DrawnObject> DrawnObject::GetSaveDataObject() {
    const auto record = MakeShared<SaveData_DrawnObject>();
    FillSaveData(*record, DrawForSave(SaveSurroundings::Now()));
    return record;
}

// A creature's record is filled into one that serves every creature, and only one that stores something new is made a
// record of its own. Most creatures walk between two saves, and the worker has let go of the last save's records by
// the next: one that nothing else holds then is filled again where it is, and none is made or freed.
const Shared<SaveData_DrawnObject>& DrawnObject::GetSaveDataObjectReusing(Shared<SaveData_DrawnObject>& kept,
                                                                          long holders) {
    static SaveData_DrawnObject made;
    const Vector3 position = DrawForSave(SaveSurroundings::Now());
    if (kept && kept.Pointer().use_count() == holders) {
        FillSaveData(*kept, position);
    } else {
        FillSaveData(made, position);
        if (!kept || !made.SavesTheSameCreatureAs(*kept))
            kept = MakeShared<SaveData_DrawnObject>(std::move(made));
    }
    CheckAgainstFreshRecord(*kept, position);
    return kept;
}

// Most of a crowded garden stands still between two saves, so most records are the last save's. An object that saves no
// part and no name but its kind's keeps the plain fields of its last record beside it, and only fills those afresh: the
// record, which lies elsewhere in memory, is not read unless they differ. Any other object is filled into one record
// that serves them all, and compared with its last; only one that saves something new is given a record of its own, so
// that no record is made and freed for an object that stood still, and the names are copied into room that is already
// there. A record with parts never saves the same, so the one that serves them all never keeps a part. Only the game's
// thread saves.
Shared<SaveData_DrawnObject> DrawnObject::GetLevelSaveDataObject(const SaveSurroundings& around) {
    static SaveData_DrawnObject made;
    // What is drawn at random is drawn once, for the record and its check alike: the check asks whether the record
    // serves this save, and a second draw, of a point for an object beyond the board's bounds, would differ by chance.
    const Vector3 position = DrawForSave(around);
    if (!m_levelSaveRecord || m_levelSaveRecord->HasParts()) {
        // A record of its own is sure to be made: for the object's first save, such as every object's in a garden
        // that was made and not loaded, and for one whose last record has parts. It is filled where it stays, not
        // moved there.
        auto record = MakeShared<SaveData_DrawnObject>();
        FillSaveData(*record, position);
        m_levelSaveDefinition = record->SavesOnlyFieldsAndDefinition() ? OriginalDefinition.Get() : nullptr;
        m_levelSaveFields = *record;
        m_levelSaveRecordWasRead = false;
        m_levelSaveRecord = std::move(record);
    } else if (!LevelSaveRecordStoresTheSame(position)) {
        FillSaveData(made, position);
        m_levelSaveDefinition = made.SavesOnlyFieldsAndDefinition() ? OriginalDefinition.Get() : nullptr;
        m_levelSaveFields = made;
        m_levelSaveRecordWasRead = false;
        if (!made.SavesTheSameAs(*m_levelSaveRecord))
            m_levelSaveRecord = MakeShared<SaveData_DrawnObject>(std::move(made));
    }
    CheckAgainstFreshRecord(*m_levelSaveRecord, position);
    return m_levelSaveRecord;
}

void DrawnObject::CheckAgainstFreshRecord(SaveData_DrawnObject& given, Vector3 position) const {
    if (CheckReusedSaveRecords && !StoresAsAFreshRecord(given, position))
        Log::Error("The save of {} ({}) gives a record that differs from a fresh one", GetPrefabName(), m_guid);
}

bool DrawnObject::StoresAsAFreshRecord(SaveData_DrawnObject& record, Vector3 position) const {
    SaveData_DrawnObject fresh;
    FillSaveData(fresh, position);
    return fresh.ExportText() == record.ExportText();
}

// A record with parts is never the last save's again, and so is not kept. One that the object no longer stores, since
// its load changed it, is found so by the save as any other and replaced. A record that was read holds nothing of what
// no form writes, such as the taps of an object that has none, so its fields are compared as written.
void DrawnObject::KeepLoadedRecordAsLastSaved(const Shared<SaveData_DrawnObject>& record) {
    if (!record || record->HasParts())
        return;
    const bool onlyFieldsAndDefinition =
        record->SavesOnlyFieldsAndDefinition() && record->Definition().Get() == OriginalDefinition.Get();
    m_levelSaveDefinition = onlyFieldsAndDefinition ? OriginalDefinition.Get() : nullptr;
    m_levelSaveFields = record->Written();
    m_levelSaveRecordWasRead = true;
    m_levelSaveRecord = record;
}

bool DrawnObject::LevelSaveRecordStoresTheSame(Vector3 position) const {
    if (!m_levelSaveRecord || !m_levelSaveDefinition || m_levelSaveDefinition != OriginalDefinition.Get() ||
        !SavesOnlyFieldsAndDefinition())
        return false;
    SaveData_DrawnObjectFields fields;
    FillSavedFields(fields, position);
    return (m_levelSaveRecordWasRead ? fields.Written() : fields).SameFieldsAs(m_levelSaveFields);
}

Vector3 DrawnObject::DrawForSave(const SaveSurroundings& around) {
    // One that was made in this frame has no counters yet, and is saved with fresh ones.
    if (IsTemporary || (!m_initialized && !LoadedFromSave))
        SaveDataConvertOriginalDefinition_Universal();
    if (!HasSavablePosition())
        return Vector3(0);
    return OriginalDefinition ? Globals::WideLevelBoundsCheck(around.boundingBoard, Definition, PositionToSave())
                              : PositionToSave();
}

void DrawnObject::FillSaveData(SaveData_DrawnObject& saved, Vector3 position) const {
    const DefinitionRef& def = OriginalDefinition;
    SaveData_DrawnObject* const record = &saved;
    FillSavedFields(*record, position);
    record->SetDefinition(def);
    const Extra& extra = ExtrasOrNone();
    record->seasonIslandWaterOriginPrefab = extra.seasonIslandWaterOriginPrefab;
    record->fogChestID = extra.FogChest_ID;
    record->fogChestStartUtc = TimeText(extra.FogChest_StartDateTimeOffset);
    record->fogChestEndUtc = TimeText(extra.FogChest_EndDateTimeOffset);
    record->m_prefabName = def ? def->PrefabName : PrefabName;
    SaveTimers(*record);
    SaveComponents(*record);
}

Vector3 DrawnObject::PositionToSave() const {
    if (RequiresCellPlacement() && m_metaCell)
        return {m_metaCell->Center, Z()};
    // An orb on its way is kept where it was going, so that orbs dropped together come back apart.
    if (IsLoot() && _matchState == MatchStateID::SwoopingToOffGridLocation)
        return {m_offGridSwoopTarget, Z()};
    return RootPosition();
}

void DrawnObject::FillSavedFields(SaveData_DrawnObjectFields& record, Vector3 position) const {
    const DefinitionRef& def = OriginalDefinition;
    record.m_guid = m_guid;
    record.m_isOriginalObjectInitialized = isOriginalObjectInitialized;
    record.dupeADCount = dupeADCount;
    record.m_widthInTiles = def ? def->WidthInTiles : WidthCell;
    record.m_heightInTiles = def ? def->HeightInTiles : HeightCell;
    record.m_requiresCellPlacement = RequiresCellPlacement();
    record.m_exists_position = HasSavablePosition();
    record.m_position = position;
    record.m_isBeingCarried = _matchState == MatchStateID::BeingCarried;
    record.m_wasDeadWhenSaved = Dead();

    record.m_exists_tapsLeft = def && def->NumTaps.Max != 0;
    // A tap whose loot is still falling is saved as one given back for want of room would be: not taken, owing what
    // has not dropped yet. A kill meanwhile comes back to the rest of that loot, with nothing of it paid twice.
    record.m_tapsLeft = m_tapsLeft + m_tapsUnderway;
    record.m_startingTaps = m_startingTaps;
    record.m_tapDropsOwed = m_tapDropsOwed;
    record.m_onTapCostPaid = m_onTapCostPaid;
    record.m_exists_harvestCharges = !def || def->HarvestIsExhaustible();
    record.m_harvestChargesLeft = m_harvestChargesLeft;
    record.m_startingHarvestCharges = m_startingHarvestCharges;
    const bool hasFiniteSpawns = m_spawnComponent && !Definition->SpawnDefinition->HasInfiniteSpawns();
    record.m_exists_spawnChargesLeft = hasFiniteSpawns || (IsTemporary && spawnComponentExists);
    record.m_spawnChargesLeft = m_spawnChargesLeft;
    record.m_hp = std::min(HP, static_cast<float>(Definition->StartingHP));
    record.m_exists_dynamicStrength = !def || def->UsesDynamicStrength;
    record.m_dynamicStrength = m_dynamicStrength;
}

bool DrawnObject::HoldsNoSavedExtras() const {
    if (!m_extra)
        return true;
    return m_extra->seasonIslandWaterOriginPrefab.empty() && m_extra->FogChest_ID.empty() &&
           m_extra->FogChest_StartDateTimeOffset == engine::DateTimeOffset() &&
           m_extra->FogChest_EndDateTimeOffset == engine::DateTimeOffset();
}

// What FillSaveData writes besides the plain fields is then nothing but the definition's name, and no part: each
// condition here is the absence of what SaveTimers or SaveComponents would write, or of a name.
bool DrawnObject::SavesOnlyFieldsAndDefinition() const {
    return OriginalDefinition && !m_tapRechargeTimer && !m_deathTimer && !Constructible && !HasCustomLoot() &&
           !(ObjectLabel && !ObjectLabel->Text().empty()) && !IsAMonster() && !m_savedNexus && !m_homeComponent &&
           !m_savedAlarmBonus && HoldsNoSavedExtras();
}

void DrawnObject::SaveTimers(SaveData_DrawnObject& record) const {
    const DefinitionRef& def = OriginalDefinition;
    record.m_exists_tapRechargeTimer = RechargesTaps(def) && m_tapRechargeTimer;
    record.m_tapRechargeTimer = RecordOf(m_tapRechargeTimer);
    record.m_exists_deathTimer = def && def->DiesAfterTimeout() && m_deathTimer;
    record.m_deathTimerData = RecordOf(m_deathTimer);
}

// Every part is written, there or not, since one record is filled again and again.
void DrawnObject::SaveComponents(SaveData_DrawnObject& record) const {
    record.m_exists_constructible = static_cast<bool>(Constructible);
    record.m_constructibleData = Constructible ? Constructible->GetSaveDataObject() : nullptr;
    record.m_exists_customLootBundle = HasCustomLoot();
    record.m_customLootData = record.m_exists_customLootBundle ? m_customLootBundle->GetSaveDataObject() : nullptr;
    record.m_exists_objectLabelComponent = ObjectLabel && !ObjectLabel->Text().empty();
    record.m_objectLabelComponent = record.m_exists_objectLabelComponent ? ObjectLabel->GetSaveDataObject() : nullptr;
    record.m_exists_monsterData = IsAMonster();
    if (!record.m_exists_monsterData)
        record.m_monsterData = nullptr;
    else if (record.m_monsterData && record.m_monsterData.Pointer().use_count() == 1)
        // A creature's part that no other record holds, as that of one filled again and again, is filled where it is.
        AsMonster()->FillMonsterSaveData(*record.m_monsterData);
    else
        record.m_monsterData = AsMonster()->GetMonsterSaveDataObject();
    record.m_exists_enemyNexus = static_cast<bool>(m_savedNexus);
    record.m_enemyNexus = m_savedNexus ? m_savedNexus->GetSaveDataObject() : nullptr;
    record.m_exists_monsterHome = static_cast<bool>(m_homeComponent);
    record.m_monsterHomeComponent = m_homeComponent ? m_homeComponent->GetSaveDataObject() : nullptr;
    const auto& bonus = m_savedAlarmBonus;
    record.m_exists_alarmBonus = static_cast<bool>(bonus);
    record.m_alarmBonusId = bonus ? bonus->AlarmClockId() : std::string();
    record.m_alarmBonusStartingTime = bonus ? bonus->startingTime : 0;
}

void DrawnObject::SaveDataConvertOriginalDefinition_Universal() {
    if (OriginalDefinition)
        ResetCountersFrom(*OriginalDefinition);
}

bool DrawnObject::InitFromSaveData(const Shared<SaveData_DrawnObject>& record) {
    NoteSavedChange();
    LoadedFromSave = true;
    m_guid = record->m_guid;
    return engine::RunContained("restoring a saved object", [&] {
        RestoreIdentity(*record);
        RestoreCounters(*record);
        if (!RestoreComponents(*record)) {
            DestroyDrawnObject_Immediate();
            return;
        }
        if (record->m_isBeingCarried)
            SetMatchState(MatchStateID::BeingCarried);
        WasDeadWhenSaved = record->m_wasDeadWhenSaved;
        MakeImmuneToDeathOnCreation &= !WasDeadWhenSaved;
        if (const auto bonus = GetComponent<Component_AlarmBonus>(); bonus && record->m_exists_alarmBonus)
            bonus->InitFromSave(record);
        MainInitialization();
    });
}

void DrawnObject::RestoreIdentity(SaveData_DrawnObject& record) {
    m_guidString = std::to_string(m_guid);
    isOriginalObjectInitialized = record.m_isOriginalObjectInitialized;
    dupeADCount = record.dupeADCount;
    const auto start = GardenUtils::SafeParseStringToDateTimeOffset(record.fogChestStartUtc);
    const auto end = GardenUtils::SafeParseStringToDateTimeOffset(record.fogChestEndUtc);
    if (m_extra || !record.seasonIslandWaterOriginPrefab.empty() || !record.fogChestID.empty() ||
        start != engine::DateTimeOffset() || end != engine::DateTimeOffset()) {
        Extra& extra = Extras();
        extra.seasonIslandWaterOriginPrefab = record.seasonIslandWaterOriginPrefab;
        extra.FogChest_ID = record.fogChestID;
        extra.FogChest_StartDateTimeOffset = start;
        extra.FogChest_EndDateTimeOffset = end;
    }

    const DefinitionRef saved = record.Definition();
    WidthCell = saved ? saved->WidthInTiles : record.m_widthInTiles;
    HeightCell = saved ? saved->HeightInTiles : record.m_heightInTiles;
    _requiresCellPlacement = saved ? saved->RequiresCellPlacement : record.m_requiresCellPlacement;
    PrefabName = record.m_prefabName;
    // It may have been put into a loot orb before it had an identifier.
    if (m_guid == k_NO_GUID)
        ResetToNewGuid();
    AddToGuidMap();

    if (!record.m_exists_position)
        return;
    // The record may be shared with a save that is still being written, so it is read and left as it is.
    SetRootPosition(Globals::WideLevelBoundsCheck(OriginalDefinition, record.m_position));
}

// What the record lacks, an ordinary object takes fresh from its definition. A placeholder only keeps what was saved.
void DrawnObject::RestoreCounters(const SaveData_DrawnObject& record) {
    const DefinitionRef& def = OriginalDefinition;
    if (def && !IsTemporary)
        ResetCountersFrom(*def);
    else if (def)
        m_tapsLeft = m_startingTaps = def->NumTaps.Random();

    if (!def || record.m_exists_tapsLeft) {
        m_tapsLeft = record.m_tapsLeft;
        m_startingTaps = record.m_startingTaps;
    }
    // No more than one tap's roll can be owed, and nothing by an object that drops nothing.
    m_tapDropsOwed = std::max(record.m_tapDropsOwed, 0);
    if (const auto& taps = def ? def->TapBehavior : nullptr; m_tapDropsOwed > 0 && def && !IsTemporary)
        m_tapDropsOwed = taps && taps->CreateOnTap() ? std::min(m_tapDropsOwed, taps->CreationCount_Range.Max) : 0;
    m_onTapCostPaid = record.m_onTapCostPaid;
    if (record.m_exists_tapRechargeTimer && IsTemporary) {
        m_tapRechargeTimer = Timer(record.m_tapRechargeTimer);
    } else if (record.m_exists_tapRechargeTimer && RechargesTaps(def)) {
        m_tapRechargeTimer = Timer(record.m_tapRechargeTimer, true);
        m_tapRechargeTimer->SetOriginalTime(def->TapBehavior->RechargeTapEveryNSeconds);
    }
    if (!IsTemporary)
        TryInitTapVisualizer();

    if (record.m_exists_harvestCharges && (IsTemporary || def->HarvestIsExhaustible())) {
        m_harvestChargesLeft = record.m_harvestChargesLeft;
        m_startingHarvestCharges = record.m_startingHarvestCharges;
    }
    if (record.m_exists_deathTimer && def && def->DiesAfterTimeout()) {
        m_deathTimer = Timer(*def->LifetimeRange);
        m_deathTimer->InitFromSaveData(record.m_deathTimerData);
    }
    if (record.m_exists_spawnChargesLeft) {
        spawnComponentExists = true;
        m_spawnChargesLeft = record.m_spawnChargesLeft;
    } else if (def && def->SpawnsObjects() && !def->SpawnDefinition->HasInfiniteSpawns()) {
        m_spawnChargesLeft = def->SpawnDefinition->SpawnCycleCharges;
    }
    HP = std::min(record.m_hp, static_cast<float>(Definition->StartingHP));
    if (record.m_exists_dynamicStrength && (IsTemporary || def->UsesDynamicStrength))
        m_dynamicStrength = record.m_dynamicStrength;
}

// False when the record lacks a part that the object cannot do without.
bool DrawnObject::RestoreComponents(const SaveData_DrawnObject& record) {
    if (Constructible) {
        if (!record.m_exists_constructible && !IsTemporary)
            return false;
        const auto& site = record.m_constructibleData;
        if (record.m_exists_constructible && site && !site->m_targetPrefabName.empty() && site->m_timeLeft)
            Constructible->InitFromSaveData(site);
    }
    if (record.m_exists_customLootBundle)
        InitCustomLootBundleData(record.m_customLootData);
    if (record.m_exists_objectLabelComponent) {
        const std::string& text = record.m_objectLabelComponent->m_labelText;
        SetLabel(text, record.m_objectLabelComponent->isLockey);
        if (m_customLootBundle)
            m_customLootBundle->IsLevelReward =
                text == kLevelRewardLabel || text == ScriptLocalization::Get(kLevelRewardLabel);
    }
    if (IsAMonster() && record.m_exists_monsterData)
        AsMonster()->InitMonsterFromSaveData(record.m_monsterData);
    if (const auto nexus = GetComponent<EnemySpawnNexus>()) {
        if (!record.m_exists_enemyNexus)
            return false;
        nexus->InitFromSaveData(record.m_enemyNexus);
    }
    if (record.m_exists_monsterHome) {
        m_homeComponent = GetComponent<Component_MonsterHome>();
        if (m_homeComponent)
            m_homeComponent->InitFromSaveData(record.m_monsterHomeComponent);
    }
    return true;
}

void DrawnObject::InitCustomLootBundleData(const Shared<SaveData_LootBundle>& record) {
    if (!m_customLootBundle)
        m_customLootBundle = MakeShared<LootBundle>(record);
}

Ref<DrawnObject> DrawnObject::LoadFromSave_Entity(const Shared<SaveData_DrawnObject>& record,
                                                  bool droppedFromInstanceLoot) {
    Ref<DrawnObject> obj;
    if (record)
        engine::RunContained("creating a saved object", [&] { obj = Create(record->m_prefabName); });
    if (!obj)
        return nullptr;
    obj->DroppedFromInstanceLoot |= droppedFromInstanceLoot;
    if (obj->InitFromSaveData(record))
        return obj;
    obj->DestroyDrawnObject_Immediate(DeathReasonID::Error);
    return nullptr;
}

Shared<SaveData_DrawnObject> DrawnObject::Create_SaveData(const DefinitionRef& definition) {
    const Ref<DrawnObject> obj = definition ? Create(definition->PrefabName) : nullptr;
    if (!obj || !obj->m_root)
        return nullptr;
    obj->m_root->SetActive(false);
    obj->SetMatchState(MatchStateID::ForSaveData);
    obj->SetEnabled(false);
    obj->MainInitialization();
    SaveLoad::ProcessRewardObjectForSave(obj);
    const auto record = obj->GetSaveDataObject();
    obj->DestroyDrawnObject_Immediate();
    return record;
}

bool DrawnObject::ShouldSaveToLevelFile(const SaveSurroundings& around) const {
    if (IsAMonster())
        return OwnedMonsterManager::ShouldSaveMonsterToNormalLevelFile(AsMonster());
    const bool isUndownloadedDragon =
        HasCategory(CategoryID::Dragons) && Object()->Name().starts_with(object_names::kUndownloadedPrefix);
    if ((isUndownloadedDragon && around.inHomeArea) || InFogOf(around.board))
        return false;
    // What shows through the fog is put there by the map on every load.
    if (ShowDead()) {
        const Ref<Cell> cell = Board::Instance()->GetCell(X(), Y());
        if (cell && cell->FogArea())
            return false;
    }
    return ShouldSave();
}

DrawnObjects DrawnObject::GetSaveList() {
    DrawnObjects kept;
    for (const Ref<DrawnObject>& obj : GetAllDrawnObjects()) {
        engine::RunContained("choosing objects to save", [&] {
            if (obj->ShouldSaveToLevelFile())
                kept.push_back(obj);
        });
    }
    return kept;
}

namespace {

// What every object's save turns on besides the object: the board, the garden that bounds where it stands, the fog,
// whose record is made anew whenever it changes and is held here so that a new one is never taken for it, and the
// cells' saved changes. Of an object that can stand still, the fog and the cells decide only whether fog lies over it:
// one with death on it, whose save reads its cell, never stands still.
struct SavedGarden {
    const Board* board = nullptr;
    const Board* boundingBoard = nullptr;
    bool inHomeArea = false;
    Shared<SaveData_FogMap> fog;
    unsigned cellChanges = 0;

    static SavedGarden Now(const DrawnObject::SaveSurroundings& around) {
        return {around.board, around.boundingBoard, around.inHomeArea,
                around.board && around.board->m_fogMap ? around.board->m_fogMap->GetSaveDataObject() : nullptr,
                Cell::SavedChanges()};
    }
    // Whether every object's save may differ: a fog that comes or goes with its map counts here.
    bool SameGroundAs(const SavedGarden& other) const {
        return board == other.board && boundingBoard == other.boundingBoard && inHomeArea == other.inHomeArea &&
               !fog == !other.fog;
    }
    // Whether the fog over an object may differ.
    bool SameFogAs(const SavedGarden& other) const { return fog == other.fog && cellChanges == other.cellChanges; }
};

// The garden of the last pass, and the passes made, which choose the objects that stood still that a pass looks at
// all the same.
SavedGarden s_lastPassGarden;
unsigned s_passes = 0;

} // namespace

bool DrawnObject::StandsStillSinceTheLastPass() const {
    return m_savedStandsStill && Verify() && m_root && m_root->PlacementVersion() == m_savedPlacement &&
           (!m_savedInTheLastPass || m_levelSaveRecord);
}

// Each condition is something that the save reads and that can change without the object's telling it, or a record
// that the save makes afresh each time.
bool DrawnObject::CanStandStillForTheNextPass(const SaveSurroundings& around, bool saved) const {
    if (!m_initialized || IsTemporary || !m_root || !Verify() || IsAMonster() || HasCategory(CategoryID::Dragons) ||
        ObjectLabel || m_customLootBundle || DeathComponent || FillDeathColor)
        return false;
    if (!saved)
        return true;
    return m_levelSaveRecord && m_levelSaveDefinition && m_levelSaveDefinition == OriginalDefinition.Get() &&
           SavesOnlyFieldsAndDefinition() &&
           (!HasSavablePosition() ||
            Globals::WithinWideLevelBounds(around.boundingBoard, Definition, PositionToSave()));
}

void DrawnObject::CheckStandsStill(const SaveSurroundings& around) const {
    const bool saves = ShouldSaveToLevelFile(around);
    const bool same =
        saves == m_savedInTheLastPass &&
        (!saves || StoresAsAFreshRecord(*m_levelSaveRecord, HasSavablePosition() ? PositionToSave() : Vector3(0)));
    if (!same)
        Log::Error("The save of {} ({}) took it as it stood at the last, and it has changed since", GetPrefabName(),
                   m_guid);
}

// Most of a crowded garden stands still between two saves. An object that the last pass found saving nothing but its
// plain fields and its definition, and nothing since has told of a change to, is taken as it stood, with its record or
// left out as then, where its node has not moved: the pass reads its first line and its node's. Any other is looked at
// afresh. So is every object after the board, its bounds or the home change, one over which fog has come or lifted
// after the fog changes, and a sixteenth of those that stood still at every pass, which logs an error for one found
// changed with nothing told.
//
// A crowded garden's objects lie all over memory, and the pass over them would mostly wait for it. So it asks for the
// memory of those further on in steps, each step reading only what the one before it brought in, so that none waits:
// an object's lifeline, then the part of the object that it reads, then its cell, its last record and its root's
// lifeline, and last its root. Of one taken as it stood it asks only for its first line, the counts before its record,
// which the copy of its handle changes, and its root's placement. Of a last record that will serve again it asks only
// for those counts too, since on a busy machine what it asks for in vain takes the memory's time from what it needs.
// The handles are those of the lists, in the order of GetAllDrawnObjects, and not copies, which would each touch a
// lifeline before it was asked for; each is followed once, as its object is first asked for. Nothing in the pass makes
// or removes an object.
std::vector<Shared<SaveData_DrawnObject>> DrawnObject::GetSaveDataForAllDrawnObjects() {
    std::vector<const Ref<DrawnObject>*> all;
    for (const auto& [definition, objects] : DrawnObjectLists)
        for (const Ref<DrawnObject>& obj : objects)
            all.push_back(&obj);
    const std::size_t count = all.size();
    // Handles of nothing after the last, so that the steps ahead need not look for the end.
    static const Ref<DrawnObject> kNothing;
    all.resize(count + 4 * kObjectsAhead, &kNothing);
    // What the pass reads of an object lies in its first members, up to where it swoops to; those after them are for
    // its looks, matching, dragging and the interface, over half of the object, which it leaves where they are.
    const auto savedPart = [](const DrawnObject& obj) {
        return static_cast<std::size_t>(reinterpret_cast<const char*>(&obj.m_offGridSwoopTarget + 1) -
                                        reinterpret_cast<const char*>(&obj));
    };
    std::vector<Shared<SaveData_DrawnObject>> records;
    records.reserve(count);
    // The garden around the objects, the same for them all.
    const SaveSurroundings around = SaveSurroundings::Now();
    SavedGarden garden = SavedGarden::Now(around);
    const bool gardenChanged = !garden.SameGroundAs(s_lastPassGarden);
    const bool fogChanged = !garden.SameFogAs(s_lastPassGarden);
    const unsigned looked = ++s_passes % kSavesToLookAtEveryObject;
    // Whether the pass looks at the object even if it stood still, and whether it reads where each one stands.
    const auto looksAtAnyway = [gardenChanged, looked](const DrawnObject& obj) {
        return gardenChanged || obj.m_guid % kSavesToLookAtEveryObject == looked;
    };
    const bool readsEachPlace = gardenChanged || fogChanged;
    s_lastPassGarden = std::move(garden);

    // Each object as its handle gives it, once it has been asked for, and whether the pass looks at it afresh.
    struct Asked {
        DrawnObject* object = nullptr;
        bool afresh = true;
    };
    std::vector<Asked> objects(all.size());
    const auto askFor = [&](std::size_t at) {
        DrawnObject* const obj = all[at]->Get();
        if (!obj)
            return;
        const bool afresh =
            !obj->m_savedStandsStill || readsEachPlace || obj->m_guid % kSavesToLookAtEveryObject == looked;
        objects[at] = {obj, afresh};
        if (afresh)
            engine::Prefetch(obj, savedPart(*obj));
        else
            __builtin_prefetch(obj);
    };
    for (std::size_t at = 0; at < 3 * kObjectsAhead; ++at)
        askFor(at);
    for (std::size_t i = 0; i < count; ++i) {
        __builtin_prefetch(all[i + 4 * kObjectsAhead]->Line());
        askFor(i + 3 * kObjectsAhead);
        if (const Asked& further = objects[i + 2 * kObjectsAhead]; further.object) {
            const DrawnObject& ahead = *further.object;
            __builtin_prefetch(ahead.m_root.Line());
            const SaveData_DrawnObject* const record = ahead.m_levelSaveRecord.Get();
            if (further.afresh) {
                engine::Prefetch(ahead.m_metaCell.Get());
                if (!ahead.m_levelSaveDefinition)
                    engine::Prefetch(record);
            }
            if (record && (!further.afresh || ahead.m_levelSaveDefinition))
                __builtin_prefetch(reinterpret_cast<const char*>(record) - kCountsBeforeARecord);
        }
        if (const Asked& further = objects[i + kObjectsAhead]; further.object) {
            if (const SceneObject* root = further.object->m_root.Get(); root && further.afresh)
                root->Prefetch();
            else if (root)
                root->PrefetchState();
        }
        DrawnObject* const obj = objects[i].object;
        if (!obj)
            continue;
        const bool stoodStill = obj->StandsStillSinceTheLastPass();
        // After the fog has changed, one that stood still is looked at afresh where fog has come over it or lifted.
        if (stoodStill && !looksAtAnyway(*obj) && (!fogChanged || obj->InFogOf(around.board) == obj->m_savedInFog))
            [[likely]] {
            if (obj->m_savedInTheLastPass)
                records.push_back(obj->m_levelSaveRecord);
            if (CheckReusedSaveRecords)
                obj->CheckStandsStill(around);
            continue;
        }
        const bool toldOrAround =
            !stoodStill || gardenChanged || (fogChanged && obj->InFogOf(around.board) != obj->m_savedInFog);
        const SaveData_DrawnObject* const before = obj->m_levelSaveRecord.Get();
        const bool savedBefore = obj->m_savedInTheLastPass;
        obj->m_savedStandsStill = obj->m_savedInTheLastPass = false;
        engine::RunContained("saving an object", [&] {
            const bool saves = obj->ShouldSaveToLevelFile(around);
            if (saves)
                records.push_back(obj->GetLevelSaveDataObject(around));
            if (!toldOrAround && (saves != savedBefore || (saves && records.back().Get() != before)))
                Log::Error("The save of {} ({}) found it changed since the last, which nothing told",
                           obj->GetPrefabName(), obj->m_guid);
            obj->NoteLookedAt(around, saves);
        });
    }
    return records;
}

void DrawnObject::NoteLookedAt(const SaveSurroundings& around, bool saved) {
    m_savedInTheLastPass = saved;
    m_savedInFog = InFogOf(around.board);
    m_savedStandsStill = CanStandStillForTheNextPass(around, saved);
    m_savedPlacement = m_root ? m_root->PlacementVersion() : 0;
}

// The first save after many objects came, such as a garden's first after it was laid from its map or loaded, made each
// one's record, or compared it with the one loaded, in one frame, which may be a claim's. Only an object that saves
// nothing but its fields and its definition is taken, and only where its place needs no point drawn at random, so that
// the record is the one that the save would make and nothing is drawn sooner than the save would draw it. It is looked
// at as the pass looks at one, so that the pass takes it as it stood unless something tells of a change before then,
// its node moves or fog comes over it, as for one that the last pass looked at.
void DrawnObject::MakeSaveRecordsAhead() {
    constexpr int kRecordsAFrame = 48;
    constexpr int kLookedAtAFrame = 4 * kRecordsAFrame;
    // An object that has just come is often moved into place in its next frames, as it lands.
    constexpr std::int64_t kFramesToSettle = 30;
    std::deque<WaitingForASaveRecord>& waiting = s_waitingForASaveRecord;
    const SaveSurroundings around = SaveSurroundings::Now();
    if (waiting.empty() || !around.boundingBoard)
        return;
    const std::int64_t settledSince = engine::Time::Frame() - kFramesToSettle;
    for (int made = 0, looked = 0;
         made < kRecordsAFrame && looked < kLookedAtAFrame && !waiting.empty() && waiting.front().since <= settledSince;
         ++looked) {
        const Ref<DrawnObject> obj = std::move(waiting.front().object);
        waiting.pop_front();
        if (!obj || !obj->m_initialized || obj->IsTemporary || obj->StandsStillSinceTheLastPass() ||
            !obj->SavesOnlyFieldsAndDefinition())
            continue;
        engine::RunContained("making an object's save record ahead", [&] {
            if (obj->HasSavablePosition() &&
                !Globals::WithinWideLevelBounds(around.boundingBoard, obj->Definition, obj->PositionToSave()))
                return;
            if (!obj->ShouldSaveToLevelFile(around))
                return;
            // One that came with a record, as from a load, keeps it: it is taken only where it stores the same now,
            // and left to the pass while it settles.
            if (!obj->m_levelSaveRecord)
                obj->GetLevelSaveDataObject(around);
            else if (!obj->LevelSaveRecordStoresTheSame(obj->DrawForSave(around)))
                return;
            obj->NoteLookedAt(around, true);
            ++made;
        });
    }
}

void DrawnObject::ClampAllSavedLootOrbsIntoPlayableBounds() {
    constexpr float kSmallestHome = 0.01f;
    const auto camera = CameraManager::Instance();
    if (!Game::InAHomeArea() || !camera)
        return;
    const Vector3 home = camera->HomePlayableBounds().size;
    if (home.x < kSmallestHome || home.y < kSmallestHome)
        return;
    for (const Ref<DrawnObject>& obj : OffGridObjects) {
        if (obj && obj->IsLoot())
            obj->MoveOffGridObjInBoundsIfNeeded();
    }
}
