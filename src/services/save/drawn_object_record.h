#pragma once

#include "services/save/drawn_object_fields.h"
#include "services/save/object_part_records.h"
#include "services/sync/save_record.h"

class MatchObjectDefinition;

// One saved board object, creatures included. An optional part is stored only when its m_exists flag is set.
class SaveData_DrawnObject : public SaveRecord, public StreamForm, public FileForm, public SaveData_DrawnObjectFields {
public:
    static constexpr int Format = 6;

    // The definition named by m_prefabName, looked up on first use; null when there is none.
    Shared<MatchObjectDefinition> Definition();
    void SetDefinition(Shared<MatchObjectDefinition> definition);
    Shared<MatchObjectDefinition> GetDefIfValid();
    void SetDefFromLoadedPrefabNameIfValid();
    bool IsValid() const;

    bool HasLoot() const { return m_exists_customLootBundle && m_customLootData && m_customLootData->HasLoot(); }
    // Whether it holds a part of its own (a timer, a site, loot, a label, a creature, a nest, a home, an alarm's
    // bonus).
    bool HasParts() const;
    // Whether two records without parts store the same: the fields that a save writes, and the definition. Records
    // with parts are never the same, since a timer's part holds the moment it was saved.
    bool SavesTheSameAs(const SaveData_DrawnObject& other) const;
    // The same for two records of creatures whose only part is the creature's own, and whose creatures carry nothing
    // or a thing without parts: a creature's part holds no moment, so the same part is stored the same.
    bool SavesTheSameCreatureAs(const SaveData_DrawnObject& other) const;
    // Whether it has no part and writes no name but its definition's: what such a record stores is its plain fields
    // and its definition.
    bool SavesOnlyFieldsAndDefinition() const;

    // The low 32 bits of the id, under which levels and the owned creatures store their objects.
    int ShortGuid() const { return static_cast<int>(m_guid); }
    // False for a tree whose id is damaged.
    static bool ValidateDrawnObjectGuid(const QzSyncObject& drawnObj);

    Json GetMessage();
    static Shared<SaveData_DrawnObject> Parse(const std::string& jsonstr);

    // The plain fields are those of the base.
    std::string m_prefabName;

    // Whether each part is stored, kept together so that the garden's thousands of records hold no padding between
    // them and their parts.
    bool m_exists_tapRechargeTimer = false;
    bool m_exists_deathTimer = false;
    bool m_exists_constructible = false;
    bool m_exists_customLootBundle = false;
    bool m_exists_objectLabelComponent = false;
    bool m_exists_monsterData = false;
    bool m_exists_enemyNexus = false;
    bool m_exists_monsterHome = false;
    bool m_exists_alarmBonus = false;

    Shared<SaveData_Timer> m_tapRechargeTimer;
    Shared<SaveData_Timer> m_deathTimerData;
    Shared<SaveData_Constructible> m_constructibleData;
    Shared<SaveData_LootBundle> m_customLootData;
    Shared<SaveData_ObjectLabelComponent> m_objectLabelComponent;
    Shared<SaveData_Monster> m_monsterData;
    Shared<SaveData_EnemyNexus> m_enemyNexus;
    Shared<SaveData_MonsterHome> m_monsterHomeComponent;

    std::string m_alarmBonusId;
    std::int64_t m_alarmBonusStartingTime = 0; // Ticks.

    std::string seasonIslandWaterOriginPrefab;
    std::string fogChestID;
    std::string fogChestStartUtc;
    std::string fogChestEndUtc;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
    void DescribeFile(BinaryFields& fields) override;
    void DescribeCode(BinaryFields& fields, int version);
    void DescribeFlatPosition(BinaryFields& fields);
    void FinishImport(const QzSyncObject& tree);
    void ReadMessage(const Json& message);
    // What SavesTheSameAs compares but the parts.
    bool SavesTheSameBesidesParts(const SaveData_DrawnObject& other) const;
    // Whether its only part is a creature's.
    bool HasNoPartButACreature() const;
    Shared<MatchObjectDefinition> _definition;
};
