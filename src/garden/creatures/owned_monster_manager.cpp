/*
 * Keeps the save records of the creatures the player owns, keyed by GUID, including those not in
 * the current level. Live creatures bring their records up to date through UpdateMonsterData,
 * searches read the list, and sending a creature home edits its record and saves. Records may be
 * shared with a copy made for an earlier save, so WritableCreature swaps in an edited copy instead
 * of changing one in place. Before Init or GetSaveData there is no list, and most methods then do
 * nothing or return an empty result.
 */
#include "garden/creatures/owned_monster_manager.h"

#include "core/globals/globals.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/board/board.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/creatures/monster.h"
#include "services/save/drawn_object_record.h"
#include "services/save/home_records.h"
#include "services/save/object_part_records.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/hud/floating_text.h"

#include <algorithm>

void OwnedMonsterManager::Init(const Shared<SaveData_OwnedMonsters>& data) {
    _loadedMonstersData = data ? data : MakeShared<SaveData_OwnedMonsters>();
}

// Handing Init its own list keeps it if there is one and makes an empty one if not, so the result
// is not null.
Shared<SaveData_OwnedMonsters> OwnedMonsterManager::GetSaveData() {
    Init(_loadedMonstersData);
    return _loadedMonstersData;
}

bool OwnedMonsterManager::MonsterBelongsInOwnedList(const Ref<Monster>& monster) {
    return monster->ShouldSave() && monster->HasAHome();
}

// No creature meets both this test and the one above, since HasAHome splits them. One with neither
// a home nor a current level meets neither.
bool OwnedMonsterManager::ShouldSaveMonsterToNormalLevelFile(const Ref<Monster>& monster) {
    return monster->ShouldSave() && !monster->HasAHome() && !monster->m_currentLevelID.empty();
}

void OwnedMonsterManager::TryAddMonster(const Ref<Monster>& monster) {
    if (_loadedMonstersData)
        _loadedMonstersData->OwnedMonsters.TryAdd(monster->GUID(), monster->GetSaveDataObject());
}

void OwnedMonsterManager::TryRemoveMonster(const Ref<Monster>& monster) {
    if (_loadedMonstersData)
        _loadedMonstersData->OwnedMonsters.Remove(monster->GUID());
}

void OwnedMonsterManager::UpdateMonsterData(const Ref<Monster>& monsterToUpdate) {
    if (!monsterToUpdate || !_loadedMonstersData)
        return;
    // One that is fading on its way home is no longer saved as an object, but is still the player's.
    if (monsterToUpdate->m_deathReason == DeathReasonID::UnSummoned)
        return;
    // A creature that no longer qualifies is taken off here, so each update also tidies the list.
    if (!MonsterBelongsInOwnedList(monsterToUpdate))
        return TryRemoveMonster(monsterToUpdate);
    auto& live = _loadedMonstersData->OwnedMonsters;
    const Shared<SaveData_DrawnObject>* const listed = live.Find(monsterToUpdate->GUID());
    // The entry may also be a record from a loaded save or a copy made by WritableCreature.
    // Comparing pointers, not contents, tells those from the record this creature made itself.
    const bool itsOwn = listed && *listed && *listed == monsterToUpdate->OwnedSaveRecord();
    const Shared<SaveData_DrawnObject>& record = monsterToUpdate->GetOwnedSaveRecord(itsOwn);
    // The test of itsOwn comes first because listed may be null, and it is true only when listed
    // can be read.
    if (!itsOwn || *listed != record)
        live.Set(monsterToUpdate->GUID(), record);
}

void OwnedMonsterManager::UpdateAllOwnedMonsterDataFromCurrentLevel() {
    for (const Ref<Monster>& monster : Monster::Monsters)
        UpdateMonsterData(monster);
}

// Returns a copy of the list for saving, or null if there is no list or some entry is not the
// record of a creature in this level. The copy has its own map but shares the records, which is
// why they must not be edited afterwards.
Shared<SaveData_OwnedMonsters> OwnedMonsterManager::UpdateFromCurrentLevelForSave() {
    if (!_loadedMonstersData)
        return nullptr;
    auto& live = _loadedMonstersData->OwnedMonsters;
    // Each creature's record is its own, kept by it and never changed: one that it gave at an earlier save stores what
    // it does now. Two creatures never keep one record, so those that have theirs in the list hold as many of its
    // entries as they count.
    std::size_t theirOwn = 0;
    for (const Ref<Monster>& monster : Monster::Monsters) {
        UpdateMonsterData(monster);
        Shared<SaveData_DrawnObject> given;
        if (monster->OwnedSaveRecord() && live.TryGetValue(monster->GUID(), given) &&
            given == monster->OwnedSaveRecord())
            ++theirOwn;
    }
    // With 5 entries and only 4 creatures here holding theirs, the counts differ and the caller
    // gets null.
    if (theirOwn != live.size())
        return nullptr;
    return MakeShared<SaveData_OwnedMonsters>(*_loadedMonstersData);
}

// Both the object record and the creature data inside it may be shared, so both are copied before
// the list takes the new one. The GUID has to be in the list with creature data present. A pointer
// to the old record fetched earlier won't show the edit.
SaveData_Monster& OwnedMonsterManager::WritableCreature(std::uint64_t guid) {
    auto copy = MakeShared<SaveData_DrawnObject>(*_loadedMonstersData->OwnedMonsters.At(guid));
    copy->m_monsterData = MakeShared<SaveData_Monster>(*copy->m_monsterData);
    _loadedMonstersData->OwnedMonsters.Set(guid, copy);
    return *copy->m_monsterData;
}

int OwnedMonsterManager::GetOwnedMonstersCount() {
    return _loadedMonstersData ? static_cast<int>(_loadedMonstersData->OwnedMonsters.size()) : 0;
}

// Records without creature data are skipped, so a test can rely on its reference. The result holds
// its own pointers, which lets a caller replace list entries while going through it.
OwnedMonsterManager::Records OwnedMonsterManager::Where(const Test& test) {
    Records found;
    if (!_loadedMonstersData)
        return found;
    for (const auto& [guid, record] : _loadedMonstersData->OwnedMonsters) {
        if (record->m_monsterData && test(*record->m_monsterData))
            found.push_back(record);
    }
    return found;
}

OwnedMonsterManager::Records OwnedMonsterManager::GetMonstersWithHomeLevel(const std::string& levelId) {
    return Where([&](const SaveData_Monster& monster) { return monster.m_homeLevelID == levelId; });
}

OwnedMonsterManager::Records OwnedMonsterManager::GetMonstersWithCurrentLevel(const std::string& levelId) {
    return Where([&](const SaveData_Monster& monster) { return monster.m_currentLevelID == levelId; });
}

// Finds creatures whose home is a home level but who are now in some other, named level.
OwnedMonsterManager::Records OwnedMonsterManager::GetHomeMonstersWithPortalsTraval() {
    return Where([](const SaveData_Monster& monster) {
        return Level::IsHomeLevel(monster.m_homeLevelID) && !monster.m_currentLevelID.empty() && !monster.IsAtHome();
    });
}

Shared<SaveData_DrawnObject>
OwnedMonsterManager::GetMonsterOfTypeFromHomeArea(MonsterTypeID type, bool allowMonstersThatAreCarryingSomething) {
    const int count = GetOwnedMonstersCount();
    if (count == 0)
        return nullptr;
    // Starts at a random entry and goes once round the list: with 5 entries and a start of 3 it
    // looks at 3, 4, 0, 1, 2. The pick is not even, as a match that follows a long run of others
    // comes up more often.
    const int start = Globals::RandomInt(0, count - 1);
    for (int step = 0; step < count; ++step) {
        const auto& record = std::next(_loadedMonstersData->OwnedMonsters.begin(), (start + step) % count)->second;
        if (!IsMonsterAtIndexOfTypeAndAtHome(type, *record))
            continue;
        if (allowMonstersThatAreCarryingSomething || !record->m_monsterData->m_exists_carryObject)
            return record;
    }
    return nullptr;
}

bool OwnedMonsterManager::IsMonsterAtIndexOfTypeAndAtHome(MonsterTypeID type, const SaveData_DrawnObject& objData) {
    if (!objData.m_monsterData || !objData.m_monsterData->IsAtHome())
        return false;
    const auto definition = MatchObjectDefinition::GetDefinition(objData.m_prefabName).As<MonsterDefinition>();
    // RANDOM accepts any creature type, but the prefab still has to have a creature definition.
    return definition && (type == MonsterTypeID::RANDOM || definition->MonsterType == type);
}

Task<> OwnedMonsterManager::UnSummon(Ref<Monster> monster) {
    if (!_loadedMonstersData)
        co_return;
    // The move home is recorded and handed to the save before the first wait, so it doesn't depend
    // on the effects playing to their end. The live creature and its record are both changed to
    // keep them in agreement.
    monster->m_currentLevelID = monster->m_homeLevelID;
    WritableCreature(monster->GUID()).m_currentLevelID = monster->m_homeLevelID;
    QzSaveLoad::SaveMonsters(_loadedMonstersData, true);

    co_await Globals::CreateFromPrefabAtAsync("ParticleRoot_UnSummon", monster->RootPosition());
    // The creature may be destroyed during either wait, so it is tested again after each before
    // use.
    if (!monster)
        co_return;
    AudioManager::Instance()->PlayAt(AudioManager::SFX_UnSummonDragon, monster->Position2D());
    co_await FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Info_ReturningToCamp"),
                                          InfoTextColorID::Green, monster);
    if (!monster)
        co_return;
    DrawnObject::CreateMatchParticlesFor(monster);
    // Both ways out give UnSummoned as the reason, which UpdateMonsterData looks for so as to
    // leave the record in the list.
    if (!monster->TrySetToSetToDying(DeathReasonID::UnSummoned, false, k_unSummonTime))
        monster->DestroyDrawnObject(DeathReasonID::UnSummoned);
}

void OwnedMonsterManager::UnSummonAllLevel() {
    // A creature is sent home from a pass level only if no save file loads for it. An unknown
    // level gives null, and the creature stays where it is.
    SendHomeFrom([](const std::string& levelId) {
        const Shared<LevelData> level = LevelDataManager::Get(levelId);
        return level && level->IsPassLevel() && !Level::LoadSaveFileWithID(levelId);
    });
}

void OwnedMonsterManager::UnSummonAllEvent() {
    SendHomeFrom([](const std::string& levelId) {
        const Shared<LevelData> level = LevelDataManager::Get(levelId);
        return level && level->IsEventLevel();
    });
}

// The parameter is a plain function pointer, so the lambdas passed in can't capture anything.
void OwnedMonsterManager::SendHomeFrom(bool (*isLevelToLeave)(const std::string&)) {
    if (!_loadedMonstersData)
        return;
    engine::RunContained("sending creatures home", [&] {
        for (const auto& record : GetHomeMonstersWithPortalsTraval()) {
            // This refers to the old record, which the loop's own list keeps alive while
            // WritableCreature replaces the entry.
            const SaveData_Monster& monster = *record->m_monsterData;
            if (isLevelToLeave(monster.m_currentLevelID))
                WritableCreature(record->m_guid).m_currentLevelID = monster.m_homeLevelID;
        }
        // Saves once after the loop, whether or not a creature was moved.
        QzSaveLoad::SaveMonsters(_loadedMonstersData, true);
    });
}

void OwnedMonsterManager::UpdatePremiumLandMonsterPosition(const Shared<SaveData_OwnedMonsters>& monsterData) {
    constexpr float kRowsToSkip = 17;
    if (!monsterData || !Board::Exists())
        return;
    const Bounds& board = Board::Instance()->m_bounds;
    // Subtracting row 0 cancels the grid's origin and leaves just the world height of 17 rows.
    const float skipped = Board::MapGridToWorld(0, kRowsToSkip).y - Board::MapGridToWorld(0, 0).y;
    for (const auto& [guid, record] : monsterData->OwnedMonsters) {
        record->m_position.x += Globals::Random(board.Min().x + 5, board.Max().x - 10);
        record->m_position.y += Globals::Random(board.Min().y + skipped, board.Max().y - 10);
        record->m_exists_position = true;
    }
}
