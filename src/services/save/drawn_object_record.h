#pragma once

#include "services/save/object_part_records.h"
#include "services/sync/save_record.h"

class MatchObjectDefinition;

// One saved board object, creatures included. An optional part is stored only when its m_exists flag is set.
class SaveData_DrawnObject : public SaveRecord, public StreamForm, public FileForm {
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

    // The low 32 bits of the id, under which levels and the owned creatures store their objects.
    int ShortGuid() const { return static_cast<int>(m_guid); }
    // False for a tree whose id is damaged.
    static bool ValidateDrawnObjectGuid(const QzSyncObject& drawnObj);

    Json GetMessage();
    static Shared<SaveData_DrawnObject> Parse(const std::string& jsonstr);

    std::uint64_t m_guid = 0;
    std::string m_prefabName;

    bool m_exists_position = false;
    Vector3 m_position{0, 0, 0};

    bool m_exists_tapsLeft = false;
    int m_tapsLeft = 0;
    int m_startingTaps = 0;
    bool m_onTapCostPaid = false;
    bool m_exists_tapRechargeTimer = false;
    Shared<SaveData_Timer> m_tapRechargeTimer;

    bool m_exists_harvestCharges = false;
    int m_harvestChargesLeft = 0;
    int m_startingHarvestCharges = 0;

    bool m_exists_deathTimer = false;
    Shared<SaveData_Timer> m_deathTimerData;
    bool m_exists_constructible = false;
    Shared<SaveData_Constructible> m_constructibleData;
    bool m_exists_customLootBundle = false;
    Shared<SaveData_LootBundle> m_customLootData;
    bool m_exists_spawnChargesLeft = false;
    int m_spawnChargesLeft = 0;
    bool m_exists_dynamicStrength = false;
    float m_dynamicStrength = 0; // The amount that a currency object is worth.
    bool m_exists_objectLabelComponent = false;
    Shared<SaveData_ObjectLabelComponent> m_objectLabelComponent;
    bool m_exists_monsterData = false;
    Shared<SaveData_Monster> m_monsterData;
    bool m_exists_enemyNexus = false;
    Shared<SaveData_EnemyNexus> m_enemyNexus;
    bool m_exists_monsterHome = false;
    Shared<SaveData_MonsterHome> m_monsterHomeComponent;

    float m_hp = 0;
    bool m_isBeingCarried = false;
    bool m_wasDeadWhenSaved = false;

    bool m_exists_alarmBonus = false;
    std::string m_alarmBonusId;
    std::int64_t m_alarmBonusStartingTime = 0; // Ticks.

    int m_widthInTiles = 0;
    int m_heightInTiles = 0;
    bool m_requiresCellPlacement = false;
    bool m_isOriginalObjectInitialized = false;

    int dupeADCount = 0; // Times duplicated by watching an advert.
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
    Shared<MatchObjectDefinition> _definition;
};
