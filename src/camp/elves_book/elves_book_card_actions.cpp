// What the buttons of the book's cards do on the board: inform, rename, merge, and buy the breed's egg.

#include "camp/elves_book/elves_book_controller.h"
#include "core/extensions/held_flag.h"

#include "core/globals/globals.h"
#include "data/catalogues/shop_menu_item_definition.h"
#include "data/definitions/category_id.h"
#include "economy/currencies.h"
#include "economy/currency_id.h"
#include "economy/packs/elves_book_gift_pack_system.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/ui_panel_confirm_purchase.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/consts.h"
#include "game/facts/shop_facts.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/ui_panel_set_elves_name.h"
#include "garden/objects/drawn_object.h"
#include "garden/objects/made_ahead.h"
#include "progress/goals/task_lists.h"
#include "services/analytics/econ_types.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/floating_text.h"

namespace Harrowick::Garden::ElvesBook {

namespace {

// Null, None and Merge3 all give 3; just Merge5 gives 5. The answer rests on the merge value that
// UpdateItemViews last stored on the card, not on a fresh count of the board.
int MergeCountOf(const Shared<ElvesBookItem>& card) {
    return card && card->merge == ElvesBookItem::MergeInfo::Merge5 ? 5 : 3;
}

// The format opens a colour tag before the level and ends the chain name with a bare closing
// bracket, so levelClose must supply both the closing colour tag and the opening bracket. A null
// creature shows 0 for its work.
std::string MonsterBody(const MatchObjectDefinition& def, const MonsterDefinition* creature,
                        std::string_view levelClose) {
    return engine::Format(
        "<color=#5959b5>{0}{1}{2})\n{3}: <color=#008040>{4}</color>\n{5}: <color=#b02e36>{6}</color>",
        engine::Format(ScriptLocalization::Get("Script/ObjectLevelLabel_WithNumber"), std::to_string(def.VisibleLevel)),
        levelClose, def.ChainName(), ScriptLocalization::Get("Script/DragonPower"), def.DragonPower,
        ScriptLocalization::Get("Script/CampActionsLabel"), creature ? creature->WorkCapacity : 0);
}

// Does nothing without a camera or an object, so callers may pass an object that went away while
// they waited.
void GlideTo(const Ref<DrawnObject>& obj) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera || !obj)
        return;
    camera->SetFollowTarget(obj, /*useGlide=*/true);
    camera->SetCameraCenterOffset(0, 0, 0, 0);
}

} // namespace

// --- Information ---

void ElvesBookController::ShowInfoDialog(const Ref<DrawnObject>& obj, std::string_view levelClose) const {
    if (!obj || !obj->Verify())
        return;
    const auto& def = obj->Definition;
    const Ref<Monster> monster = obj->AsMonster();
    // The closure owns a string copy of levelClose, because a string_view would dangle if the
    // words were made after the caller's text had gone.
    Wording body = Wording::Made([def, levelClose = std::string(levelClose)] {
        // The cast gives null for a definition that is no MonsterDefinition; MonsterBody copes
        // with that.
        const auto* creature = dynamic_cast<const MonsterDefinition*>(def.Get());
        return def->IsAMonsterDef() ? MonsterBody(*def, creature, levelClose) : def->DescriptionShort_Base();
    });
    // A creature's own name stays as it was given.
    Wording header = monster && !monster->FirstName.empty() ? Wording(monster->FirstName)
                                                            : Wording::Made([def] { return def->Name(); });
    const auto dialog = ModalGeneric1ButtonDefinition::Presets::Simple1Button(std::move(header), std::move(body),
                                                                              Wording::Term("Script/Button_Okay"), true,
                                                                              def, false, {}, UIShowLayer::Popup);
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_ElvesBook1WithObject>(dialog));
}

void ElvesBookController::OnInfo(Ref<ElvesBookItemView> itemView) {
    // The view's id is the guid of the board object. If that object has left the board, the lookup
    // gives null and no dialog opens.
    if (itemView)
        ShowInfoDialog(DrawnObject::TryGetFromGuidMap(itemView->id()), "</color>(");
}

void ElvesBookController::OnBuyEggInfo(Ref<ElvesBookItemView> itemView) {
    // The first card stands for an egg or elf that has no guid on the board, so the object is
    // taken from the one displayed under the card's root.
    if (!itemView || !itemView->itemObjectRoot)
        return;
    ShowInfoDialog(itemView->itemObjectRoot->GetComponentInChildren<DrawnObject>(), "</color> (");
}

// --- Rename ---

void ElvesBookController::OnRename(Ref<ElvesBookItemView> itemView) {
    if (!itemView)
        return;
    const Ref<DrawnObject> obj = DrawnObject::TryGetFromGuidMap(itemView->id());
    // An egg is no Monster and ends here; renaming is for elves that still verify.
    const Ref<Monster> elf = obj ? obj->AsMonster() : nullptr;
    if (!elf || !elf->Verify())
        return;
    const uint64_t guid = itemView->id();
    // The popup is given the elf itself; this callback just brings the book's card and the card
    // view into line with the new name.
    auto popup =
        MakeShared<SetElfNamePopupDefinition>(false, elf, Guard(this, [this, guid, itemView](std::string name) {
                                                  // An empty name leaves the card and the view as they
                                                  // were.
                                                  if (name.empty())
                                                      return;
                                                  // The card is looked up by guid when the answer
                                                  // comes, since RefreshWords may have replaced the
                                                  // whole book, or the elf may have left it, while the
                                                  // popup was open.
                                                  if (const auto card = book->GetItem(guid))
                                                      card->name = name;
                                                  if (itemView)
                                                      itemView->SetName(name);
                                              }));
    popup->CloseWithExternalTap = true;
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_SetElvesName>(popup));
}

// --- Merge ---

void ElvesBookController::OnMerge(Ref<ElvesBookItemView> itemView) {
    if (!itemView)
        return;
    const Shared<ElvesBookItem> card = book->GetItem(itemView->id());
    if (!card)
        return;
    // The number shown comes from the same function that MergeConfirmed uses to size the group, so
    // both follow the card's merge value: Merge5 asks about 5.
    const std::string n = std::to_string(MergeCountOf(card));
    const auto def = MatchObjectDefinition::GetDefinition(card->prefab);
    Wording header = Wording::Made([n] { return engine::Replace(ScriptLocalization::Get("Script/MergeN"), "{N}", n); });
    // Without a definition the card's own name fills both the singular and the plural place.
    Wording body = Wording::Made([n, def, name = card->name] {
        std::string words = engine::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmMerge_Body"), "{N}", n);
        words = engine::Replace(words, "{PLURAL}", def ? def->NamePlural() : name);
        return engine::Replace(words, "{0}", def ? def->Name() : name);
    });
    const auto dialog = ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        std::move(header), std::move(body), Wording::Term("Script/Button_Merge"), Wording::Term("Script/Button_Cancel"),
        Guard(this, [this, card] { MergeConfirmed(card); }), [] {}, {}, true, true, def, false);
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_ElvesBook2>(dialog));
}

Task<> ElvesBookController::MergeConfirmed(Shared<ElvesBookItem> data) {
    // The object is fetched again by guid because it may have gone while the dialog was open; in
    // that case the book is closed too.
    const Ref<DrawnObject> obj = DrawnObject::TryGetFromGuidMap(data->guid);
    if (!obj) {
        if (view)
            UISystem::Instance().HideUI(view);
        co_return;
    }
    // An object that is matching or already has partners is left alone, so a second confirmation
    // cannot give it a new set.
    if (obj->State() == MatchStateID::Matching || !obj->MatchPartners().empty())
        co_return;

    const int n = MergeCountOf(data);
    const auto definition = MatchObjectDefinition::GetDefinition(data->prefab);
    // Kept as a string for the gift pack check, which runs when the merge may already have used up
    // the object.
    const std::string prefabName = definition ? definition->PrefabName : "";
    // The group counts the tapped object, the partners do not: a merge of five ends with five in
    // the group and four partners.
    DrawnObjects group{obj};
    DrawnObjects partners;
    if (definition && DrawnObject::DrawnObjectLists.ContainsKey(definition)) {
        const DrawnObjects candidates = DrawnObject::DrawnObjectLists[definition];
        for (const Ref<DrawnObject>& other : candidates) {
            // Stops at n even if more would fit. With seven alike and n = 5, the first four others
            // that can merge are taken and two stay behind.
            if (engine::CountOf(group) >= n)
                break;
            if (!other || other == obj || !other->IsMergeableFromDragonBookUI())
                continue;
            group.push_back(other);
            partners.push_back(other);
        }
    }
    // For example, n = 5 with three willing others gives a group of 4 and no merge. A missing
    // definition leaves the group at 1 and ends here as well.
    if (engine::CountOf(group) != n) {
        // Too few can merge: nothing is recorded, so that the book can merge this object once there are more.
        UISystem::Instance().HideAllUI();
        co_return;
    }
    // From here on the object has partners, which is what the check near the top looks for.
    obj->SetMatchPartners(partners);
    // The merge comes half a second on, as the book closes, and shows at once what it makes.
    ReadAheadWhatItMakes(*obj);
    // The tapped object is in the group, so it too is taken out of its home if it is a creature.
    // Eggs give a null Monster and are skipped.
    for (const Ref<DrawnObject>& member : group)
        if (const Ref<Monster> monster = member->AsMonster())
            monster->TryEjectFromHome();
    // The book may go away with the rest of the UI; the steps after this use locals and none of
    // the controller's members.
    UISystem::Instance().HideAllUI();
    co_await WaitSeconds(0.3f);
    GlideTo(obj);
    co_await WaitSeconds(0.2f);
    // The object is tested again because it can vanish during the two waits.
    if (obj)
        obj->TryActivateMatch();

    co_await WaitSeconds(1.5f);
    // The first argument is true for a merge of five and false for a merge of three.
    ElvesBookGiftPackSystem::Instance().CheckCanPushElvesBookGiftPack(n == 5, prefabName);
}

// --- Buying the breed's egg ---

void ElvesBookController::OnBuyEgg(Shared<ShopMenu_ItemDefinition> itemDefinition) {
    // TryConfirmPurchase and CompletePurchase take no argument and read the offer from this
    // member, so it must be set before either runs.
    m_itemDefinition = itemDefinition;
    // One refusal covers a missing offer, a locked one and a purchase still under way, so a second
    // tap does not buy twice.
    if (!itemDefinition || itemDefinition->Locked() || _purchaseInProgress) {
        Log::Info("cant buy egg because it is locked");
        return;
    }
    // This comes before the flag is raised, so a refusal leaves nothing to reset.
    if (!Currencies::CanAffordOrTip(itemDefinition->CurrencyType, itemDefinition->GetCurrentCost())) {
        Log::Info("cant afford the pay");
        return;
    }
    // Raised before the confirmation opens, so taps are refused while the player decides.
    // Declining resets it through the dialog's second callback.
    _purchaseInProgress = true;
    // Premium currency asks first; other currencies buy at once.
    if (itemDefinition->CurrencyType == CurrencyID::Premium)
        TryConfirmPurchase();
    else
        CompletePurchase();
}

void ElvesBookController::TryConfirmPurchase() {
    const auto& item = *m_itemDefinition;
    const auto dialog = ModalDialogDefinition::Presets::ObjectPurchaseConfirmation(
        item.ObjectDef, item.PrefabName(), item.CurrencyType, item.GetCurrentCost(),
        Bind(this, &ElvesBookController::EventCompletePurchase),
        Bind(this, &ElvesBookController::ResetPurchaseInProgressFlag));
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_ConfirmPurchase>(dialog));
}

Task<> ElvesBookController::CompletePurchase() {
    const HeldFlag purchasing(_purchaseInProgress);
    // OnBuyEgg replaces m_itemDefinition even on a tap that it then refuses, so this purchase
    // holds its own pointer across the wait below.
    const Shared<ShopMenu_ItemDefinition> item = m_itemDefinition;
    if (!item)
        co_return;
    // Read once, so that the amount checked here is the amount charged after the egg is placed.
    const int cost = item->GetCurrentCost();
    // Checked again because the balance may have changed while the confirmation was open. Just
    // premium currency gets a message here.
    if (!Currencies::CanAfford(item->CurrencyType, cost)) {
        if (item->CurrencyType == CurrencyID::Premium)
            Currencies::ShowNotEnoughPremiumCurrency(true);
        co_return;
    }
    const Vector3 centre = Globals::GetScreenCenterInWorldSpace();
    const Ref<DrawnObject> bought = co_await DrawnObject::CreateInFreeCell(
        item->PrefabName(), PrefabDB::GetPrefab(Consts::ParticleRoot_ShopBuyImpact), true, true, true, centre, 0.5f,
        false);
    if (!bought) // nothing is charged for an egg that found no room
        co_return;
    FloatingText::CreateInfoText("+" + bought->Definition->Name() + "!", InfoTextColorID::Green, bought,
                                 TextAppearLocationID::Right);
    AudioManager::Instance()->Play(AudioManager::SFX_BuyFromShop);
    GlideTo(bought);
    // Charged after the egg exists, and before the price increment below is recorded.
    Currencies::Charge(item->CurrencyType, cost, EnumEconSpendType::BUY_ITEM);
    if (item->HasPermaCostIncrement())
        PermaCostIncManager::ItemPurchasedWithIncrementTag(item->PermaIncrementTag, item->PermaCostIncrement);
    PurchaseHistoryManager::IncPurchaseCount(item->PrefabName());
    facts::OnPurchased.Raise({item->PrefabName()});
    if (bought->Definition->HasCategory(CategoryID::Eggs))
        ReportToTaskLists(GameActionTypeID::Shop, 1, CategoryID::Eggs);

    // A premium purchase ends here and leaves the book open. For other currencies the rest looks
    // for room for one more of the same and closes the book if there is none.
    if (item->CurrencyType == CurrencyID::Premium)
        co_return;
    const auto definition = MatchObjectDefinition::GetDefinition(item->PrefabName());
    const Ref<Board> board = Board::Instance();
    if (!definition || !board)
        co_return;
    const auto around =
        board->GetMetaCell_CenteredOn(centre.x, centre.y, definition->WidthInTiles, definition->HeightInTiles);
    // Without a cell near the centre there is no search, and the null area counts as no room.
    const auto area =
        around ? board->GetEmptyMetaCellNear(around, true, -1, definition->WidthInTiles, definition->HeightInTiles,
                                             CellProximitySearchTypeID::PreferCloser,
                                             CellAdjacencySearchTypeID::AllowAll, false, true)
               : nullptr;
    // A missing area matters just for definitions that need a cell; a board too full closes the
    // book for either kind.
    if ((definition->RequiresCellPlacement && !area) || board->BoardTooFullFor(definition))
        if (view)
            UISystem::Instance().HideUI(view);
}

} // namespace Harrowick::Garden::ElvesBook
