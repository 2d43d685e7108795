#pragma once

#include "core/containers/range.h"
#include "data/definitions/prefab_db.h"
#include "data/loot/loot_table_ref.h"
#include "engine/prelude.h"

class AudioClipRef;
class Component_OnTapBehavior;
class DrawnObject;
class ExcelRow;
struct LootListDefinition;

// What tapping a kind of object does: the tap columns of its row.
class OnTapBehaviorDefinition {
public:
    using CustomCall = void (Component_OnTapBehavior::*)();

    OnTapBehaviorDefinition(const ExcelRow& row, bool addressable);
    // Null for a row that has no drop, death, particles, call or sound.
    static Shared<OnTapBehaviorDefinition> CreateIfHasBehaviors(const ExcelRow& row, bool addressable);

    // Decides whether the tap may be taken, takes it, and hands it to the object's tap component.
    void ActivateTapBehavior(const Ref<DrawnObject>& objectTapped) const;
    void TryCollectTapPayment(const Ref<DrawnObject>& objectTapped) const;
    bool HasOnTapGemCost() const { return OnTapGemCost > 0; }

    // Null where the row names none.
    Shared<LootTable> CreateOnTap() const { return _createOnTapRef.LootTable(); }
    Shared<LootTable> BonusLoot() const { return _bonusLootRef.LootTable(); }
    Shared<LootTable> BonusLoot_2() const { return _bonusLoot_2Ref.LootTable(); }
    const LootTableRef& CreateOnTapRef() const { return _createOnTapRef; }
    Ref<SceneObject> OnTapParticles() const { return _onTapParticlesRef.Prefab(); }

    bool HasTapAudioClip() const { return static_cast<bool>(_audioClipRef); }
    void PlayTapClip(Vector2 location) const;

    int OnTapGemCost = 0; // paid once, before the first tap
    RangeI CreationCount_Range;
    bool UseLootOrb = false;
    bool ShrinkOnTap = false;
    bool DieOnTap = false; // after its last tap
    CustomCall Event_CustomTapFunction = nullptr;

    bool Has_AutoTap = false;
    float AutoTap_Seconds = -1;
    bool RechargesTaps = false;
    float RechargeTapEveryNSeconds = 0;
    int RechargeGemsCost = 0; // to skip a whole wait

    Shared<LootListDefinition> BonusLootList;
    RangeI BonusLootCount_Range;
    RangeI BonusLoot_2_CountRange;
    float BonusLoot_2_Chance = 1;

private:
    void TryOfferRecharge(const Ref<DrawnObject>& objectTapped) const;

    LootTableRef _createOnTapRef;
    LootTableRef _bonusLootRef;
    LootTableRef _bonusLoot_2Ref;
    PrefabRef _onTapParticlesRef;
    Shared<AudioClipRef> _audioClipRef;
};
