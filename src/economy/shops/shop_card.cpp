/*
 * Gives shop cards their common behaviour: writing texts, price and backdrop, loading icons, and
 * taking a purchase from the first check to the celebration and the records. CurrentCost is shared
 * by the price colour, the confirmation and the purchase check, so it has to be set before them.
 * Icons load asynchronously, and m_itemDrawnObject holds the finished one until ClearIcon.
 * BuyOrTip decides whether a purchase starts and passes it on to TryConfirmPurchase or
 * CompletePurchase.
 */
#include "economy/shops/shop_card.h"

#include "core/globals/garden_utils.h"
#include "core/globals/globals.h"
#include "data/definitions/category_id.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/ui_panel_confirm_purchase.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/consts.h"
#include "game/facts/shop_facts.h"
#include "game/game.h"
#include "game/levels/level_data_manager.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/game_action_type_id.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/floating_text.h"
#include "ui/hud/hud_parts.h"

using engine::Ease, engine::LoopMode, engine::Tween, engine::Tweens;

void CommonShopCardItem::Describe(Fields& fields) {
    fields.Add("m_canvasGroup", m_canvasGroup);
    fields.Add("m_cardButton", m_cardButton);
    fields.Add("m_drawnShopItemIcon", m_drawnShopItemIcon);
    fields.Add("m_drawnCurrencyIcon", m_drawnCurrencyIcon);
    fields.Add("m_itemName", m_itemName);
    fields.Add("m_itemLevel", m_itemLevel);
    fields.Add("m_itemDesc", m_itemDesc);
    fields.Add("_purpleContainer", _purpleContainer);
    fields.Add("_grayContainer", _grayContainer);
    fields.Add("_buyContainerGO", _buyContainerGO);
    fields.Add("_soldOutLabelGO", _soldOutLabelGO);
    fields.Add("m_cost", m_cost);
    fields.Add("m_unlockStarCount", m_unlockStarCount);
    fields.Add("m_unlockText", m_unlockText);
    fields.Add("_tapToUnlock", _tapToUnlock);
    fields.Add("_quantityLeftLabel", _quantityLeftLabel);
    fields.Add("label_Free", label_Free);
}

void ShopCard::InitPanel() {
    // Cleared first, because a card set up twice would otherwise hold two subscriptions and handle
    // one tap twice.
    m_cardButton->Clicked.Clear();
    m_cardButton->Clicked.Subscribe(this, &ShopCard::Event_Pressed);
    UIGlobal::DoShowItemTween(m_cardButton->Object(), m_canvasGroup);
}

Task<Ref<SceneObject>> ShopCard::SpawnCardObject(std::string key, Ref<SceneObject> grid) {
    const Ref<SceneObject> object = co_await UIPoolManager::Instance()->Spawn(key, grid);
    // The object carries its pool key as its name. A failed spawn is passed on as null, so the
    // caller has to test for it.
    if (object)
        object->SetName(key);
    co_return object;
}

void ShopCard::ReturnCardObject(const std::string& key, const Ref<SceneObject>& object, int poolLimit) {
    // The key must be the one the object was spawned under, or it ends up in another pool.
    UIPoolManager::Instance()->UnSpawn(key, object, poolLimit);
}

// --- Display ---

void ShopCard::WriteObjectTexts(const MatchObjectDefinition& object) {
    m_itemName->SetText(object.Name());
    // An object without a visible level writes an empty text, which also clears what an earlier
    // object left there.
    m_itemLevel->SetText(object.HasVisibleLevel() ? ScriptLocalization::Get("Script/ObjectLevelLabel") + " " +
                                                        std::to_string(object.VisibleLevel)
                                                  : "");
    m_itemDesc->SetText(object.DescriptionShort_Base());
}

void ShopCard::ShowBackdrop(Backdrop backdrop) {
    if (_purpleContainer)
        _purpleContainer->SetActive(backdrop == Backdrop::Purple);
    if (_grayContainer)
        _grayContainer->SetActive(backdrop == Backdrop::Grey);
    // Anything but purple takes the grey outline, even a backdrop that shows neither container.
    const Color outline = backdrop == Backdrop::Purple ? _labelEffetColor : _labelGreyEffectColor;
    for (const Ref<engine::Text>& label : {m_itemName, _tapToUnlock}) {
        if (label)
            label->outlineColor = outline;
    }
}

void ShopCard::ShowBuyable(bool buyable) {
    _buyContainerGO->SetActive(buyable);
    // Hidden in both cases, so a card that is sold out has to show the label after this call.
    _soldOutLabelGO->SetActive(false);
}

void ShopCard::ShowStars(bool shown, int starsToUnlock) {
    if (!m_unlockStarCount)
        return;
    m_unlockStarCount->Object()->SetActive(shown);
    // Stars earned come first, then stars needed, as in "7 / 10".
    if (shown)
        m_unlockStarCount->SetText(engine::Format("{0} / {1}", LevelDataManager::TotalStarsEarned(), starsToUnlock));
}

void ShopCard::ShowTapToUnlock(bool shown) {
    if (!_tapToUnlock)
        return;
    const Ref<SceneObject> label = _tapToUnlock->Object();
    // The pulse below never ends by itself. Without the kill and the reset, a second call would
    // add another pulse on top, and a label caught in mid-pulse would keep an odd size.
    Tweens::KillOn(label);
    label->SetLocalScale(Vector3(1));
    label->SetActive(shown);
    if (!shown)
        return;
    hud::WriteTerm(_tapToUnlock, "Script/TapToUnlock");
    // Half a second up and half a second back, so one pulse from 1 to 1.2 and back takes a second.
    Tweens::Scale(label, {1.2f, 1.2f, 1}, 0.5f)
        .SetName("tweenScaleUnlock")
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::kForever, LoopMode::PingPong);
}

void ShopCard::WritePrice(int cost) {
    // Groups the digits and drops decimals, so 12500 reads "12,500".
    m_cost->SetText(engine::Format("{0:n0}", cost));
}

void ShopCard::ColourPrice(CurrencyID currency) {
    // A gem price the player cannot meet still counts as payable while purchases are possible: at
    // a cost of 50 with 20 gems it stays white, and turns to the unaffordable colour only if
    // nothing can be bought.
    const bool payable =
        Currencies::CanAfford(currency, CurrentCost) || (currency == CurrencyID::Premium && Game::CanMakePurchase());
    m_cost->SetColor(payable ? Color::White() : Currencies::Color_CurrencyTextUnaffordable);
}

Task<> ShopCard::DrawCurrencyIcon(CurrencyID currency) {
    if (m_drawnCurrencyIcon)
        co_await DrawnObject::CreateIcon_ForUIAsync(Currencies::CurrencyIconPrefabs[currency], m_drawnCurrencyIcon,
                                                    false);
}

Task<> ShopCard::DrawObjectIcon(Shared<MatchObjectDefinition> object, bool grey) {
    const Ref<DrawnObject> icon =
        co_await DrawnObject::CreateIcon_ForUIAsync(object->PrefabName, m_drawnShopItemIcon, true);
    // The card can be destroyed while the icon loads, so its fields must not be touched before
    // this test.
    if (IsDestroyed())
        co_return;
    m_itemDrawnObject = icon;
    if (!icon || !grey)
        co_return;
    // A copy, so that setting the colour does not change the shared grey material. All the icon's
    // renderers use this one copy.
    const Shared<engine::Material> shade = Globals::UI_UberShop_GrayMat()->Copy();
    shade->SetColor("_GrayColor", _greyColor);
    for (const Ref<engine::Renderer>& renderer : icon->Object()->GetComponentsInChildren<engine::Renderer>(true)) {
        // Particles are switched off instead of being shaded.
        if (renderer.Is<engine::ParticleSystem>())
            renderer->Object()->SetActive(false);
        else
            renderer->SetMaterial(shade);
    }
}

bool ShopCard::IconIsGrey() const {
    if (!m_itemDrawnObject)
        return false;
    // DrawObjectIcon puts on a copy of the grey material, so comparing the materials themselves
    // would not match. The name is compared instead, which relies on the copy keeping it.
    const std::string& grey = Globals::UI_UberShop_GrayMat()->name;
    for (const Ref<engine::Renderer>& renderer :
         m_itemDrawnObject->Object()->GetComponentsInChildren<engine::Renderer>(true)) {
        if (renderer->GetMaterial() && renderer->GetMaterial()->name == grey)
            return true;
    }
    return false;
}

void ShopCard::ClearIcon() {
    m_drawnShopItemIcon->DestoryIconAndReset();
    // Dropped together with the icon, so that IconIsGrey answers false instead of looking at an
    // object that is gone.
    m_itemDrawnObject = nullptr;
}

// --- Buying ---

void ShopCard::AskToConfirm(const Shared<MatchObjectDefinition>& object, CurrencyID currency, UIAction confirmed,
                            UIAction cancelled) const {
    // The dialog gets the value CurrentCost has now; a later change of the card's cost does not
    // reach it.
    const auto dialog = ModalDialogDefinition::Presets::ObjectPurchaseConfirmation(
        object, {}, currency, CurrentCost, std::move(confirmed), std::move(cancelled));
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_ConfirmPurchase>(dialog, UIShowLayer::Popup));
}

void ShopCard::BuyOrTip(CurrencyID currency) {
    if (Currencies::CanAfford(currency, CurrentCost)) {
        // Raised before either path starts, so that both run with it set. This method does not
        // lower it again.
        _purchaseInProgress = true;
        if (currency == CurrencyID::Premium)
            TryConfirmPurchase();
        else
            CompletePurchase();
    } else if (currency == CurrencyID::Premium) {
        // Only a shortage of gems is answered. With too little of another currency, the call ends
        // without a tip or a purchase.
        Currencies::ShowNotEnoughPremiumCurrency(true, false);
    }
}

void ShopCard::ActivateUnlock(const std::string& saveId, const Shared<engine::AudioClip>& fanfare) {
    AudioManager::Instance()->Play(AudioManager::SFX_Unlock);
    AudioManager::Instance()->Play(fanfare);
    // Saved before the refresh, so that the card and the shop pips are redrawn with the unlock
    // already recorded.
    ShopSaveManager::NewUnlockActivated(saveId);
    Refresh(true);
    Currencies::UpdateShopPips();
}

Task<Ref<DrawnObject>> ShopCard::PlaceNearScreenCentre(std::string name, bool allowLootOrb) {
    // Taken before the first wait, so the free cell is sought around the place on screen at the
    // time of the call, even if the camera moves while the prefab loads.
    const Vector3 centre = Globals::GetScreenCenterInWorldSpace();
    const Ref<SceneObject> impact = co_await PrefabDB::GetPrefabAsync(Consts::ParticleRoot_ShopBuyImpact);
    co_return co_await DrawnObject::CreateInFreeCell(std::move(name), impact, true, allowLootOrb, true, centre,
                                                     kParticleDepthPush, false);
}

Task<> ShopCard::Celebrate(Ref<DrawnObject> bought, std::string text) {
    // Without an object there is neither text nor sound, but the camera offset below is still
    // reset.
    if (bought) {
        co_await FloatingText::CreateInfoText(std::move(text), InfoTextColorID::Green, bought, false, false, false,
                                              false, TextAppearLocationID::Right);
        AudioManager::Instance()->Play(AudioManager::SFX_BuyFromShop);
    }
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera)
        co_return;
    if (bought)
        camera->SetFollowTarget(bought, true);
    camera->SetCameraCenterOffset(0, 0, 0, 0);
}

void ShopCard::ReportShopping(const MatchObjectDefinition& object, const MatchObjectDefinition* result,
                              std::initializer_list<CategoryID> categories) {
    // Counted by Name(), while the fact raised next carries PrefabName, so the two cannot be
    // looked up by the same key.
    PurchaseHistoryManager::IncPurchaseCount(object.Name());
    facts::OnPurchased.Raise({object.PrefabName});
    // The purchase has been counted by now; without a result only the category task is skipped.
    if (!result)
        return;
    for (const CategoryID category : categories) {
        // The first match ends the search, so the order of the list is a ranking: a result that
        // belongs to both the first and second category runs the task of the first alone.
        if (result->HasCategory(category))
            return GardenUtils::ExecuteShopCategoryTask(category);
    }
}
