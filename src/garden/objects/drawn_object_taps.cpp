/*
 * Handles what a finger does to a garden object: taps, double taps, paying to unlock it, selecting
 * it, and the markers drawn around it meanwhile. A tap runs from Tapped through ConfirmedTap to
 * TriggerTapBehavior, while a double tap goes straight to TriggerTapBehavior and may then send a
 * creature. Select marks the object, highlights it and shows its info, and Deselect takes that
 * down again and settles the object on the board. Markers and tap times live in an extras record
 * that may be absent, so writers go through Extras() and readers through ExtrasOrNone() or a check
 * of m_extra.
 */
#include "garden/objects/drawn_object.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/match_recipe.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_table.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "economy/currencies.h"
#include "economy/currency_id.h"
#include "engine/scene/templates.h"
#include "engine/system/preferences.h"
#include "fx/components/component_object_info_bar.h"
#include "game/consts.h"
#include "game/game.h"
#include "garden/board/camera_manager.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/component_monster_home.h"
#include "garden/creatures/monster.h"
#include "garden/extras/charge_visualizers.h"
#include "garden/objects/made_ahead.h"
#include "garden/objects/object_anim.h"
#include "garden/objects/object_names.h"
#include "progress/tips/game_tip_type_id.h"
#include "progress/tips/tome_tip.h"
#include "progress/tutorial/tutor_steps.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/analytics/econ_types.h"
#include "services/save/drawn_object_record.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/hud/app_resource_constant.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Both the definition and the player's setting must ask for it; with the setting off, such an
// object reacts to a plain tap like the rest.
bool WantsTapConfirmation(const MatchObjectDefinition& definition) {
    return definition.ConfirmOnTap && Game::TapConfirmSettingOn;
}

// A merge-click step can name two prefabs, and a tap on either one completes it. Other tutorial
// steps are left alone.
void AdvanceTapTutorial(const std::string& tapped) {
    const auto tutor = UI_TutorManager::Instance();
    if (tutor && tutor->IsInTutorType<UI_TutorMergeClick>() &&
        (tutor->curTargetPrefab == tapped || tutor->curTargetPrefab2 == tapped))
        tutor->GoNextTutor();
}

// The most kinds that a tap's loot table names to read ahead: a larger table is a lottery whose prizes are left to the
// frames that show them.
constexpr size_t kMostTapLootRead = 8;

} // namespace

// Gathers names from the recipe, the tap loot and the object's own bundle into a set, so that a
// kind named by several of them is asked for once. The object must have a definition.
void ReadAheadWhatItMakes(DrawnObject& object) {
    std::set<std::string> names;
    const MatchObjectDefinition& definition = *object.Definition;
    if (definition.MatchRecipe_)
        names.insert(definition.MatchRecipe_->m_defaultOutput.GetOutputName());
    if (definition.TapBehavior) {
        if (const Shared<LootTable> loot = definition.TapBehavior->CreateOnTap()) {
            const std::vector<std::string> kinds = loot->GetAllLoots();
            // The limit is all or nothing: a table of 8 kinds is read whole, one of 9 adds no
            // names at all.
            if (kinds.size() <= kMostTapLootRead)
                names.insert(kinds.begin(), kinds.end());
        }
    }
    if (object.HasCustomLoot()) {
        const Shared<LootBundle>& bundle = object.CustomLootBundle();
        names.insert(bundle->PrefabLoot.begin(), bundle->PrefabLoot.end());
        for (const LootBundle::SavedItem& item : bundle->InstanceLoot) {
            if (item)
                names.insert(item->m_prefabName);
        }
        // The loot orb templates are added only for an object that carries its own bundle.
        names.insert(AppResourceConstant::AssetTemplate_LootOrbs.begin(),
                     AppResourceConstant::AssetTemplate_LootOrbs.end());
    }
    for (const std::string& name : names) {
        // A name may stand for an object definition or for a bare template. The definition is
        // tried first, and a name that is neither is passed over.
        if (const Shared<MatchObjectDefinition> made = MatchObjectDefinition::GetDefinition(name))
            pictures_ahead::ReadNamedBy(made->PrefabName);
        else if (engine::Templates::Exists(name))
            pictures_ahead::ReadNamedBy(name);
    }
}

// Does nothing for an object that wants confirmation; ConfirmedTap is the entry that skips that
// question.
void DrawnObject::Tapped() {
    if (!InTappableState() || WantsTapConfirmation(*Definition))
        return;
    // In this event area, objects on sticky cells ignore taps, with the generator as the one
    // exception.
    if (Game::InAnEventArea_Type2_ScorePuzzle() && Definition->PrefabName != "ScorePuzzle_Generator" &&
        IsOnStickyCell())
        return;
    ConfirmedTap();
}

// Checks neither the tappable state nor the sticky cell, so a caller other than Tapped must have
// settled those itself.
void DrawnObject::ConfirmedTap() {
    TriggerTapBehavior();
    if (Definition->DragonBreakable && AvailableForGeneralUse())
        Monster::TrySendAttackerToTarget(this);
    TryRemoveTapArrow();
    UpdateEverTapped();
}

// The flag sits on the definition rather than on this object, so the first tap on one object
// counts for all that share its definition. The name also goes on a list, where AddUnique keeps it
// from appearing twice.
void DrawnObject::UpdateEverTapped() {
    if (!Definition->ShowTapArrowBeforeFirstTap || Definition->EverTapped)
        return;
    Definition->EverTapped = true;
    engine::AddUnique(MatchObjectDefinition::TapArrow_EverTappedList, Definition->PrefabName);
}

void DrawnObject::DoubleTapped() {
    if (WantsTapConfirmation(*Definition))
        return;
    TriggerTapBehavior();
    // A player who taps away at an object for its loot does not mean to send a creature.
    const auto& lastTap = ExtrasOrNone().m_tapToSendDragonTimeStamp;
    // TriggerTapBehavior has just run, so if the object had a tap to give, the stamp is from this
    // very moment and no creature is sent. Once the taps are used up the stamp no longer moves,
    // and creatures are held back only until the timeout since the last paying tap has passed.
    const bool isTappingForLoot = lastTap && static_cast<float>(TimeStamp::GetElapsedSecondsSince(*lastTap)) <=
                                                 k_secondsTimeoutAfterTapToActivateBeforeDoubleTapSendsDragon;
    if (!isTappingForLoot)
        Monster::TrySendDragonToInteractWithTarget_FromDoubleTap(this);
}

void DrawnObject::TriggerTapBehavior() {
    if (!Definition)
        return;
    if (Definition->TapBehavior) {
        // Asked before the behavior runs, since that may use up the last tap; asked afterwards,
        // the tap that emptied the object would leave no time stamp.
        const bool hadTaps = HasTapsAvailable();
        Definition->TapBehavior->ActivateTapBehavior(this);
        if (hadTaps)
            Extras().m_tapToSendDragonTimeStamp = TimeStamp::Current();
    }
    // Reached even when the object has no tap behavior or no taps left, so the tutorial still
    // moves on.
    AdvanceTapTutorial(Definition->PrefabName);
}

// Gives back taps up to the starting count; a full object returns early, without a save or any
// refresh.
void DrawnObject::TryReplenishTap() {
    if (m_tapsLeft >= m_startingTaps)
        return;
    // The whole "or" is the condition. With 5 starting taps, an object at 2 goes to 3 anywhere,
    // while an empty one goes to 1 in a home area and straight back to 5 elsewhere.
    m_tapsLeft = Game::InAHomeArea() || m_tapsLeft > 0 ? m_tapsLeft + 1 : m_startingTaps;
    NoteSavedChange();
    if (m_tapVisualizer)
        m_tapVisualizer->TapAmountChanged();
    RefreshNeedEnergyTag();
    TryAddTapArrow();
    RefreshShrinkScaleFromTapOrHarvest();
}

// Needs a definition with a tap behavior, which HasTapGemCost can tell. The paid flag makes a
// second confirmation return before it can charge again.
void DrawnObject::TapPaymentConfirmed() {
    if (m_onTapCostPaid)
        return;
    const std::string reductionKey = "ReduceOpenChestCost_" + m_guidString;
    const int cost = Definition->TapBehavior->OnTapGemCost;
    // The clamp keeps the price between 0 and the full cost: at a cost of 50, a saved reduction of
    // 20 gives 30, and one of 80 counts as 50 and gives 0.
    const int price = cost - engine::Clamp(engine::Preferences::GetInt(reductionKey), 0, cost);
    // Leaving here keeps the saved reduction, so it still counts when the player comes back with
    // enough.
    if (!Currencies::CanAfford(CurrencyID::Premium, price))
        return;
    // The used reduction, the charge and the paid flag belong to one purchase, so they are changed
    // inside a single grouped save.
    QzSaveLoad::SaveTogether([&] {
        engine::Preferences::DeleteKey(reductionKey);
        Currencies::Charge(CurrencyID::Premium, price, EnumEconSpendType::UNLOCK);
        m_onTapCostPaid = true;
        NoteSavedChange();
        TryRemoveLock(true);
    });
}

// An object with infinite taps has one available whatever its counter says.
bool DrawnObject::HasTapsAvailable() const {
    return m_tapsLeft > 0 || Definition->InfiniteTaps;
}

bool DrawnObject::HasTapGemCost() const {
    return Definition && Definition->TapBehavior && Definition->TapBehavior->OnTapGemCost > 0;
}

// Turns false for good once the cost is paid, and is false from the start for objects without a
// cost.
bool DrawnObject::OnTapRequiresPayment() const {
    return HasTapGemCost() && !m_onTapCostPaid;
}

// Holds only in a home area; elsewhere a paid object still answers false.
bool DrawnObject::WasUnlockedWithGems() const {
    return HasTapGemCost() && m_onTapCostPaid && Game::InAHomeArea();
}

std::string DrawnObject::GetDescriptionForInfoBar() const {
    return Definition->DescriptionShort_Base();
}

// Null while the HUD or its main panel does not exist, so callers test the result before using it.
Ref<Component_ObjectInfoBar> DrawnObject::InfoBar() {
    const auto hud = CommonUISystem::Instance();
    return hud && hud->mainPanel ? hud->mainPanel->ObjectInfoBar : nullptr;
}

void DrawnObject::Select() {
    Extras()._selectObjectTimer.SetToNow();
    ReadAheadWhatItMakes(*this);
    if (const auto camera = CameraManager::Instance())
        camera->ClearFollowTarget();
    m_selected = true;
    if (Definition->PrefabName != object_names::kDailyChestPlinth)
        ObjectAnim::PlayGrabbed(this);
    AudioManager::Instance()->PlayAt(AudioManager::SFX_SelectObject1, Position2D());

    if (!Definition->HideInfoAndHighlight) {
        HighlightGreen();
        if (const auto bar = InfoBar())
            bar->ShowFor(this, false);
        if (!Definition->Draggable && !IsAnEnemy() && Game::InAHomeArea())
            TomeTip::ShowGameTip(GameTipTypeID::Tip_ImmovableObjects);
    }
    ShowSelectionTip();
    // FocusedHome is shared by all homes, so the latest selected home replaces the one before.
    // Selecting an object that is no home leaves it as it was.
    if (m_homeComponent)
        Component_MonsterHome::FocusedHome = m_homeComponent;
}

// The coin tip shows at each selection. The egg tip shows once: its name doubles as the name of
// the saved flag, which is set after the first showing.
void DrawnObject::ShowSelectionTip() const {
    const std::string& tip = Definition->Selected_GameTip;
    if (tip == "Tip_TapCoin") {
        TomeTip::ShowGameTip(Definition);
    } else if (const StoredFlag& shown = Consts::SaveKey_TipUniversalEgg; tip == shown.Name() && !shown.Exists()) {
        TomeTip::ShowGameTip(Definition);
        shown.Set(true);
    }
}

void DrawnObject::Deselect() {
    MasterObjectMover::Instance().DeselectIfActiveObject(this, true);
    m_selected = false;
    RemoveHighlight();
    RemoveHighlightWhite(false);
    if (const auto bar = InfoBar())
        bar->ObjectDeselected(this);
    // An object on its way to the UI or dying has lost its highlights by now, but must not be put
    // back on a cell.
    if (IsFlyingToUI() || IsDying())
        return;

    // A target cell other than the current one means a move is still open. If that cell can take
    // the object, nothing more is done here; otherwise its occupants are pushed aside or the
    // placement counts as invalid.
    if (m_targetMetaCell && !m_targetMetaCell->Equals(m_metaCell)) {
        if (!m_targetMetaCell->CanBeOccupiedBy(this))
            TryOccupyTargetMetaCellByPushingOccupants_OtherwiseInvalidPlacementDrop();
    } else if (!IsIn({MatchStateID::SwoopingToCell, MatchStateID::SwoopingToOffGridLocation})) {
        // Reached when there is no other cell to go to and no swoop is under way that settling
        // would cut short.
        SettleInFootprint();
    }
}

// A marker's pictures are read from the moment it is made, as the finger comes down, on the readers meanwhile, so
// that the rest of the frame's work, the info bar's and the drawing's, runs beside them, where the frame's drawing
// read them itself: kept ready for good, the markers cost the crowded garden too much memory.
Ref<SceneObject> DrawnObject::AttachHighlight(const std::string& templateName) const {
    // Without a root there is nothing to hang the marker on, and the result is null.
    const Ref<SceneObject> highlight = m_root ? Globals::CreateFromPrefabAt(templateName, 0, 0, 0) : nullptr;
    if (highlight) {
        highlight->SetParent(m_root, false);
        pictures_ahead::Read(*highlight);
    }
    return highlight;
}

// A 2x1 object that needs cells gives "Highlight_Yellow2x1" for Yellow. A size outside the list,
// or an object that needs no cells, falls back to "Highlight Circle_Yellow1x1".
std::string DrawnObject::HighlightPrefabName(std::string_view color) const {
    static const std::vector<std::string> kSizes = {"1x1", "1x2", "2x1", "2x2", "3x2", "3x3"};
    const std::string size = GetDimensionSuffix(Definition->WidthInTiles, Definition->HeightInTiles);
    if (RequiresCellPlacement() && engine::Contains(kSizes, size))
        return fmt::format("Highlight_{}{}", color, size);
    return fmt::format("Highlight Circle_{}1x1", color);
}

// Returns the yellow marker. It can also put a tip on screen, so call it only when the marker is
// really about to be shown.
std::string DrawnObject::GetBlackHighlightPrefabName() const {
    if (Game::InAHomeArea() && DrawnObjectLists.ContainsKey(Definition) && !HasTapsAvailable())
        TomeTip::ShowGameTip(GameTipTypeID::Tip_NonMatchingObjects);
    return HighlightPrefabName("Yellow");
}

// Chooses the marker by the first case that fits: not draggable, not mergeable, mergeable without
// cells, and last mergeable on cells. Only the last also marks the others of its kind.
void DrawnObject::HighlightGreen() {
    if (!Verify() || didDestroyComponent || IsFlyingToUI() || IsDying())
        return;
    // The old markers go first, since overwriting m_highlight would drop the handle needed to
    // destroy the one it holds.
    RemoveSelectionVisuals();
    if (!Definition->Draggable) {
        Extras().m_highlight = AttachHighlight(GetBrownHighlightPrefabName());
    } else if (!CanMerge()) {
        Extras().m_highlight = AttachHighlight(GetBlackHighlightPrefabName());
    } else if (!RequiresCellPlacement()) {
        Extras().m_highlight = AttachHighlight("Highlight Circle");
    } else {
        HighlightWhite();
        SetGridObjectHighlight("Highlight_SelectedObject");
    }
}

bool DrawnObject::SetGridObjectHighlight(const std::string& baseName) {
    RemoveHighlight();
    Extras().m_highlight =
        AttachHighlight(baseName + GetDimensionSuffix(Definition->WidthInTiles, Definition->HeightInTiles));
    // Tells whether there was a root to attach to, not whether the marker itself was created.
    return static_cast<bool>(m_root);
}

// Marks the other objects that share this definition, never this one.
void DrawnObject::HighlightWhite() {
    if (!Verify() || !CanMerge() || !RequiresCellPlacement())
        return;
    // Clears the others first, because WhiteHighLight refuses an object that still has a marker.
    RemoveHighlightWhite(false);
    if (Definition->PrefabName == object_names::kUniversalEgg)
        return;
    for (const Ref<DrawnObject>& other : DrawnObjectLists[Definition]) {
        if (other && other != this && !other->InFog() && !other->Dead())
            other->WhiteHighLight();
    }
}

// An object that already shows either marker is left as it is, so calling this twice does not
// stack two.
void DrawnObject::WhiteHighLight() {
    if (!Verify() || Game::IsHideWhiteHighLight() || ExtrasOrNone().m_highlight || ExtrasOrNone().m_highlightwhite)
        return;
    Extras().m_highlightwhite =
        AttachHighlight(fmt::format("SelectEffect_W_{}_{}", Definition->WidthInTiles, Definition->HeightInTiles));
}

void DrawnObject::RemoveHighlight() {
    if (!m_extra || !m_extra->m_highlight.WasSet())
        return;
    // The exchange empties the field before Destroy runs, so nothing called from there finds the
    // old marker. The extras may be let go on the next line, so m_extra must not be used after it.
    Destroy(std::exchange(m_extra->m_highlight, nullptr));
    LetGoOfExtrasOnceIdle();
}

void DrawnObject::RemoveWhiteLight() {
    if (!m_extra || !Verify() || didDestroyComponent || !m_extra->m_highlightwhite.WasSet())
        return;
    Destroy(std::exchange(m_extra->m_highlightwhite, nullptr));
    LetGoOfExtrasOnceIdle();
}

// With isSelf false, this object keeps its own white marker while the others of its kind lose
// theirs.
void DrawnObject::RemoveHighlightWhite(bool isSelf) {
    if (!Verify() || didDestroyComponent)
        return;
    for (const Ref<DrawnObject>& obj : DrawnObjectLists[MatchObjectDefinition::GetDefinition(GetPrefabName())]) {
        if (obj && (isSelf || obj != this))
            obj->RemoveWhiteLight();
    }
}

// Takes down this object's own markers only; white ones on others need RemoveHighlightWhite.
void DrawnObject::RemoveSelectionVisuals() {
    RemoveHighlight();
    RemoveWhiteLight();
}

// The flag destory wins over isOn, and isOn false without it changes nothing. In the Keyhole state
// both are ignored.
Task<> DrawnObject::Emission(bool isOn, bool destory) {
    if (_matchState == MatchStateID::Keyhole)
        co_return;
    if (destory) {
        if (m_extra)
            Destroy(std::exchange(m_extra->highLightRing, nullptr));
        co_return;
    }
    // An object that already has a ring gets no second one, and those larger than one tile get
    // none.
    if (!isOn || ExtrasOrNone().highLightRing || Definition->AreaInTiles() > 1)
        co_return;
    Ref<SceneObject> ring = co_await UIPoolManager::Instance()->Spawn("Ring_Holder", m_root);
    // Stored before the null test, so a failed spawn leaves the field empty and a later call can
    // try again.
    Extras().highLightRing = ring;
    if (!ring)
        co_return;
    ring->SetLocalPosition({0.04f, -0.034f, 1.52f});
    ring->SetLocalEulerAngles({60, 0, 0});
    ring->SetLocalScale({1, 1.1f, 1});
}
