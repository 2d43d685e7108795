/*
 * Draws the trading ship's pass and sells what it offers. OnRefresh copies either the running or
 * the ended pass into nowData, then draws the requested item, the slots and the buttons from that
 * copy; whatever must last is written to VuziShipBattlePassManager and saved there. While the pass
 * runs, the player gives items or buys the premium row. Once it has ended, the slots not reached
 * are sold one by one for gems, with nowIndex as the next slot and the manager's end_Index as its
 * stored twin. OnHideUI decides whether the ended pass is done with.
 */
#include "events/daily_trade/ui_panel_vuzi_ship_battle_pass_panel.h"

#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/premium_shop_system.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/rig/rig.h"
#include "engine/scene/templates.h"
#include "engine/scene/templates_ahead.h"
#include "fx/components/component_daily_quest_ship.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "game/quests/daily_quest_manager.h"
#include "garden/objects/drawn_object.h"
#include "progress/ship_quest/component_daily_quest_progress.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(VuziShipBattlePassSlot);
REGISTER_COMPONENT(UIPanel_LeagueBattlePassLevelSlot);
REGISTER_COMPONENT(UIPanel_VuziShipBattlePassPanel);

using hud::Show, hud::Write;

namespace {

constexpr int kSlots = VuziShipBattlePassManager::kSlotCount;
constexpr float kBlendAlpha = 0.6f;
// The bar along the slots: where the first slot sits, and the width of each step after it.
constexpr float kFirstSlot = 0.03f;
// With three slots reached and the next delivery half done, the bar stands at 0.03 + 2 * 0.074 +
// 0.5 * 0.074 = 0.215.
constexpr float kSlotStep = 0.074f;

VuziShipBattlePassManager& ThePass() {
    return VuziShipBattlePassManager::Instance();
}

std::string Fraction(int done, int of) {
    return std::to_string(done) + "/" + std::to_string(of);
}

// Binds a button to one action, whatever it was bound to before.
template <class Self>
void Bind(const Ref<engine::Button>& button, Self* self, std::function<void(Self&)> action) {
    if (!button)
        return;
    // OnRefresh and ShowItem bind their buttons anew each time they get there; without the
    // clearing, one tap would run the action once for every refresh so far.
    button->Clicked.Clear();
    button->Clicked.Subscribe(self, [self, action] { action(*self); });
}

// The old icon goes first, even for an empty name, so an empty name leaves the holder blank.
Task<> ShowIcon(Ref<Component_Overlay_DrawnObjectIcon> holder, std::string name) {
    if (!holder)
        co_return;
    holder->DestoryIconAndReset();
    if (!name.empty())
        co_await DrawnObject::CreateIcon_ForUIAsync(name, holder, false, true);
}

// The icons whose templates are built and whose pictures are found a frame, ahead of the showing: some 0.1 million
// instructions each. The trade's end panel shows fourteen kinds, within the three frames that its own template takes.
constexpr size_t kIconsAheadAFrame = 5;

// Takes the names by value, because the coroutine outlives the call that made the list. It waits a
// frame before every batch, the first included: fourteen names are read as 5, 5 and 4 over three
// frames.
Task<> ReadIconsAhead(std::vector<std::string> prefabs) {
    for (size_t first = 0; first < prefabs.size(); first += kIconsAheadAFrame) {
        co_await WaitFrame();
        for (size_t i = first; i < std::min(first + kIconsAheadAFrame, prefabs.size()); ++i) {
            try {
                if (engine::Templates::Exists(prefabs[i]))
                    engine::BuildTemplateAhead(prefabs[i], std::numeric_limits<int>::max());
            } catch (const engine::TemplateError&) {
                continue; // the icon's showing says what is wrong with it
            }
            pictures_ahead::ReadNamedBy(prefabs[i]);
        }
    }
}

} // namespace

// Gathers the prefabs of both rows, each name once, so that an item offered in several slots is
// read a single time. Slots without a gift and gifts without a definition are passed over.
void UIPanel_VuziShipBattlePassPanel::ReadSlotIconsAhead(const PassData& shown) {
    std::vector<std::string> prefabs;
    const auto add = [&](const GiftItem* item) {
        if (!item)
            return;
        const Shared<MatchObjectDefinition> definition =
            MatchObjectDefinition::GetDefinition(UIGlobal::GetGiftRewardShowPrefabName(item->name));
        if (definition && !engine::Contains(prefabs, definition->PrefabName))
            prefabs.push_back(definition->PrefabName);
    };
    for (int i = 0; i < kSlots; ++i) {
        add(shown.Normal(i));
        add(shown.Gold(i));
    }
    // Not awaited: the caller goes on while the icons are read over the coming frames.
    ReadIconsAhead(std::move(prefabs));
}

// --- A slot ---

void VuziShipBattlePassSlot::Describe(Fields& fields) {
    fields.Add("countLabel", countLabel);
    fields.Add("lockObj", lockObj);
    fields.Add("okObj", okObj);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("iconButton", iconButton);
}

// isBlend says that the slot has been reached, isLock that its row is not paid for. The lock wins:
// a reached slot of the gold row on an unpaid pass is faded and shows the lock, without the tick
// of okObj.
Task<> VuziShipBattlePassSlot::SetInfo(std::string name, int count, bool isBlend, bool isLock) {
    Write(countLabel, fmt::format("x{0}", count));
    co_await ShowIcon(drawnObjectIcon, UIGlobal::GetGiftRewardShowPrefabName(name));
    // The panel can be closed while the icon loads, so no member may be touched after the wait
    // without this check.
    if (IsDestroyed())
        co_return;
    Bind<VuziShipBattlePassSlot>(iconButton, this,
                                 [name](VuziShipBattlePassSlot&) { UIGlobal::ShowDrawnObjectInfoWindow(name); });
    const bool faded = isBlend || isLock;
    if (countLabel)
        countLabel->SetColor(countLabel->GetColor().WithAlpha(faded ? kBlendAlpha : 1));
    Show(okObj, isBlend && !isLock);
    Show(lockObj, isLock);
}

// Gives the look that SetInfo gives a reached and unlocked slot, without loading the icon again.
void VuziShipBattlePassSlot::SetCompleted() {
    if (countLabel)
        countLabel->SetColor(countLabel->GetColor().WithAlpha(kBlendAlpha));
    Show(okObj, true);
    Show(lockObj, false);
}

// --- A level marker ---

void UIPanel_LeagueBattlePassLevelSlot::Describe(Fields& fields) {
    fields.Add("label", label);
    fields.Add("greenSprites", greenSprites);
    fields.Add("greySprites", greySprites);
}

void UIPanel_LeagueBattlePassLevelSlot::SetInfo(const std::string& text) {
    Write(label, text);
}

void UIPanel_LeagueBattlePassLevelSlot::SetLockStatus(bool isGreen) {
    if (greenSprites)
        greenSprites->SetEnabled(isGreen);
    if (greySprites)
        greySprites->SetEnabled(!isGreen);
}

// --- The panel ---

void UIPanel_VuziShipBattlePassPanel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("anim_npc", anim_npc);
    fields.Add("lbl_title", lbl_title);
    fields.Add("lbl_tip1", lbl_tip1);
    fields.Add("lbl_tip2", lbl_tip2);
    fields.Add("lbl_leftdownTime", lbl_leftdownTime);
    fields.Add("clostBtn", clostBtn);
    fields.Add("icon", icon);
    fields.Add("btn_ShowItem", btn_ShowItem);
    fields.Add("exchangeBtn", exchangeBtn);
    fields.Add("lbl_exchange", lbl_exchange);
    fields.Add("payBtn", payBtn);
    fields.Add("lbl_pay", lbl_pay);
    fields.Add("pay_lastBtn", pay_lastBtn);
    fields.Add("lbl_last_pay", lbl_last_pay);
    fields.Add("levelSlider", levelSlider);
    fields.Add("slider", slider);
    fields.Add("lbl_slider", lbl_slider);
    fields.Add("levelsUISprites", levelsUISprites);
    fields.Add("upUIItems", upUIItems);
    fields.Add("downpUIItems", downpUIItems);
}

// Null while there is no Game, so every caller checks the result before using it.
Shared<DailyQuestManager> UIPanel_VuziShipBattlePassPanel::Quests() {
    const Ref<Game> game = Game::Instance();
    return game ? game->DailyQuestManager_ : nullptr;
}

// Binds the buttons whose action stays the same. exchangeBtn and btn_ShowItem are left to
// OnRefresh and ShowItem, since what they do depends on the quest and the item shown.
void UIPanel_VuziShipBattlePassPanel::OnInitUI() {
    UIPanelBase::OnInitUI();
    Bind<UIPanel_VuziShipBattlePassPanel>(clostBtn, this, [](auto& self) { self.Close(); });
    Bind<UIPanel_VuziShipBattlePassPanel>(payBtn, this, [](auto& self) { self.PayEvent(); });
    Bind<UIPanel_VuziShipBattlePassPanel>(pay_lastBtn, this, [](auto& self) { self.Pay_LastEvent(); });
    if (_maskCloseBtn)
        Bind<UIPanel_VuziShipBattlePassPanel>(_maskCloseBtn, this, [](auto& self) { self.Close(); });
}

Routine UIPanel_VuziShipBattlePassPanel::OnShowUI() {
    // Awaited before the base class shows the panel, so that it appears with its contents already
    // drawn.
    co_await OnRefresh();
    co_await UIPanelBase::OnShowUI();
    if (anim_npc) {
        anim_npc->Play("npc_show");
        anim_npc->Queue("idle", true);
    }
}

Routine UIPanel_VuziShipBattlePassPanel::OnHideUI() {
    const auto quests = Quests();
    const Ref<DrawnObject> ship = quests ? quests->GetShip() : nullptr;
    // The popup over the ship comes back only if the quest can still take items: the pass runs, a
    // quest exists, no cooldown is on and the ship with its popup is there.
    if (!isEndState && quests && quests->HasQuest() && !isColding && ship && quests->VuziShip &&
        quests->VuziShip->progressPopup) {
        const Ref<Component_NGUI_DailyQuest_Progress> popup = quests->VuziShip->progressPopup;
        popup->SetItemIcon(quests->GetRequestItemPrefab());
        popup->Object()->SetActive(true);
    }
    if (anim_npc)
        anim_npc->Play("npc_hide");
    Pass& pass = ThePass();
    // The flag is read and lowered together, so it counts for a single closing. Closing for a
    // refresh, or to buy gems in the shop, skips the clearing below: the ended pass must still be
    // there when the panel returns.
    if (std::exchange(pass.isClosePanelByRefresh, false)) {
    } else if (isEndState && !isColseByNoGems) {
        // The end panel has been seen: the ended pass and what was handled of it are done with.
        isEndState = false;
        pass.isShowEndPanel = false;
        pass.end_Index = 0;
        pass.SaveEndedData();
    }
    co_await UIPanelBase::OnHideUI();
}

// --- Drawing ---

float UIPanel_VuziShipBattlePassPanel::LevelProgress(int unlocked, float delivered) {
    if (unlocked <= 0)
        return delivered * kFirstSlot;
    if (unlocked >= kSlots)
        return 1;
    // A full delivery adds nothing, as otherwise the bar would already touch the next slot: three
    // reached and a share of 1 give 0.178, not 0.252.
    const float part = delivered == 1 ? 0 : delivered * kSlotStep;
    return static_cast<float>(unlocked - 1) * kSlotStep + kFirstSlot + part;
}

// True while the next slot exists, has a price and the pass was not completed by deliveries.
// Pay_LastEvent relies on the first two before it reads the price at nowIndex.
bool UIPanel_VuziShipBattlePassPanel::HasSlotToBuy() const {
    return nowIndex < kSlots && nowIndex < static_cast<int>(nowData.gems.size()) && nowData.unLockCount < kSlots;
}

// The ended pass is taken when the end panel is due and its data exists, otherwise the running
// one. nowData is a copy, so a change to it does not reach the manager, and nowIndex is loaded for
// the ended pass alone.
void UIPanel_VuziShipBattlePassPanel::ChooseShownPass() {
    Pass& pass = ThePass();
    const auto endRule = [&] {
        if (isEndState && pass.battlePassEndata) {
            nowData = *pass.battlePassEndata;
            nowIndex = pass.end_Index;
        } else {
            nowData = pass.battlePassData;
        }
    };
    if (!pass.battlePassData.isPay || isEndState)
        endRule();
    else
        nowData = pass.battlePassData;
}

Task<> UIPanel_VuziShipBattlePassPanel::OnRefresh() {
    Pass& pass = ThePass();
    if (const auto pack = pass.PremiumPackDef())
        Billing::AddToPriceInfoWaitSearchList(
            pack->PayID(),
            Guard(this, [this](const Qelm::Purchase::BillingPriceInfo& info) { MarketPaymentCB_Pass(info); }), true);
    isEndState = pass.isShowEndPanel;
    // A paid pass with every slot handled has neither rewards nor the premium row left to sell, so
    // its end panel closes itself.
    if (pass.battlePassData.isPay && isEndState && (nowIndex == kSlots || pass.battlePassData.unLockCount == kSlots)) {
        Close();
        co_return;
    }
    ChooseShownPass();
    isColding = false;
    // Once true, isallow stays true through later refreshes; that is how ForceRefresh gets past
    // the cooldown.
    if (!isallow)
        isallow = pass.isAllowed();
    timer = 1;
    // The refresh may write other words on the countdowns' labels: the next second writes them afresh.
    _lastLeftDownTime.clear();
    _lastExchangeTime.clear();

    hud::WriteTerm(lbl_title, "UI/Main/DailyTrade");
    hud::WriteTerm(lbl_tip1, "NewDailyDeals/Tips1");
    hud::WriteTerm(lbl_tip2, "NewDailyDeals/Tips3");
    if (nowData.isPay)
        hud::WriteTerm(lbl_pay, "UI/Btn/Active");
    isAllFinish = nowData.unLockCount == kSlots;
    if (isAllFinish)
        hud::WriteTerm(lbl_exchange, "Goals/Help/CompleteAllTasks");

    // Has to come before the level bar, which reads the delivery slider that ShowItem sets.
    co_await ShowItem();
    if (IsDestroyed())
        co_return;
    // After the end, slots count as reached whether delivered or bought: with four unlocked and
    // end_Index at 6, six are marked and the seventh is for sale.
    const int reached = std::max(nowData.unLockCount, nowIndex);
    if (levelSlider)
        levelSlider->SetValueWithoutNotice(LevelProgress(reached, slider ? slider->Value() : 0));
    const auto quests = Quests();
    // While the quest has its complete button to show, the exchange button keeps whatever binding
    // it has.
    if (!quests || !quests->ShouldShowCompleteQuestButton())
        Bind<UIPanel_VuziShipBattlePassPanel>(exchangeBtn, this, [](auto& self) { self.ExchangeEvent(); });
    co_await ShowSlots(reached);
    if (IsDestroyed())
        co_return;
    // Drawn after the slots and general texts, because it replaces the second tip and switches the
    // pay buttons.
    if (isEndState)
        ShowEndState();
    ShowExchangeLabel();
}

Task<> UIPanel_VuziShipBattlePassPanel::ForceRefresh() {
    isallow = true;
    co_await OnRefresh();
}

// Writes 3 of 12 as "3/12" and fills a quarter of the bar. A request of zero empties the bar
// instead of dividing by it.
void UIPanel_VuziShipBattlePassPanel::ShowDelivery(int delivered, int requested) {
    Write(lbl_slider, Fraction(delivered, requested));
    if (slider)
        slider->SetValueWithoutNotice(requested > 0 ? static_cast<float>(delivered) / static_cast<float>(requested)
                                                    : 0);
}

// Picks the item and its numbers in three cases. A running pass with every slot unlocked shows the
// last item with a full bar. A running pass, or an ended one with nothing unlocked, shows the
// quest's current request. Any other ended pass shows the last item, with a full bar if all slots
// are handled and the stored count if not.
Task<> UIPanel_VuziShipBattlePassPanel::ShowItem() {
    const auto quests = Quests();
    std::string shown;
    if (!isEndState && nowData.unLockCount == kSlots) {
        shown = nowData.lastUnlockIcon;
        ShowDelivery(nowData.lastUnlockIconCount, nowData.lastUnlockIconCount);
    } else if (!isEndState || nowData.unLockCount == 0) {
        shown = quests ? quests->GetRequestItemPrefab() : std::string();
        const int requested = quests ? quests->GetRequestItemCount() : 0;
        const int collected = quests ? quests->GetCollectedItemCount() : 0;
        if (!isEndState && collected != nowData.lastUnlockCount) {
            // Written to the manager and to the copy alike: the first is what gets saved, the
            // second is what is drawn below. The save is made only when the count has changed.
            ThePass().battlePassData.lastUnlockCount = collected;
            nowData.lastUnlockCount = collected;
            ThePass().SaveData();
        }
        ShowDelivery(nowData.lastUnlockCount, requested);
    } else {
        shown = nowData.lastUnlockIcon;
        if (nowData.unLockCount == kSlots || nowIndex == kSlots)
            ShowDelivery(nowData.lastUnlockIconCount, nowData.lastUnlockIconCount);
        else
            ShowDelivery(nowData.lastUnlockCount, nowData.lastUnlockIconCount);
    }
    // Update writes no countdown in the end state, so this text stays on the label.
    if (isEndState) {
        hud::WriteTerm(lbl_leftdownTime, "Script/Thanksgiving_End_of_Event_Title");
        Write(lbl_tip1, "");
    }
    Bind<UIPanel_VuziShipBattlePassPanel>(btn_ShowItem, this, [shown](auto&) {
        if (!shown.empty())
            UIGlobal::ShowDrawnObjectInfoWindow(shown);
    });
    co_await ShowIcon(icon, shown);
}

// Starts the slots' icons together and waits for all of them at the end, instead of one after
// another. The lists of slots come from the fields and may be shorter than kSlots or hold empty
// entries, hence the checks on each.
Task<> UIPanel_VuziShipBattlePassPanel::ShowSlots(int reached) {
    std::vector<Task<>> shown;
    for (int i = 0; i < kSlots; ++i) {
        const auto at = static_cast<size_t>(i);
        if (at < levelsUISprites.size() && levelsUISprites[at]) {
            levelsUISprites[at]->SetInfo(std::to_string(i + 1));
            levelsUISprites[at]->SetLockStatus(true);
        }
        const GiftItem* normal = nowData.Normal(i);
        const GiftItem* gold = nowData.Gold(i);
        if (at < upUIItems.size() && upUIItems[at] && normal)
            shown.push_back(upUIItems[at]->SetInfo(normal->name, normal->num, i < reached, false));
        // The gold row is locked until the pass is paid for, however many slots have been reached.
        if (at < downpUIItems.size() && downpUIItems[at] && gold)
            shown.push_back(downpUIItems[at]->SetInfo(gold->name, gold->num, i < reached, !nowData.isPay));
    }
    co_await engine::WhenAll(std::move(shown));
}

// Every slot handled, a pass not bought still offers itself; one bought has nothing left to sell.
void UIPanel_VuziShipBattlePassPanel::OnSlotsHandled() {
    hud::WriteTerm(lbl_tip2, "NewDailyDeals/Tips4");
    Show(pay_lastBtn, false);
    Show(payBtn, true);
}

void UIPanel_VuziShipBattlePassPanel::ShowEndState() {
    // Zero means that no slot has been sold yet, so the sale starts after the delivered ones: with
    // four unlocked, nowIndex becomes 4, the fifth slot. It is stored at once so that the next
    // showing goes on from there.
    if (nowIndex == 0) {
        nowIndex = nowData.unLockCount;
        ThePass().end_Index = nowIndex;
        ThePass().SaveEndedData();
    }
    // nowIndex equals kSlots once all is handled, so it is held to the last slot and the last
    // price. Without prices the upper bound would be -1, which is why an empty list is left out.
    if (!nowData.gems.empty())
        Write(lbl_last_pay, std::to_string(nowData.gems.at(static_cast<size_t>(std::min<int>(
                                std::min(nowIndex, kSlots - 1), static_cast<int>(nowData.gems.size()) - 1)))));
    if (!HasSlotToBuy()) {
        OnSlotsHandled();
    } else {
        hud::WriteTerm(lbl_tip2, "NewDailyDeals/Tips5");
        Show(pay_lastBtn, true);
        Show(payBtn, false);
    }
}

void UIPanel_VuziShipBattlePassPanel::ShowExchangeLabel() {
    // A pass that is over takes nothing more: its button reads "Ended" greyed, as a state rather than a thing to tap.
    if (exchangeBtn)
        exchangeBtn->interactable = !isEndState;
    // When all slots are unlocked in a running pass, neither branch writes the button's label, and
    // the completion text from OnRefresh stays.
    if (isallow && nowData.unLockCount != kSlots) {
        if (isEndState) {
            hud::WriteTerm(lbl_exchange, "Script/Thanksgiving_End_of_Event_Title");
        } else {
            const auto quests = Quests();
            const bool canGive = quests && quests->GetCountOfRequestedItemAvailableInCamp() > 0;
            hud::WriteTerm(lbl_exchange,
                           canGive ? "Dialogs/Daily_Quest _Giver_UI_ButtonGive" : "Dialogs/Daily_Quest NotEnough");
        }
    } else if (!isallow) {
        if (isEndState) {
            hud::WriteTerm(lbl_exchange, "Script/Thanksgiving_End_of_Event_Title");
        } else if (nowData.unLockCount != kSlots) {
            // Hands the exchange label to Update, which writes the remaining cooldown there each
            // second. OnRefresh lowers the flag before every drawing.
            isColding = true;
            hud::WriteTerm(lbl_tip1, "NewDailyDeals/Tips1_1");
        }
    }
}

void UIPanel_VuziShipBattlePassPanel::Update() {
    const Pass& pass = ThePass();
    // Nothing is counted once the time left is negative or the end panel is up; the labels then
    // keep their words.
    if (pass.LeftSecondTime() < engine::TimeSpan() || isEndState)
        return;
    if (!countdown::SecondPassed(timer))
        return;
    WriteCountdown(lbl_leftdownTime, pass.LeftSecondTime(), _lastLeftDownTime);
    if (isColding)
        WriteCountdown(lbl_exchange, pass.LeftColdingTime(), _lastExchangeTime);
}

// Compares with the text last written and leaves an unchanged label alone. That is why OnRefresh
// must clear the remembered texts after other words may have been put on the labels.
void UIPanel_VuziShipBattlePassPanel::WriteCountdown(const Ref<engine::Text>& label, engine::TimeSpan left,
                                                     std::string& last) {
    std::string text = countdown::Left(left);
    if (text == last)
        return;
    countdown::WriteLeft(label, left);
    last = std::move(text);
}

void UIPanel_VuziShipBattlePassPanel::MarketPaymentCB_Pass(const Qelm::Purchase::BillingPriceInfo& info) {
    // The price may arrive after the panel is gone, or after the pass was bought, when the button
    // already reads as active.
    if (!IsDestroyed() && !nowData.isPay)
        Write(lbl_pay, info.Price);
}

// --- Acting ---

void UIPanel_VuziShipBattlePassPanel::Close() {
    UISystem::Instance().HideUI(Ref<UIBase>(this));
    UISystem::Instance().DeletePanelAfterAllClose(std::string(Pass::kPanelName));
}

void UIPanel_VuziShipBattlePassPanel::ExchangeEvent() {
    const auto quests = Quests();
    // Asks the manager afresh instead of trusting isallow, which ForceRefresh can set during a
    // cooldown.
    if (!quests || !ThePass().isAllowed() || quests->GetCountOfRequestedItemAvailableInCamp() < 1 || isEndState)
        return;
    // Stays null when the ship has no popup; the items are collected all the same.
    Ref<SceneObject> target;
    if (quests->VuziShip && quests->VuziShip->progressPopup)
        target = quests->VuziShip->progressPopup->ItemIconObject();
    quests->CollectAvailableItemsFromCamp(target);
    UISystem::Instance().HideUI(Ref<UIBase>(this));
    AudioManager::Instance()->Play(AudioManager::SFX_Vuzi_TapGiveButton, 1);
}

// Two flags share a name here: nowData.isPay says that the pass is bought,
// packRemoteConfigPriceInfo.isPay that it is sold through the store. A store purchase comes back
// through the delivery row, which calls PaySucessAction; a purchase with gems calls it directly.
void UIPanel_VuziShipBattlePassPanel::PayEvent() {
    if (nowData.isPay)
        return;
    Pass& pass = ThePass();
    if (pass.packRemoteConfigPriceInfo.isPay) {
        Billing::Instance().TryMakePurchase(pass.PremiumPackDef());
        return;
    }
    const int gems = pass.packRemoteConfigPriceInfo.gems;
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, gems))
        return;
    // The charge and the pass go into one commit, so that a kill cannot keep the one without the
    // other.
    QzSaveLoad::SaveTogether([&] {
        Currencies::Charge(CurrencyID::Premium, gems, "event_pass");
        pass.PaySucessAction(pass.PremiumPackDef());
    });
}

void UIPanel_VuziShipBattlePassPanel::Pay_LastEvent() {
    // Every slot of the ended pass has been handled: there is nothing left to sell.
    if (!isEndState || !HasSlotToBuy())
        return;
    const int cost = nowData.gems.at(static_cast<size_t>(nowIndex));
    if (!Currencies::CanAfford(CurrencyID::Premium, cost)) {
        Currencies::ShowNotEnoughPremiumCurrency(false, false, Guard(this, [this] {
                                                     // Set before the hiding, since OnHideUI reads it to
                                                     // keep the ended pass and its place for the return
                                                     // from the shop.
                                                     isColseByNoGems = true;
                                                     UISystem::Instance().HideUI(Ref<UIBase>(this));
                                                     PremiumShopSystem::Instance().ShowPanel("Currencies");
                                                 }));
        // Queues this panel by name to be shown again after the others have closed. Close would
        // remove the entry, so the callback above hides the panel directly.
        UISystem::Instance().AddPanelAfterAllClose(
            std::string(Pass::kPanelName),
            MakeShared<UIPanelDataBase>(std::string(Pass::kPanelName), UIShowLayer::Popup), UIShowLayer::Popup);
        return;
    }
    std::vector<RewardPackItem> rewards;
    if (const GiftItem* normal = nowData.Normal(nowIndex))
        rewards.emplace_back(normal->name, normal->num);
    // The gold gift comes along only with a paid pass; otherwise the price buys the normal one
    // alone.
    if (const GiftItem* gold = nowData.Gold(nowIndex); gold && nowData.isPay)
        rewards.emplace_back(gold->name, gold->num);
    Pass& pass = ThePass();
    // False at the last slot or the last price, whichever comes first. end_Index then jumps to
    // kSlots, so a short price list also ends the sale.
    const bool more = nowIndex + 1 < static_cast<int>(nowData.gems.size()) && nowIndex + 1 < kSlots;
    QzSaveLoad::SaveTogether([&] {
        Currencies::Charge(CurrencyID::Premium, cost, "vuzi_gems");
        RewardPackSystem::Instance().GiveReward(std::move(rewards), true);
        // The slot is stored as handled with the gems that bought it, so that a kill can never sell it twice.
        pass.end_Index = more ? nowIndex + 1 : kSlots;
        pass.SaveEndedData();
    });

    // nowIndex still names the slot just bought; the marking must come before it moves on below.
    const auto at = static_cast<size_t>(nowIndex);
    if (at < upUIItems.size() && upUIItems[at])
        upUIItems[at]->SetCompleted();
    if (nowData.isPay && at < downpUIItems.size() && downpUIItems[at])
        downpUIItems[at]->SetCompleted();

    nowIndex = pass.end_Index;
    if (more) {
        Write(lbl_last_pay, std::to_string(nowData.gems.at(static_cast<size_t>(nowIndex))));
        return;
    }
    // A paid pass has nothing more to offer and closes. An unpaid one stays open with the button
    // that buys the pass.
    if (nowData.isPay)
        Close();
    else
        OnSlotsHandled();
}
