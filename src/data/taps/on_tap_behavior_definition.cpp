/*
 * Turns the tap columns of an object's row into a definition, and carries each tap from the check
 * to the effect. A tap goes through payment, taps left and the event's demands in that order, and
 * the first that fails ends it, sometimes with a dialog or a tip. Only a tap that passes all of
 * them is spent, reported as a click and handed to the object's tap component. The definition does
 * not change while tapping, since the taps left and the recharge timer belong to the object.
 */
#include "data/taps/on_tap_behavior_definition.h"

#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_list_definition.h"
#include "data/taps/component_on_tap_behavior.h"
#include "data/taps/ui_panel_drawn_object_next_recharge.h"
#include "game/game.h"
#include "game/levels/event_map.h"
#include "garden/board/board.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/game_action_handler.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_system.h"

namespace {

// How many cells the search is asked for. The check below only cares whether it finds one at all.
constexpr int kDeadCellsToFind = 3;

// An event's objects may need dead land to heal, or the event's energy. Tells the player what is missing.
bool EventAllowsTap(const Ref<DrawnObject>& object) {
    // Outside an event area neither demand applies, so the board and the event map are not
    // consulted.
    if (!Game::InAnEventArea())
        return true;
    // The category is tested first, so the board is searched only for objects that heal dead land.
    if (object->HasCategory(CategoryID::TapOnDeadDrop) &&
        Board::Instance()
            ->GetDeadCellsClosestTo(object->Position2D(), kDeadCellsToFind, DeadCellSearchID::NeedsHealing)
            .empty()) {
        Toast::Instance().ShowTip(ScriptLocalization::Get("Text/NoDeadLand"), InfoTextColorID::Red);
        return false;
    }
    EventMap& weekend = EventMap::Current();
    // Energy matters only while the event is playing. The last test may show a tip of its own, so
    // it must stay behind the other two.
    return !object->HasCategory(CategoryID::NeedEnergy) || !weekend.IsPlaying() || weekend.CanCostEnergyOrTip();
}

// Takes one tap from an object. Going from 2 to 1 leaves the timer running, while going from 1 to
// 0 restarts it. An object let through because of its loot count can drop below zero, which the
// comparison also covers.
void SpendTap(const Ref<DrawnObject>& object) {
    if (object->Definition->InfiniteTaps)
        return;
    object->NoteSavedChange();
    // An emptied object waits a whole period.
    if (--object->m_tapsLeft <= 0 && object->m_tapRechargeTimer)
        object->m_tapRechargeTimer->Reset();
    // Both refreshes come after the count has gone down, so that they show the new state.
    object->RefreshNeedEnergyTag();
    object->RefreshShrinkScaleFromTapOrHarvest();
}

} // namespace

Shared<OnTapBehaviorDefinition> OnTapBehaviorDefinition::CreateIfHasBehaviors(const ExcelRow& row, bool addressable) {
    // One filled cell among these is enough. A row with only a gem cost or a recharge time gets no
    // definition, since there would be nothing for the tap to do.
    for (const char* column :
         {"On Tap: Create", "On Tap: Die", "On Tap: Particles", "On Tap: Custom Script", "On Tap: Audio"}) {
        if (row[column].HasValue())
            return MakeShared<OnTapBehaviorDefinition>(row, addressable);
    }
    return nullptr;
}

OnTapBehaviorDefinition::OnTapBehaviorDefinition(const ExcelRow& row, bool addressable) {
    OnTapGemCost = row["On Tap: Gem Cost"].Int32();
    ShrinkOnTap = row["On Tap: Shrink"].Bool();
    DieOnTap = row["On Tap: Die"].Bool();
    // A name that the table does not know ends up as null, just like no name.
    Event_CustomTapFunction = Component_OnTapBehavior::FindCustomCall(row["On Tap: Custom Script"].String());
    _onTapParticlesRef = PrefabRef(row["On Tap: Particles"].String());
    if (const ExcelCell& sound = row["On Tap: Audio"]; sound.HasValue())
        _audioClipRef = MakeShared<AudioClipRef>(sound.String(), addressable);

    _createOnTapRef = LootTableRef(row["On Tap: Create"].String());
    // The count and the orb setting mean something only with a loot table, so without one they
    // keep their defaults.
    if (_createOnTapRef) {
        CreationCount_Range = row["On Tap: Creation Count"].RangeI();
        UseLootOrb = row["On Tap: Use Loot Orb"].Bool();
    }

    const ExcelCell& autoTap = row["Auto Tap After Num Seconds"];
    // Whether the cell is filled decides, not its number, so a written 0 still turns auto tap on.
    Has_AutoTap = autoTap.HasValue();
    if (Has_AutoTap)
        AutoTap_Seconds = autoTap.Float();
    RechargeTapEveryNSeconds = row["On Tap: Recharge Every N Seconds"].Float();
    // A period of zero, or below, means that taps do not come back.
    RechargesTaps = RechargeTapEveryNSeconds > 0;
    RechargeGemsCost = row["On Tap: Clear Cdtimes/Gems"].Int32();

    BonusLootList = LootListDefinition::Definitions[row["OT: Bonus List"].String()];
    _bonusLootRef = LootTableRef(row["OT: Bonus Loot"].String());
    if (_bonusLootRef)
        BonusLootCount_Range = row["OT: Bonus Loot Count"].RangeI();
    _bonusLoot_2Ref = LootTableRef(row["OT: BL2"].String());
    if (_bonusLoot_2Ref) {
        BonusLoot_2_CountRange = row["OT: BL2 Count"].RangeI();
        // An empty cell means that the second bonus is certain, while a written 0 means that it
        // does not come.
        BonusLoot_2_Chance = row["OT: BL2 Chance"].HasValue() ? row["OT: BL2 Chance"].Float() : 1;
    }
}

void OnTapBehaviorDefinition::PlayTapClip(Vector2 location) const {
    if (_audioClipRef)
        _audioClipRef->LoadAndPlay(location);
}

void OnTapBehaviorDefinition::ActivateTapBehavior(const Ref<DrawnObject>& objectTapped) const {
    if (!objectTapped)
        return;
    // Payment is settled before taps are counted, so an unpaid object with no taps left asks for
    // payment and not for a recharge.
    if (objectTapped->OnTapRequiresPayment()) {
        TryCollectTapPayment(objectTapped);
        return;
    }
    // An object with no taps left can still go on if its taps are infinite or its loot has a drop
    // count.
    if (objectTapped->m_tapsLeft <= 0 && !objectTapped->Definition->InfiniteTaps &&
        !objectTapped->HasDropCountInLoot()) {
        TryOfferRecharge(objectTapped);
        return;
    }
    if (!EventAllowsTap(objectTapped))
        return;

    // The component is added at the first accepted tap, so refused taps do not create one.
    const auto component = objectTapped->Object()->GetOrAddComponent<Component_OnTapBehavior>();
    // The tap is spent and the click reported before the effect, because the effect may destroy
    // the object.
    SpendTap(objectTapped);
    GameActionHandler::RegisterAction(GameActionTypeID::Click, objectTapped);
    component->Tap();
}

void OnTapBehaviorDefinition::TryOfferRecharge(const Ref<DrawnObject>& objectTapped) const {
    // The offer needs a price and an event that is playing. Without them, a tap on an emptied
    // object does nothing.
    if (RechargeGemsCost <= 0 || !Game::InAnEventArea() || !EventMap::Current().IsPlaying())
        return;
    if (const std::string panel = EventMap::Current().RechargePanelName(); !panel.empty())
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_DrawnObjectNextRecharge>(objectTapped, panel));
}

// Only asks. The tap that led here is not spent, and the object is told through
// TapPaymentConfirmed if the player agrees.
void OnTapBehaviorDefinition::TryCollectTapPayment(const Ref<DrawnObject>& objectTapped) const {
    // Shared with the text below, which may be built while the dialog is open.
    const Shared<MatchObjectDefinition> kind = objectTapped->Definition;
    const bool isChest = kind->HasCategory(CategoryID::TreasureChests);
    UISystem::Instance().ShowUI(ModalDialogDefinition::Presets::PurchaseConfirmation(
        Wording::Term("Script/UnlockAsk"), Wording::Made([kind] {
            return engine::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmUnlock_Body"), "{0}", kind->Name());
        }),
        CurrencyID::Premium, OnTapGemCost, /*obscureScreen=*/true, kind, /*showSpinningRaysForFocalObject=*/true,
        Bind(objectTapped.Get(), &DrawnObject::TapPaymentConfirmed), {}, /*showAdButton=*/true,
        isChest ? ADRewardType::ReduceOpenChestCost : ADRewardType::WaitForSet, objectTapped->GUID_String()));
}
