/*
 * Saves, loads and compares one board object in four forms: a tree keyed by number, a compact
 * binary stream, a fuller binary file and a JSON message. The tree, stream and file each have one
 * Describe method that serves both directions, so the order of its calls is the layout that is
 * written and read back. The JSON form is split in two, and its writer and reader must agree on
 * names and defaults. In every form the m_exists flags decide which optional values are present.
 * The definition itself is not stored: it is found again from the prefab name, which must
 * therefore be read first.
 */
#include "services/save/drawn_object_record.h"

#include "data/definitions/match_object_definition.h"
#include "services/save/record_lookups.h"
#include "services/sync/binary_fields.h"
#include "services/sync/server_utils.h"
#include "services/sync/tree_fields.h"

using ServerUtils::MessageText, ServerUtils::SendBool, ServerUtils::SendInt, ServerUtils::SendString;

namespace {

using Key = SyncData_DrawnObject::Keys;

// Keys that were added after the mirror's names.
constexpr int kDupeAdCountKey = 28;
constexpr int kWaterOriginKey = 29;
constexpr int kFogChestIdKey = 30;
constexpr int kFogChestEndKey = 31;
constexpr int kFogChestStartKey = 32;
constexpr int kTapDropsOwedKey = 33;

// Shared by the stream and the file, so raising it raises both. A field added to either needs a
// gate at the new number, or older data would be read out of step. The tree has its own number,
// Format, which is independent of this one.
constexpr int kBinaryVersion = 10;

// Replaces each NaN or infinite axis with 0 and leaves the others alone: (NaN, 2, 3) becomes (0,
// 2, 3).
Vector3 Finite(Vector3 position) {
    for (int axis = 0; axis < 3; ++axis) {
        position[axis] = std::isfinite(position[axis]) ? position[axis] : 0;
    }
    return position;
}

// Needs both the flag and the part. A flag without a part sends nothing rather than following a
// null pointer, and a part whose flag is off is left out.
template <class Part>
void SendPart(Json& message, std::string_view name, bool exists, const Shared<Part>& part) {
    if (exists && part) {
        message.Set(name, part->GetMessage());
    }
}

// The flag comes from the result and not from the message, so after a read the flag and the
// pointer agree. Whatever part the record held before is replaced, by null too.
template <class Part>
void ParsePart(const Json& message, std::string_view name, bool& exists, Shared<Part>& part) {
    part = Part::Parse(MessageText(message[name]));
    exists = part != nullptr;
}

} // namespace

bool SaveData_DrawnObject::HasParts() const {
    // Looks at the pointers and the flags alike, so a part without its flag, or a flag without its
    // part, still counts. That errs towards treating the record as changed. The alarm bonus has
    // only a flag to test, because its id and time are members of the record itself.
    return m_tapRechargeTimer || m_deathTimerData || m_constructibleData || m_customLootData ||
           m_objectLabelComponent || m_monsterData || m_enemyNexus || m_monsterHomeComponent || m_exists_alarmBonus ||
           m_exists_tapRechargeTimer || m_exists_deathTimer || m_exists_constructible || m_exists_customLootBundle ||
           m_exists_objectLabelComponent || m_exists_monsterData || m_exists_enemyNexus || m_exists_monsterHome;
}

// A field added to the record belongs here too, or among the plain fields; the check of reused records in the tests
// finds one that is not. The cheap ones come first, as every object of a crowded garden that has changed, or has parts,
// comes through here at every save.
bool SaveData_DrawnObject::SavesTheSameAs(const SaveData_DrawnObject& other) const {
    // Two identical records with parts still give false here. The tests for parts run first and
    // cost only pointers and flags, so the string comparisons are reached only by records that can
    // match.
    return !HasParts() && !other.HasParts() && SavesTheSameBesidesParts(other);
}

// Asks for both the creature's flag and its pointer, which is what lets SavesTheSameCreatureAs
// dereference m_monsterData. The rest is the list of HasParts without the creature, so a new kind
// of part has to be added to both.
bool SaveData_DrawnObject::HasNoPartButACreature() const {
    return m_exists_monsterData && m_monsterData && !m_tapRechargeTimer && !m_deathTimerData && !m_constructibleData &&
           !m_customLootData && !m_objectLabelComponent && !m_enemyNexus && !m_monsterHomeComponent &&
           !m_exists_alarmBonus && !m_exists_tapRechargeTimer && !m_exists_deathTimer && !m_exists_constructible &&
           !m_exists_customLootBundle && !m_exists_objectLabelComponent && !m_exists_enemyNexus &&
           !m_exists_monsterHome;
}

// A field added to a creature's record belongs here too; the check of reused records in the tests finds one that is
// not.
bool SaveData_DrawnObject::SavesTheSameCreatureAs(const SaveData_DrawnObject& other) const {
    // Must stay ahead of the references below, since it proves that both creature pointers are
    // set.
    if (!HasNoPartButACreature() || !other.HasNoPartButACreature() || !SavesTheSameBesidesParts(other))
        return false;
    const SaveData_Monster& mine = *m_monsterData;
    const SaveData_Monster& theirs = *other.m_monsterData;
    // Three cases: both carry something, and the two things are compared; neither does, which is
    // equal; or only one does, which is not. A carried thing with parts of its own, another
    // creature included, compares as different, so this goes no deeper than one level.
    const bool sameCarried = mine.m_carryObject && theirs.m_carryObject
                                 ? mine.m_carryObject->SavesTheSameAs(*theirs.m_carryObject)
                                 : !mine.m_carryObject && !theirs.m_carryObject;
    return sameCarried && mine.m_exists_carryObject == theirs.m_exists_carryObject &&
           mine.m_workCapacityLeft == theirs.m_workCapacityLeft && mine.m_homeLevelID == theirs.m_homeLevelID &&
           mine.m_currentLevelID == theirs.m_currentLevelID && mine.m_name == theirs.m_name;
}

bool SaveData_DrawnObject::SavesTheSameBesidesParts(const SaveData_DrawnObject& other) const {
    const SaveData_DrawnObject& o = other;
    // The fields are compared as they stand, without passing through Written(), so a leftover
    // count behind a cleared flag makes two records differ. Definitions are compared by pointer
    // and are not looked up: a record whose definition has not been resolved yet differs from one
    // with the same name whose definition has.
    return SameFieldsAs(o) && m_alarmBonusStartingTime == o.m_alarmBonusStartingTime &&
           _definition.Get() == o._definition.Get() && m_prefabName == o.m_prefabName &&
           m_alarmBonusId == o.m_alarmBonusId && seasonIslandWaterOriginPrefab == o.seasonIslandWaterOriginPrefab &&
           fogChestID == o.fogChestID && fogChestStartUtc == o.fogChestStartUtc && fogChestEndUtc == o.fogChestEndUtc;
}

bool SaveData_DrawnObject::SavesOnlyFieldsAndDefinition() const {
    // The definition is tested first because its PrefabName is read next. It is not looked up
    // here, so the answer is false until something has set it. Every string and the alarm time
    // must be empty, as the plain fields have no room for them.
    return _definition && !HasParts() && m_prefabName == _definition->PrefabName && m_alarmBonusStartingTime == 0 &&
           m_alarmBonusId.empty() && seasonIslandWaterOriginPrefab.empty() && fogChestID.empty() &&
           fogChestStartUtc.empty() && fogChestEndUtc.empty();
}

// A successful lookup is kept, while a failed one is tried again at the next call. Once a
// definition is held it is returned even if m_prefabName has changed since.
Shared<MatchObjectDefinition> SaveData_DrawnObject::Definition() {
    if (!_definition) {
        SetDefFromLoadedPrefabNameIfValid();
    }
    return _definition;
}

// Leaves m_prefabName as it was, and that name is what the saved forms write. Passing null makes
// the next Definition() look the name up again.
void SaveData_DrawnObject::SetDefinition(Shared<MatchObjectDefinition> definition) {
    _definition = std::move(definition);
}

Shared<MatchObjectDefinition> SaveData_DrawnObject::GetDefIfValid() {
    return Definition();
}

void SaveData_DrawnObject::SetDefFromLoadedPrefabNameIfValid() {
    // An unknown name leaves the earlier definition in place instead of clearing it.
    if (const auto definition = MatchObjectDefinition::Definitions[m_prefabName]) {
        _definition = definition;
    }
}

// Judges the name alone. A record that was handed a definition through SetDefinition is still
// invalid while its name is unknown.
bool SaveData_DrawnObject::IsValid() const {
    return MatchObjectDefinition::Definitions[m_prefabName] != nullptr;
}

bool SaveData_DrawnObject::ValidateDrawnObjectGuid(const QzSyncObject& drawnObj) {
    // An empty tree passes, since it holds no id that could be damaged.
    return drawnObj.IsEmpty() || engine::TryParseULong(drawnObj.GetString(Key::Guid)).has_value();
}

void SaveData_DrawnObject::DescribeTree(TreeFields& fields) {
    // Done before the position is described, so that no NaN or infinity is exported.
    m_position = Finite(m_position);

    fields.Add(Key::Guid, m_guid);
    fields.Add(Key::PrefabName, m_prefabName);
    fields.AddOptional(Key::Position, m_exists_position, m_position);
    // The starting count has no flag of its own and follows this one. With the flag set, 3 taps
    // left of 5 store both numbers; with it clear, neither is stored.
    if (fields.AddOptional(Key::TapsLeft, m_exists_tapsLeft, m_tapsLeft)) {
        fields.Add(Key::StartingTaps, m_startingTaps);
    }
    fields.AddOptional(Key::TapRechargeTimer, m_exists_tapRechargeTimer, m_tapRechargeTimer);
    fields.Add(Key::TapCostPaid, m_onTapCostPaid);
    if (fields.AddOptional(Key::HarvestChargesLeft, m_exists_harvestCharges, m_harvestChargesLeft)) {
        fields.Add(Key::StartingHarvestCharges, m_startingHarvestCharges);
    }
    fields.AddOptional(Key::DeathTimer, m_exists_deathTimer, m_deathTimerData);
    // An import passes over an empty subtree, leaving the flag and the part as they were, instead
    // of building a site out of nothing. An export always goes through.
    if (!fields.IsImporting() || !fields.Tree().Child(Key::ConstructibleData).IsEmpty()) {
        fields.AddOptional(Key::ConstructibleData, m_exists_constructible, m_constructibleData);
    }
    fields.AddOptional(Key::CustomLootData, m_exists_customLootBundle, m_customLootData);
    fields.AddOptional(Key::SpawnChargesLeft, m_exists_spawnChargesLeft, m_spawnChargesLeft);
    fields.AddOptional(Key::ObjectLabel, m_exists_objectLabelComponent, m_objectLabelComponent);
    fields.AddOptional(Key::MonsterData, m_exists_monsterData, m_monsterData);
    fields.AddOptional(Key::EnemyNexus, m_exists_enemyNexus, m_enemyNexus);
    fields.Add(Key::Hitpoints, m_hp);
    fields.AddOptional(Key::DynamicStrength, m_exists_dynamicStrength, m_dynamicStrength);
    fields.AddOptional(Key::MonsterHome, m_exists_monsterHome, m_monsterHomeComponent);
    fields.Add(Key::IsBeingCarried, m_isBeingCarried);
    fields.Add(Key::WasDeadWhenSaved, m_wasDeadWhenSaved);
    if (fields.AddOptional(Key::AlarmBonusID, m_exists_alarmBonus, m_alarmBonusId)) {
        fields.Add(Key::AlarmBonusStartTime, m_alarmBonusStartingTime);
    }
    fields.Add(Key::WidthInTiles, m_widthInTiles);
    fields.Add(Key::HeightInTiles, m_heightInTiles);
    fields.Add(Key::RequiresCellPlacement, m_requiresCellPlacement);
    // Format numbers the tree only. A tree that carries no version has no initialized flag to
    // read, and its object is taken as already initialized.
    fields.Put(Key::Version, Format);
    if (fields.Carries(Key::Version)) {
        fields.Add(Key::IsOriginalObjectInitialized, m_isOriginalObjectInitialized);
    } else {
        m_isOriginalObjectInitialized = true;
    }
    fields.AddIfPresent(kDupeAdCountKey, dupeADCount);
    fields.AddIfPresent(kWaterOriginKey, seasonIslandWaterOriginPrefab);
    // The three belong together: if one key is missing, none is read and the members keep their
    // values.
    if (fields.Carries(kFogChestIdKey) && fields.Carries(kFogChestEndKey) && fields.Carries(kFogChestStartKey)) {
        fields.Add(kFogChestIdKey, fogChestID);
        fields.Add(kFogChestEndKey, fogChestEndUtc);
        fields.Add(kFogChestStartKey, fogChestStartUtc);
    }
    // Absent from every save made before it, and from those of objects that owe nothing, which are stored as they were.
    // The binary forms, which no save of a garden uses, keep their fixed layouts without it.
    bool owesDrops = m_tapDropsOwed != 0;
    // The flag is derived from the count instead of being a member: 2 owed drops store the key, 0
    // leaves it out.
    fields.AddOptional(kTapDropsOwedKey, owesDrops, m_tapDropsOwed);

    // Comes last because the definition can be found only once the name has been read.
    if (fields.IsImporting()) {
        FinishImport(fields.Tree());
    }
}

void SaveData_DrawnObject::FinishImport(const QzSyncObject& tree) {
    // The id is parsed a second time only to report damage. The import carries on after the error,
    // so a caller that must refuse such a tree has to ask ValidateDrawnObjectGuid.
    if (const std::string guid = tree.GetString(Key::Guid); !engine::TryParseULong(guid)) {
        Log::Error("Failed to import DrawnObject guid: '{}' -- user data is probably corrupted!", guid);
    }
    // A negative start time is raised to 0, so -5 becomes 0.
    m_alarmBonusStartingTime = std::max<std::int64_t>(m_alarmBonusStartingTime, 0);
    SetDefFromLoadedPrefabNameIfValid();
}

// Values here have no keys, so their order and width are the format. Moving a line, or changing a
// type without a version gate, makes existing streams unreadable.
void SaveData_DrawnObject::DescribeStream(BinaryFields& fields) try {
    const int version = fields.Version(kBinaryVersion);
    fields.Add(m_guid);
    DescribeCode(fields, version);
    DescribeFlatPosition(fields);
    if (fields.AddOptional(m_exists_tapsLeft)) {
        // Two bytes each, so only counts from -32768 to 32767 can be kept; the tree has no such
        // narrowing in its call.
        fields.AddAs<std::int16_t>(m_tapsLeft, m_startingTaps);
    }
    if (fields.AddOptional(m_exists_harvestCharges)) {
        fields.AddAs<std::int16_t>(m_harvestChargesLeft, m_startingHarvestCharges);
    }
    fields.AddOptional(m_exists_constructible, m_constructibleData);
    fields.AddOptional(m_exists_customLootBundle, m_customLootData);
    fields.AddOptional(m_exists_monsterData, m_monsterData);
    fields.AddOptional(m_exists_monsterHome, m_monsterHomeComponent);
    fields.Add(m_wasDeadWhenSaved);
    if (version >= 4) {
        fields.AddOptional(m_exists_alarmBonus, m_alarmBonusId, m_alarmBonusStartingTime);
    }
    // On writing, a 1 by 1 object and any creature cost only the flag, while a 2 by 1 object adds
    // its two sides in one byte each, which limits a side to 127.
    bool hasFootprint = !m_exists_monsterData && (m_widthInTiles != 1 || m_heightInTiles != 1);
    if (fields.AddOptional(hasFootprint)) {
        fields.AddAs<std::int8_t>(m_widthInTiles, m_heightInTiles);
    }
    fields.Add(m_requiresCellPlacement, m_isOriginalObjectInitialized);
    // Streams before version 7 end here, and the members below keep what they held.
    if (version < 7) {
        return;
    }
    fields.AddOptional(m_exists_tapRechargeTimer, m_tapRechargeTimer);
    fields.Add(m_onTapCostPaid);
    fields.AddOptional(m_exists_deathTimer, m_deathTimerData);
    fields.AddOptional(m_exists_spawnChargesLeft, m_spawnChargesLeft);
    fields.AddOptional(m_exists_objectLabelComponent, m_objectLabelComponent);
    fields.AddOptional(m_exists_enemyNexus, m_enemyNexus);
    fields.Add(m_hp);
    fields.AddOptional(m_exists_dynamicStrength, m_dynamicStrength);
    fields.Add(m_isBeingCarried);
    // The start time joined one version after the id and the end, so a version 9 stream has those
    // two without it.
    fields.AddSince(9, fogChestID, fogChestEndUtc);
    fields.AddSince(10, fogChestStartUtc);
} catch (const std::exception&) {
    // A failed write reaches the caller. A failed read ends here, and the fields read before the
    // failure stay in the record.
    fields.RethrowIfWriting();
}

// The stream form names the object's kind by its numeric code.
void SaveData_DrawnObject::DescribeCode(BinaryFields& fields, int version) {
    // Matters only for writing; a read replaces it on the next line.
    int code = RecordLookups::ObjectCode(m_prefabName);
    // Two bytes before version 8, which hold codes up to 65535, and a whole int from then on.
    version < 8 ? fields.AddAs<std::uint16_t>(code) : fields.Add(code);
    // A code without a name leaves m_prefabName untouched, so the record keeps the name it had.
    if (const std::string name = RecordLookups::ObjectName(code); fields.IsReading() && !name.empty()) {
        m_prefabName = name;
        SetDefFromLoadedPrefabNameIfValid();
    }
}

// The stream form has no depth, which follows from y, and no position at all for a creature.
void SaveData_DrawnObject::DescribeFlatPosition(BinaryFields& fields) {
    m_exists_position = m_exists_position && !m_exists_monsterData;
    m_position = Finite(m_position);
    if (fields.AddOptional(m_exists_position, m_position.x, m_position.y) && fields.IsReading()) {
        // Only x and y are stored: 3 and 4 are read back as (3, 4, 4).
        m_position.z = m_position.y;
    }
}

void SaveData_DrawnObject::DescribeFile(BinaryFields& fields) try {
    const int version = fields.Version(kBinaryVersion);
    if (version < 1) {
        return;
    }
    fields.Add(m_guid, m_prefabName);
    // Must follow the name, which the fallback for spawn charges below relies on as well.
    SetDefFromLoadedPrefabNameIfValid();
    m_position = Finite(m_position);
    // Unlike the stream, the file keeps all three axes, for creatures too.
    fields.AddOptional(m_exists_position, m_position);
    fields.AddOptional(m_exists_tapsLeft, m_tapsLeft, m_startingTaps);
    fields.AddOptional(m_exists_tapRechargeTimer, m_tapRechargeTimer);
    fields.Add(m_onTapCostPaid);
    fields.AddOptional(m_exists_harvestCharges, m_harvestChargesLeft, m_startingHarvestCharges);
    fields.AddOptional(m_exists_deathTimer, m_deathTimerData);
    fields.AddOptional(m_exists_constructible, m_constructibleData);
    fields.AddOptional(m_exists_customLootBundle, m_customLootData);
    if (!fields.AddOptional(m_exists_spawnChargesLeft, m_spawnChargesLeft) && fields.IsReading()) {
        // When the file has no spawn charges, the count for this kind of object is used, or the
        // present value if there is none. The flag stays false.
        m_spawnChargesLeft = RecordLookups::SpawnCharges(m_prefabName).value_or(m_spawnChargesLeft);
    }
    fields.AddOptional(m_exists_objectLabelComponent, m_objectLabelComponent);
    fields.AddOptional(m_exists_monsterData, m_monsterData);
    // Files up to version 2 may hold a list that is no longer kept. Its byte and strings must
    // still be stepped over, or everything after them would be read from the wrong place. Later
    // versions do not even have the flag, so the version is tested first.
    if (bool hasOldList = false; version <= 2 && fields.AddOptional(hasOldList)) {
        fields.Skip<std::uint8_t>();
        fields.Skip<std::vector<std::string>>();
    }
    fields.AddOptional(m_exists_enemyNexus, m_enemyNexus);
    fields.Add(m_hp);
    fields.AddOptional(m_exists_dynamicStrength, m_dynamicStrength);
    fields.AddOptional(m_exists_monsterHome, m_monsterHomeComponent);
    fields.Add(m_isBeingCarried);
    fields.AddOrReset(2, m_wasDeadWhenSaved);
    if (version >= 4) {
        fields.AddOptional(m_exists_alarmBonus, m_alarmBonusId, m_alarmBonusStartingTime);
    }
    // From here the gates rise in step with the layout, so a version 6 file ends after the
    // initialized flag. New fields belong at the end.
    fields.AddSince(5, m_widthInTiles, m_heightInTiles, m_requiresCellPlacement);
    fields.AddSince(6, m_isOriginalObjectInitialized);
    fields.AddSince(7, dupeADCount);
    fields.AddSince(8, seasonIslandWaterOriginPrefab);
    fields.AddSince(9, fogChestID, fogChestEndUtc);
    fields.AddSince(10, fogChestStartUtc);
} catch (const std::exception&) {
    fields.RethrowIfWriting();
}

Json SaveData_DrawnObject::GetMessage() {
    // The id goes as text, since many JSON readers hold numbers as doubles, which are exact only
    // up to 2 to the 53rd.
    Json message = Json::Object({{"guid", std::to_string(m_guid)}});
    SendString(message, "name", m_prefabName);
    // Set directly, so that the key is there even with 0 taps left; ReadMessage takes the flag
    // from its presence.
    if (m_exists_tapsLeft) {
        message.Set("taps", m_tapsLeft);
        SendInt(message, "start_taps", m_startingTaps);
    }
    SendBool(message, "paid", m_onTapCostPaid);
    SendPart(message, "constructible", m_exists_constructible, m_constructibleData);
    SendPart(message, "custom_loot", m_exists_customLootBundle, m_customLootData);
    SendPart(message, "monster_data", m_exists_monsterData, m_monsterData);
    if (m_exists_position && !m_exists_monsterData) {
        message.Set("pos", ServerUtils::ToDict(m_position));
    }
    SendPart(message, "monster_home", m_exists_monsterHome, m_monsterHomeComponent);
    if (m_exists_alarmBonus) {
        SendString(message, "alarm_id", m_alarmBonusId);
        message.Set("alarm_time", std::to_string(m_alarmBonusStartingTime));
    }
    SendBool(message, "placement", m_requiresCellPlacement);
    // A side of 1 is passed as 0, which pairs with the default of 1 in ReadMessage.
    SendInt(message, "w", m_widthInTiles == 1 ? 0 : m_widthInTiles);
    SendInt(message, "h", m_heightInTiles == 1 ? 0 : m_heightInTiles);
    SendBool(message, "save_dead", m_wasDeadWhenSaved);
    SendBool(message, "original", m_isOriginalObjectInitialized);
    SendInt(message, "dupeADCount", dupeADCount);
    SendString(message, "seasonOriginPrefab", seasonIslandWaterOriginPrefab);
    if (!fogChestID.empty() && !fogChestEndUtc.empty() && !fogChestStartUtc.empty()) {
        message.Set("fogchest_id", fogChestID)
            .Set("fogchest_end", fogChestEndUtc)
            .Set("fogchest_start", fogChestStartUtc);
    }
    return message;
}

// Any exception gives null, so a half-read record is never handed out. The definition is not
// looked up here but at the first call of Definition().
Shared<SaveData_DrawnObject> SaveData_DrawnObject::Parse(const std::string& jsonstr) try {
    auto record = MakeShared<SaveData_DrawnObject>();
    record->ReadMessage(ServerUtils::ParseMessage(jsonstr));
    return record;
} catch (const std::exception&) {
    return nullptr;
}

// The message has no timers, hit points, harvest or spawn charges, so a parsed record holds their
// initial values.
void SaveData_DrawnObject::ReadMessage(const Json& message) {
    m_guid = message.Get<std::uint64_t>("guid");
    m_prefabName = message.GetString("name");
    m_exists_tapsLeft = message.Has("taps");
    m_tapsLeft = message.GetInt("taps");
    m_startingTaps = message.GetInt("start_taps");
    m_onTapCostPaid = message.GetBool("paid");
    ParsePart(message, "constructible", m_exists_constructible, m_constructibleData);
    ParsePart(message, "custom_loot", m_exists_customLootBundle, m_customLootData);
    ParsePart(message, "monster_data", m_exists_monsterData, m_monsterData);
    ParsePart(message, "monster_home", m_exists_monsterHome, m_monsterHomeComponent);
    m_exists_position = message.Has("pos");
    if (m_exists_position) {
        const Json position = ServerUtils::ParseMessage(MessageText(message["pos"]));
        // The depth is taken from y, as in the stream.
        m_position = {position.GetFloat("x"), position.GetFloat("y"), position.GetFloat("y")};
    }
    m_exists_alarmBonus = message.Has("alarm_id");
    m_alarmBonusId = message.GetString("alarm_id");
    m_alarmBonusStartingTime = message.GetLong("alarm_time");
    m_requiresCellPlacement = message.GetBool("placement");
    m_widthInTiles = message.GetInt("w", 1);
    m_heightInTiles = message.GetInt("h", 1);
    m_wasDeadWhenSaved = message.GetBool("save_dead");
    m_isOriginalObjectInitialized = message.GetBool("original");
    dupeADCount = message.GetInt("dupeADCount");
    seasonIslandWaterOriginPrefab = message.GetString("seasonOriginPrefab");
    if (message.Has("fogchest_id") && message.Has("fogchest_end") && message.Has("fogchest_start")) {
        fogChestID = message.GetString("fogchest_id");
        fogChestEndUtc = message.GetString("fogchest_end");
        fogChestStartUtc = message.GetString("fogchest_start");
    }
}
