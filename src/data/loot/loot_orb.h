#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

#include <array>
#include <string>
#include <vector>

class DrawnObject;
class LootBundle;
class LootTable;
class SaveData_DrawnObject;

// A bubble that holds objects until the player taps it. The items are its board object's loot bundle; this shows them
// in turn, and gives the bubble a look and a price to match.
class LootOrb : public Component {
public:
    // The largest sum of item levels for each look of the bubble.
    static constexpr std::array k_itemLevelMaxesForLootOrbSprites{2, 4, 7, 12, 16, 20};

    void Describe(Fields& fields) override;

    // ---- Each gives the orb's board object, which the caller places.
    static Task<Ref<DrawnObject>> Create(Shared<LootTable> lootTable, int numItems);
    // Empties the bundle.
    static Task<Ref<DrawnObject>> Create(Shared<LootBundle> lootBundle);
    static Ref<DrawnObject> Create(const std::vector<Shared<SaveData_DrawnObject>>& savedObjects);
    static Ref<DrawnObject> Create(const std::string& soloDropPrefab);
    // Holds the object as it is now, and stands where it does. The caller removes the object.
    static Ref<DrawnObject> CreateFromInstance(const Ref<DrawnObject>& existingObjectToCopy);

    void AddTreasure(const std::string& name);
    void AddTreasure(const Shared<SaveData_DrawnObject>& drawnObjsSaveData);
    void AddTreasures(const std::vector<Shared<SaveData_DrawnObject>>& savedObjects);
    void AddAllTreasures(const Shared<LootBundle>& bundle);
    // An empty orb fills itself from its own tap table.
    void SetDefaultLootIfNeeded();
    void RefreshDynamicSellValue();

    Task<> SetTreasureSprite(std::string name);
    // Shows the next item.
    Task<> RefreshLootSprite();
    Task<> RefreshOrbSprite();
    std::string GetDesiredOrbSpritePrefabNameAndSetTapAudioOverrideIfNeeded();

    Ref<DrawnObject> m_drawnObject;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnBecameVisible() override { _isVisible = true; }
    void OnBecameInvisible() override { _isVisible = false; }

private:
    void Update() override;
    const Shared<LootBundle>& Bundle() const;
    void RemoveTreasureSprite();
    void HoldStill(const Ref<DrawnObject>& picture) const;
    void FitInsideBubble(const Ref<DrawnObject>& picture) const;

    Ref<SceneObject> innerItem;
    Ref<DrawnObject> saveDrawnObject; // the picture inside
    int m_lootSpriteIndex = 0;
    Timer m_lootSpriteTimer;
    bool m_orbSpriteRefreshed = false;
    bool _isVisible = false;
};
