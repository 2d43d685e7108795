#pragma once

#include "core/containers/range.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "engine/prelude.h"

#include <string>
#include <string_view>

class DrawnObject;
class LootBundle;
enum class CurrencyID;

// Carries out the taps of one board object: drops its loot, onto free cells or in orbs, and runs its custom call. A tap
// whose loot finds no room is given back, and what it still owes is kept on the object, which saves it; so is a tap
// whose loot is still falling, as if given back, until its last piece is out. The first tap adds the component and the
// last removes it.
class Component_OnTapBehavior : public Component {
public:
    // The tap has been taken from the object's count already. One that comes while another still waits runs after it.
    Task<> Tap();

    // What "On Tap: Custom Script" can name; null for any other name.
    static OnTapBehaviorDefinition::CustomCall FindCustomCall(std::string_view name);

    // ---- Currencies, and items that fly to the main panel (custom_taps_rewards.cpp)
    void CustomCall_EmblemTapped();
    void CustomCall_EventCurrencyTapped();
    void CustomCall_PremiumTapped();
    void CustomCall_PointsTapped();
    void CustomCall_EnergyTapped();
    void CustomCall_SideJob1CreditTapped();
    void CustomCall_Weekend_TapBattery();
    void CustomCall_MushroomAdventure();
    void CustomCall_Match3_AddOneEnergy();
    void CustomCall_Match3_AddThreeEnergy();
    void CustomCall_Match3_AddOneProps() { GrantBoosters(1); }
    void CustomCall_Match3_AddThreeProps() { GrantBoosters(3); }
    void CustomCall_InfiniteEnergy();
    void CustomCall_ElfInfinityEnergy();

    // ---- Chests and offers (custom_taps_chests.cpp)
    void Drop_Loot_CustomLootOnly();
    void CustomCall_StarterPackGoldChestOpen();
    void CustomCall_StarterPackDialogOpen();
    void CustomCall_TimedBundleDialogOpen();
    void CustomCall_OnDailyChestPlinthTapped();
    void CustomCall_FogChestTapped();

    // ---- Taps that another system answers, and effects (custom_taps.cpp)
    void CustomCall_NeighborHealerActivate();
    void CustomCall_MonsterHomeTapped();
    void CustomCall_EggNestTapped();
    void CustomCall_TapMonument();
    void CustomCall_DirectUpgrade();
    void CustomCall_TomeTipTapped();
    void CustomCall_OnTapVuziShip();
    void CustomCall_ElfStoreHouseTapped();
    void CustomCall_FlyADTapped();
    void CustomCall_FogAreaTapped();
    void CustomCall_FogAreaTapped_CloudDungeon();
    void CustomCall_KeyTapped_CloudDungeon();
    void CustomCall_ProgressionDupeDialogOpen();
    void CustomCall_ProgressionDupePurchasedTap();
    void CustomCall_MysteryEggTapped();
    void CustomCall_ShakeCamera();

protected:
    void OnCreated() override;

private:
    // How many drops one orb takes.
    static constexpr RangeI m_lootOrbCapacity{1, 5};

    Task<> TapAfter(Task<> earlierTap);
    Task<> RunTap();
    void PlayTapEffects() const;
    Task<> ShowTapsLeft() const;
    Task<> RefundATap(bool isTooFull);
    void TryOfferPremiumLand();
    void CheckForDoneWithAllTaps();
    void NoteDropsOwed();
    void EndTapUnderway();

    void SetDropCountToItemsLeftInCustomLootBundleIfAvailable();
    // True when all that was owed has dropped.
    Task<bool> DropLoot_NotInOrbs();
    Task<> DropLoot_UseLootOrbs();
    std::vector<std::string> RollBonusLoot() const;
    void DropExtra(const std::string& name) const;
    void CountDropForWeekend() const;
    void TryAttachDropParticlesTo(const Ref<DrawnObject>& droppedItem) const;
    void PositionTapSpawn(const Ref<DrawnObject>& objSpawnedFromTap) const;

    // For the custom calls
    void DoNothing() {}
    bool RefuseForFullPurse() const;
    void FlyTo(const Ref<SceneObject>& counter, std::function<void()> onArrival) const;
    void ShowGain(const std::string& text, CurrencyID currency) const;
    void GrantBoosters(int count);
    Task<> OpenDialogForTimedBundleOrStarterPack(std::string bundleId, bool wasBundlePurchased);

    Ref<DrawnObject> m_owner;
    std::shared_ptr<void> m_ownerPin; // a drop may outlast the object that it comes from
    Shared<OnTapBehaviorDefinition> m_behavior;
    Task<> m_latestTap;
    int m_unfinishedTaps = 0;
    int m_lootLeftToDrop = 0;
    bool m_tapBehaviorSuccess = true; // when not, the next tap first drops what the last one still owes
    bool m_tapUnderway = false;       // the running tap is counted in its object's taps under way
    bool shouldPlayTapAudio = true;
};
