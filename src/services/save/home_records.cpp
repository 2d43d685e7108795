/*
 * Stores what belongs to the home but is kept apart from its level: objects and rewards waiting to
 * be handed over, a summary of the garden, and the player's creatures. The first four records only
 * map their fields to tree keys. The creatures also have a stream and a message form, and their
 * readers check each entry, so that one bad creature does not cost the others.
 */
#include "services/save/home_records.h"

#include "services/sync/binary_fields.h"
#include "services/sync/tree_fields.h"

using EmptyChildren = TreeFields::EmptyChildren;

// Objects are keyed by their guid, and empty children are passed over instead of becoming blank
// objects.
void SaveData_BringHome::DescribeTree(TreeFields& fields) {
    constexpr int kLevelIdKey = 1;
    fields.AddKeyed(SyncData_BringHome::Keys::DrawnObjects, m_drawnObjectsData, &SaveData_DrawnObject::m_guid,
                    EmptyChildren::Skip);
    fields.Add(kLevelIdKey, BringLevelID);
}

void SaveData_BringEventLevel::DescribeTree(TreeFields& fields) {
    fields.AddKeyed(SyncData_BringEventLevel::Keys::DrawnObjects, m_drawnObjectsData, &SaveData_DrawnObject::m_guid,
                    EmptyChildren::Skip);
}

void SaveData_HomeStats::DescribeTree(TreeFields& fields) {
    using Key = SyncData_HomeStats::Keys;
    fields.Add(Key::DragonPower, m_dragonPower);
    fields.Add(Key::UnhealedLand, m_unhealedLand);
    fields.Add(Key::HealedLand, m_healedLand);
    fields.Add(Key::FogTilesLeft, m_fogTilesLeft);
    fields.Add(Key::RunningScore, m_runningScore);
    fields.Add(Key::BestDragon1, m_bestDragon1);
    fields.Add(Key::BestDragon2, m_bestDragon2);
    fields.Add(Key::BestDragon3, m_bestDragon3);
    fields.Add(Key::StarsEarned, m_starsEarned);
    fields.Add(Key::HomeSleepDiscount, m_homeSleepDiscount);
    fields.Add(Key::BestHomeId, m_bestHomeId);
}

// The rewards are stored by position, so their order in the list matters.
void SaveData_HomeRewardList::DescribeTree(TreeFields& fields) {
    fields.AddInOrder(SyncData_HomeRewardList::Keys::PanelDelayBringHomeList, m_panelDelayBringHomeList,
                      EmptyChildren::Skip);
}

// A usable creature needs both a prefab name and monster data.
bool SaveData_OwnedMonsters::IsInvalidMonsterData(const SaveData_DrawnObject& data) {
    return data.m_prefabName.empty() || !data.m_monsterData;
}

// Writing keys the creatures by their short guid, while reading rebuilds the map under the full
// m_guid of each record.
void SaveData_OwnedMonsters::DescribeTree(TreeFields& fields) {
    constexpr auto kKey = SyncData_OwnedMonsters::Keys::Monsters;
    if (!fields.IsImporting()) {
        auto creatures = OwnedMonsters.Values();
        fields.AddKeyed(kKey, creatures, &SaveData_DrawnObject::ShortGuid);
        return;
    }

    OwnedMonsters.Clear();
    for (const QzSyncObject& child : fields.Tree().Child(kKey).GetUnorderedList()) {
        // The guid is checked before the record is built. A bad one is logged and skipped; an
        // empty child is skipped silently.
        if (!SaveData_DrawnObject::ValidateDrawnObjectGuid(child)) {
            Log::Error("Found invalid monster in owned monsters list!");
        } else if (!child.IsEmpty()) {
            const auto creature = ImportRecord<SaveData_DrawnObject>(child);
            OwnedMonsters.Add(creature->m_guid, creature);
        }
    }
}

void SaveData_OwnedMonsters::DescribeStream(BinaryFields& fields) {
    if (fields.Version(SaveFormat) < 1) {
        return;
    }
    auto creatures = OwnedMonsters.Values();
    // This trims a local list, so creatures of other homes stay in the map. The null check has to
    // come first, as the home is read through m_monsterData.
    std::erase_if(creatures, [&](const auto& creature) {
        return !creature->m_monsterData || (!levelId.empty() && creature->m_monsterData->m_homeLevelID != levelId);
    });
    fields.Add(creatures);
    if (!fields.IsReading()) {
        return;
    }

    // The map is cleared only after the list has been read, so an exception during the read leaves
    // the old creatures in place.
    OwnedMonsters.Clear();
    for (const auto& creature : creatures) {
        if (IsInvalidMonsterData(*creature)) {
            continue;
        }
        // Creatures read for one home are placed there, whatever home or current level the stream
        // gave them.
        if (!levelId.empty()) {
            creature->m_monsterData->m_homeLevelID = creature->m_monsterData->m_currentLevelID = levelId;
        }
        OwnedMonsters.Add(creature->m_guid, creature);
    }
}

// Sends the whole map; unlike the stream, it does not filter by levelId.
Json SaveData_OwnedMonsters::GetMessage() {
    Json creatures = Json::Array();
    for (const auto& [guid, creature] : OwnedMonsters) {
        creatures.Add(creature->GetMessage());
    }
    return Json::Object({{"monsters", creatures}});
}
