// The names of the custom tap calls, and those of them that hand the tap to another system.

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/taps/component_on_tap_behavior.h"
#include "data/taps/custom_calls.h"
#include "economy/ads/fly_ad_system.h"
#include "fx/components/component_tome_tip_obj.h"
#include "fx/components/direct_upgrade_object.h"
#include "fx/components/flasher.h"
#include "fx/tween/game_tween.h"
#include "game/game.h"
#include "game/levels/event_map.h"
#include "game/quests/daily_quest_manager.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/fog/cloud_dungeon.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/creatures/component_monster_home.h"
#include "garden/creatures/component_nest.h"
#include "garden/creatures/monument_upgrade.h"
#include "garden/extras/elf_store_house_manager.h"
#include "garden/extras/qz_progression_dupe_controller.h"
#include "garden/extras/ui_cloud_key_tip.h"
#include "garden/objects/drawn_object.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/ui_system.h"

// Looks up the method that a row names in its custom script column. The definition's constructor
// keeps the result as Event_CustomTapFunction. A name that is in the table but has nothing to do
// still gives a pointer, so it can be told from a name that is not there.
OnTapBehaviorDefinition::CustomCall Component_OnTapBehavior::FindCustomCall(std::string_view name) {
// The key is the method's own name turned into text. Renaming a method therefore changes the name
// that rows must use, and a row with the old name then finds nothing.
#define CALL(method) {#method, &Component_OnTapBehavior::method}
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program, so the map never holds a view of freed text. A key added here must be a literal
    // too.
    static const std::map<std::string_view, OnTapBehaviorDefinition::CustomCall> calls{
        CALL(CustomCall_DirectUpgrade),
        CALL(CustomCall_EggNestTapped),
        CALL(CustomCall_ElfInfinityEnergy),
        CALL(CustomCall_ElfStoreHouseTapped),
        CALL(CustomCall_EmblemTapped),
        CALL(CustomCall_EnergyTapped),
        CALL(CustomCall_EventCurrencyTapped),
        CALL(CustomCall_FlyADTapped),
        CALL(CustomCall_FogAreaTapped),
        CALL(CustomCall_FogAreaTapped_CloudDungeon),
        CALL(CustomCall_FogChestTapped),
        CALL(CustomCall_InfiniteEnergy),
        CALL(CustomCall_KeyTapped_CloudDungeon),
        CALL(CustomCall_Match3_AddOneEnergy),
        CALL(CustomCall_Match3_AddOneProps),
        CALL(CustomCall_Match3_AddThreeEnergy),
        CALL(CustomCall_Match3_AddThreeProps),
        CALL(CustomCall_MonsterHomeTapped),
        CALL(CustomCall_MushroomAdventure),
        CALL(CustomCall_MysteryEggTapped),
        CALL(CustomCall_NeighborHealerActivate),
        CALL(CustomCall_OnDailyChestPlinthTapped),
        CALL(CustomCall_OnTapVuziShip),
        CALL(CustomCall_PointsTapped),
        CALL(CustomCall_PremiumTapped),
        CALL(CustomCall_ProgressionDupeDialogOpen),
        CALL(CustomCall_ProgressionDupePurchasedTap),
        CALL(CustomCall_ShakeCamera),
        CALL(CustomCall_SideJob1CreditTapped),
        CALL(CustomCall_StarterPackDialogOpen),
        CALL(CustomCall_StarterPackGoldChestOpen),
        CALL(CustomCall_TapMonument),
        CALL(CustomCall_TimedBundleDialogOpen),
        CALL(CustomCall_TomeTipTapped),
        CALL(CustomCall_Weekend_TapBattery),
        CALL(Drop_Loot_CustomLootOnly),

        // Rows name these only to make their objects tappable.
        {"CustomCall_JeweledEggTapped", &Component_OnTapBehavior::DoNothing},
        {"CustomCall_LevelNumPackage", &Component_OnTapBehavior::DoNothing},
        {"CustomCall_OnTapAlarmBonus", &Component_OnTapBehavior::DoNothing},
        {"CustomCall_ScorePuzzle_Generator", &Component_OnTapBehavior::DoNothing},
        {"CustomCall_WaterIconTapped", &Component_OnTapBehavior::DoNothing},
    };
#undef CALL
    const auto found = calls.find(name);
    // An unknown name is not an error here. The caller gets null, the same as for a row that names
    // no call.
    return found == calls.end() ? nullptr : found->second;
}

void Component_OnTapBehavior::CustomCall_NeighborHealerActivate() {
    CustomCalls::NeighborHealerActivate_Tapped(m_owner);
}

void Component_OnTapBehavior::CustomCall_MonsterHomeTapped() {
    // An object without a home ignores the tap.
    if (m_owner->Home())
        m_owner->Home()->Tapped();
}

void Component_OnTapBehavior::CustomCall_EggNestTapped() {
    // When the tap comes through ActivateTapBehavior, SpendTap has already run, so the nest is
    // told the taps that remain. With three taps before the tap, it gets two, unless the kind has
    // infinite taps, which are not counted.
    if (const auto nest = GetComponent<Component_Nest>())
        nest->Tapped(m_owner->m_tapsLeft);
    // The flash does not depend on the nest being there.
    Flasher::FlashWhite(m_owner);
}

void Component_OnTapBehavior::CustomCall_TapMonument() {
    if (const auto monument = GetComponent<MonumentUpgrade>())
        monument->Tapped();
}

// Each tap flips the upgrade button between shown and hidden.
void Component_OnTapBehavior::CustomCall_DirectUpgrade() {
    const auto temple = GetComponent<DirectUpgradeObject>();
    // The component can be there before its button is, so both are checked.
    if (!temple || !temple->m_directUpgradeUI)
        return;
    const Ref<Component_NGUI_DirectUpgrade> button = temple->m_directUpgradeUI;
    // Read before anything changes, since the current state decides which way this tap goes.
    const bool show = !button->Object()->IsActive();
    // The button is set up again at each opening, so that it follows the object's present
    // strength. Closing skips this. A strength of 2.9 is passed as 2.
    if (show)
        button->Init(engine::TruncateToInt(m_owner->Strength()));
    button->Object()->SetActive(show);
}

void Component_OnTapBehavior::CustomCall_TomeTipTapped() {
    if (const auto tome = GetComponent<Component_TomeTipObj>())
        tome->DrawnObjectTapped();
}

void Component_OnTapBehavior::CustomCall_OnTapVuziShip() {
    // The tap is dropped while there is no quest manager.
    if (const auto& quests = Game::Instance()->DailyQuestManager_)
        quests->OnTap();
}

void Component_OnTapBehavior::CustomCall_ElfStoreHouseTapped() {
    auto& storehouse = ElfStoreHouseManager::Instance();
    if (!storehouse.IsOpen())
        return;
    // Only an empty reference is filled, so the first object tapped stays the one that is
    // recorded, and a later tap on another does not replace it.
    if (!storehouse.eggHouseTran)
        storehouse.eggHouseTran = Object();
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_ElfStoreHouse"));
}

void Component_OnTapBehavior::CustomCall_FlyADTapped() {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_FlyAD>(m_owner));
}

void Component_OnTapBehavior::CustomCall_FogAreaTapped() {
    const auto area = GetComponent<Component_FogArea>();
    if (!area)
        return;
    // Gold fog goes to the event map only inside an event area. The same premium fog elsewhere,
    // and ordinary fog anywhere, handles its own tap.
    if (Game::InAnEventArea() && area->IsAnyPremiumType())
        EventMap::Current().TapGoldFog(area);
    else
        area->Tapped();
}

// Shows which key opens this fog, by way of the keyhole cell that belongs to the same fog group.
void Component_OnTapBehavior::CustomCall_FogAreaTapped_CloudDungeon() {
    const auto area = GetComponent<Component_FogArea>();
    if (!area)
        return;
    const Ref<Cell> keyhole = CloudDungeon::FindKeyholeCellForFogId(area->m_fogGroup);
    // A fog group may have no keyhole cell, or a cell with no key set. In both cases no tip
    // appears.
    if (keyhole && keyhole->KeyObjectDefinition)
        UI_CloudKey_Tip::ShowUI(keyhole->KeyObjectDefinition->PrefabName);
    // Reached with or without a tip, but not when the object has no fog area, since that case has
    // returned above.
    MasterObjectMover::Instance().DeselectActiveObject();
}

void Component_OnTapBehavior::CustomCall_KeyTapped_CloudDungeon() {
    // The indicator is searched for among the children too, so it need not sit on the tapped
    // object itself.
    if (const auto indicator = GetComponentInChildren<Component_KeyIndicator>())
        indicator->ShowInfoPopup();
}

void Component_OnTapBehavior::CustomCall_ProgressionDupeDialogOpen() {
    QzProgressionDupeController::CustomCall_ProgressionDupeDialogOpen(m_owner);
}

void Component_OnTapBehavior::CustomCall_ProgressionDupePurchasedTap() {
    QzProgressionDupeController::CustomCall_ProgressionDupePurchasedTap(m_owner);
}

void Component_OnTapBehavior::CustomCall_MysteryEggTapped() {
    GameTween::ShakeCamera_VerticalImpact();
    AudioManager::Instance()->Play(AudioManager::SFX_LevelComplete_5);
    CameraManager::Instance()->CenterAt(m_owner->DrawnX(), m_owner->DrawnY());
    // The callback captures nothing, so it does not need the egg or this component to exist when
    // it runs.
    Globals::WaitThenDo(1, [] {
        // Measured inside the callback, after the delay, so the fireworks follow where the camera
        // is by then and not where it was at the tap.
        const Rect view = Globals::GetWorldSpaceRectOfScreenByRatio(0, 0, 1, 1);
        Globals::PlayFireworksAt(2, {view.Center().x, view.y});
    });
    // Scheduling does not block, so this second shake comes right after the camera call, ahead of
    // the fireworks.
    GameTween::ShakeCamera_VerticalImpact();
}

void Component_OnTapBehavior::CustomCall_ShakeCamera() {
    GameTween::ShakeCamera();
}
