/*
 * Fills one card of the premium shop and answers its taps, for an ordinary pack or a lifetime
 * card, with isPermanentCard telling which. SetInfo and SetInfo_PermanentCard write the card from
 * a pack row: price, gems, bonus slots and sold-out or claim state. Set-ups raise m_setUps, and a
 * store answer is used only if that count has not moved since the question. A tap claims, buys or
 * opens a dialog according to the card's state, and the card is then redrawn by running its set-up
 * again. Monthly state comes from DailyPass and lifetime state from PremiumShopSystem.
 */
#include "economy/shops/premium_menu_scroll_item.h"

#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/daily_pass.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/premium_shop_system.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/ui_panel_collected_gems.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "settings/text/script_localization.h"
#include "ui/framework/mirror_for_right_to_left.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(Component_NGUI_PremiumMenuScrollItem);

namespace {

using Self = Component_NGUI_PremiumMenuScrollItem;
using engine::Format;

using hud::Show;

// A single item needs no count: 1 gives an empty label and 2 gives x2.
std::string CountLabel(int count) {
    return count >= 2 ? "x" + std::to_string(count) : std::string();
}

std::string ClaimedToast() {
    return ScriptLocalization::Get("Dialogs/DailyPassClaimed") +
           ScriptLocalization::Get("Dialogs/DailyPassCollect_ComeBack");
}

// True only for a subscription row while the daily pass exists and has days left. Event_Pressed
// relies on this when it uses the pass without a null test of its own.
bool MonthlyCardActive(const PremiumCurrencyPackDefinition& row) {
    const Shared<DailyPass> card = DailyPass::Instance();
    return row.IsSubscription() && card && card->DaysLeftToCollect() > 0;
}

// The claim strip's note stands beside the claim button, on the side away from it, or has the strip to itself when
// there is nothing to claim, so that "come back tomorrow" sits in the middle of the card and not against its edge.
void PlaceClaimNote(const Ref<engine::Text>& note, bool besideButton) {
    if (!note)
        return;
    const Ref<engine::RectTransform> rect = engine::RectTransform::Of(note->Object());
    if (besideButton) {
        // The offset changes sign with the side, so the note moves inwards from the edge it is
        // anchored to: side 1 goes with -84, and side 0, when mirrored, with 84.
        const float side = MirrorForRightToLeft::IsMirroredAt(*note->Object()) ? 0.0f : 1.0f;
        rect->SetAnchors({side, 0.5f}, {side, 0.5f});
        rect->SetSizeDelta({152, 90});
        rect->SetAnchoredPosition({side > 0 ? -84.0f : 84.0f, 0});
    } else {
        rect->Stretch({16, 8, 16, 8});
    }
}

// Takes both arguments by value, so the coroutine owns them and does not depend on the caller's
// strings while it is suspended.
Task<> LoadIcon(std::string name, Ref<Component_Overlay_DrawnObjectIcon> holder) {
    co_await DrawnObject::CreateIcon_ForUIAsync(std::move(name), std::move(holder), false, true);
}

} // namespace

void Self::Describe(Fields& fields) {
    fields.Add("tweenRoot", tweenRoot);
    fields.Add("m_canvasGroup", m_canvasGroup);
    fields.Add("bg_1", bg_1);
    fields.Add("bg_2", bg_2);
    fields.Add("bg_Reward", bg_Reward);
    fields.Add("buyRoot", buyRoot);
    fields.Add("btn_Buy", btn_Buy);
    fields.Add("mainIconEffect", mainIconEffect);
    fields.Add("m_mainIcon", m_mainIcon);
    fields.Add("m_premiumCurrencyAmount", m_premiumCurrencyAmount);
    fields.Add("m_cost", m_cost);
    fields.Add("gemCountGO", gemCountGO);
    fields.Add("m_productName", m_productName);
    fields.Add("bundlesGO", bundlesGO);
    fields.Add("bundlesRootList", bundlesRootList);
    fields.Add("bannerGO", bannerGO);
    fields.Add("names", names);
    fields.Add("drawnObjectIcons", drawnObjectIcons);
    fields.Add("m_sizzleLabelObj", m_sizzleLabelObj);
    fields.Add("m_sizzleLabel", m_sizzleLabel);
    fields.Add("m_soldOut", m_soldOut);
    fields.Add("CheckSprite", CheckSprite);
    fields.Add("doubleTipGO", doubleTipGO);
    fields.Add("lbl_doubleTip", lbl_doubleTip);
    fields.Add("chaimRoot", chaimRoot);
    fields.Add("monthlyCardPitch", monthlyCardPitch);
    fields.Add("txt_remain_claim", txt_remain_claim);
    fields.Add("txt_total_claim", txt_total_claim);
    fields.Add("btn_claim", btn_claim);
    fields.Add("txt_claim", txt_claim);
    fields.Handler("Event_Pressed", this, &Self::Event_Pressed);
    fields.Handler("Event_BonusItem_1_Pressed", this, &Self::Event_BonusItem_1_Pressed);
    fields.Handler("Event_BonusItem_2_Pressed", this, &Self::Event_BonusItem_2_Pressed);
    fields.Handler("Event_BonusItem_3_Pressed", this, &Self::Event_BonusItem_3_Pressed);
    fields.Handler("Event_BonusItem_4_Pressed", this, &Self::Event_BonusItem_4_Pressed);
}

void Self::InitPanel() {
    if (tweenRoot && m_canvasGroup)
        UIGlobal::DoShowItemTween(tweenRoot, m_canvasGroup);
}

// The card takes the counter's old value: a counter at 4 gives this card 4 and moves on to 5.
// Redraws pass false, so a card keeps its number and with it its background.
void Self::TakeCardNumber(bool initcardIndex) {
    if (initcardIndex)
        currentIndex = totalCardIndex++;
}

// --- Setting up ---

Task<> Self::SetInfo(bool initcardIndex, Pack def, bool resetPayInfo) {
    // Set even when the row is null; in that case nothing else on the card changes.
    isPermanentCard = false;
    if (!def)
        co_return;
    // Must come before AskPrice, which remembers this number; a callback holding an older one does
    // nothing.
    ++m_setUps;
    TakeCardNumber(initcardIndex);
    const std::string tag = def->FirstTag();
    const bool gemPack = tag == "a";
    // Exactly one of the two backgrounds is chosen. A gem pack gets bg_1 whatever its number, and
    // other cards alternate: card 3 gets bg_1 and card 4 gets bg_2.
    Show(bg_1, gemPack || currentIndex % 2 == 1);
    Show(bg_2, !gemPack && currentIndex % 2 == 0);
    Show(bg_Reward, !gemPack);
    if (doubleTipGO) {
        Show(doubleTipGO, def->isDoubleReward);
        hud::Write(lbl_doubleTip, "DOUBLE");
    }
    m_packDefinition = def;
    if (btn_Buy)
        btn_Buy->interactable = true;
    Show(buyRoot, true);
    // Reads m_packDefinition, so it must follow the assignment. It must also follow the two
    // defaults above, because a sold-out card hides buyRoot and may switch the button off.
    SetSoldOutAndSpecialStateIfApplicable();
    Show(m_cost, true);
    // A redraw passes false and keeps the price and title on screen. A full set-up goes back to a
    // placeholder and the local title until the store answers.
    if (resetPayInfo) {
        hud::Write(m_cost, "???");
        for (const Ref<engine::Text>& name : m_productName)
            hud::Write(name, UIGlobal::GetLocalTitle(*def));
        AskPrice(true);
    }
    Show(CheckSprite, false);
    if (def->NumberOfGems > 0) {
        // The month card words its amount as 30 days times the row's gems, so a row with 50 ends
        // in "x 50"; other rows show "+50".
        ShowGemAmount(tag == "monthcard" ? Wording::Made([gems = def->NumberOfGems] {
            return Format(" 30 {0} x {1}", ScriptLocalization::Get("Script/Days"), gems);
        })
                                         : Wording("+" + std::to_string(def->NumberOfGems)));
    } else {
        Show(gemCountGO, false);
    }
    if (m_mainIcon && !def->IconPrefab().empty())
        m_mainIcon->SetPicture("shop/" + def->IconPrefab());
    std::vector<Task<>> loads;
    FillBonusSlots(loads);
    // The parts are placed and the claim strip is settled only after the icon loads have finished.
    for (Task<>& load : loads)
        co_await load;
    PlaceParts(gemPack);
    // Comes last because, for the month card, it overrides the check mark, the sold-out label and
    // the reward background left by the steps above.
    RefreshMonthlyCardSpecialInfo();
}

void Self::ShowGemAmount(Wording text) {
    Show(gemCountGO, true);
    // The label fits its width to the text, up to 232 units (its template's maxWidth).
    hud::Write(m_premiumCurrencyAmount, std::move(text));
}

// A lifetime card is left out because its title comes from a text term and not from the store.
void Self::AskTitleAgain() {
    if (m_packDefinition && !isPermanentCard)
        AskPrice(true);
}

// The store's price and title, when it answers and the card still shows the same row.
void Self::AskPrice(bool productName) {
    const int setUp = m_setUps;
    Billing::AddToPriceInfoWaitSearchList(
        m_packDefinition->PayID(),
        [self = Ref<Self>(this), setUp, productName](const Qelm::Purchase::BillingPriceInfo& info) {
            // With the count at 3 when the price was asked and 4 when it arrives, the answer
            // belongs to an earlier set-up, perhaps of another row, and is dropped.
            if (!self || self->m_setUps != setUp)
                return;
            hud::Write(self->m_cost, info.Price);
            // An empty store title leaves the local one in place.
            if (productName && !info.Title.empty()) {
                for (const Ref<engine::Text>& name : self->m_productName)
                    hud::Write(name, info.Title);
            }
        },
        true);
}

// Spreads the row's bonuses over the card's slots. Bundle items come first; gifts are used when
// the row has no bundle items or when giftsOnly is set. The icon loads are appended to loads for
// the caller.
void Self::FillBonusSlots(std::vector<Task<>>& loads, bool giftsOnly) {
    if (drawnObjectIcons.empty() || bundlesRootList.empty())
        return;
    struct Bonus {
        std::string object;
        int count;
    };
    std::vector<Bonus> bonuses;
    if (!giftsOnly && !m_packDefinition->BundleItems.empty()) {
        for (const BundleItem& item : m_packDefinition->BundleItems) {
            // Ids without a definition are left out, because the definition is dereferenced for
            // its prefab name.
            if (MatchObjectDefinition::ContainsKey(item.BundleItemID))
                bonuses.push_back({MatchObjectDefinition::GetDefinition(item.BundleItemID)->PrefabName, item.Amount});
        }
    } else {
        for (const GiftReward& gift : m_packDefinition->Gifts()) {
            const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(gift.name);
            if (!shown.empty() && MatchObjectDefinition::ContainsKey(shown))
                bonuses.push_back({shown, gift.num});
        }
    }
    // The three lists are read side by side, so the shortest sets the limit: 4 names, 4 icons and
    // 3 roots give 3 slots, and a fourth bonus is not shown.
    const size_t slots = std::min({names.size(), drawnObjectIcons.size(), bundlesRootList.size()});
    for (size_t slot = 0; slot < slots; ++slot) {
        const bool used = slot < bonuses.size();
        // Hiding the unused slots also clears away bonuses left from an earlier set-up with more
        // of them.
        Show(bundlesRootList[slot], used);
        if (!used)
            continue;
        hud::Write(names[slot], CountLabel(bonuses[slot].count));
        if (const Ref<Component_Overlay_DrawnObjectIcon>& icon = drawnObjectIcons[slot]) {
            // The old icon goes before the new load is started, so a redrawn slot does not keep
            // its former picture.
            icon->DestoryIconAndReset();
            loads.push_back(LoadIcon(bonuses[slot].object, icon));
        }
    }
}

// A gem pack is shown without bg_Reward and has its own, smaller y values: 127 instead of 196 for
// the icon. The icon and its effect share the same position and must be changed together.
void Self::PlaceParts(bool gemPack) {
    const auto place = [](const Ref<SceneObject>& part, Vector3 position) {
        if (part)
            part->SetLocalPosition(position);
    };
    const Ref<SceneObject> icon = m_mainIcon ? m_mainIcon->Object() : nullptr;
    place(icon, gemPack ? Vector3(0, 127, 0) : Vector3(0, 196, 0));
    place(mainIconEffect, gemPack ? Vector3(0, 127, 0) : Vector3(0, 196, 0));
    place(gemCountGO, gemPack ? Vector3(4.1f, -27, 0) : Vector3(4.1f, 66, 0));
    place(bannerGO, gemPack ? Vector3(2, -111, 0) : Vector3(2, 15.33f, 0));
}

// A lifetime card that is already paid keeps its cost text, but the name is written in either
// case. With no row set, the price is written too.
void Self::SetPriceAndProductName(const std::string& price, const std::string& productName) {
    if (!(m_packDefinition && PremiumShopSystem::Instance().HasPaidPermanentCard(m_packDefinition->SaveID)))
        hud::Write(m_cost, price);
    for (const Ref<engine::Text>& name : m_productName)
        hud::Write(name, productName);
}

// --- States ---

void Self::SetSoldOutAndSpecialStateIfApplicable() {
    const PremiumCurrencyPackDefinition& row = *m_packDefinition;
    const bool monthlyActive = MonthlyCardActive(row);
    // Sold out means a once-a-day row already bought today, or a subscription that still has days
    // left. Once the days run out, the subscription can be bought again.
    const bool soldOut = (row.LimitToOneTimeOneDay && ShopSaveManager::IsBuyToday(row)) || monthlyActive;
    if (m_sizzleLabelObj && m_sizzleLabel) {
        const bool shown = !soldOut && !row.SizzleTextLocKey.empty();
        Show(m_sizzleLabelObj, shown);
        if (shown)
            hud::WriteTerm(m_sizzleLabel, row.SizzleTextLocKey);
    }
    if (!m_soldOut)
        return;
    if (!soldOut) {
        Show(m_soldOut, false);
        Show(buyRoot, true);
        return;
    }
    Show(buyRoot, false);
    // A running subscription keeps its button enabled, because a tap on the card is also how the
    // day's gems are collected. A once-a-day row has nothing to collect, so its button is switched
    // off.
    if (row.IsSubscription()) {
        const bool waiting = DailyPass::HasGemsToCollectToday();
        hud::WriteTerm(m_soldOut, waiting ? "Dialogs/Messaging_Claim" : "Misc/SOLDOUT");
        Show(m_soldOut, waiting);
        if (btn_Buy)
            btn_Buy->interactable = true;
        Show(CheckSprite, !waiting);
        return;
    }
    hud::WriteTerm(m_soldOut, "Misc/SOLDOUTToday");
    Show(m_soldOut, true);
    Show(m_cost, true);
    if (btn_Buy)
        btn_Buy->interactable = false;
    Show(CheckSprite, false);
}

// Picks one of three layouts for the month card. Gems waiting today show the strip with its claim
// button; days left but nothing waiting show the note alone and the check mark; no days left bring
// back the bundles and the sales pitch. Rows with another tag show their bundles and no strip.
void Self::RefreshMonthlyCardSpecialInfo() {
    if (!m_packDefinition)
        return;
    Show(monthlyCardPitch, false);
    if (m_packDefinition->FirstTag() != "monthcard") {
        Show(bundlesGO, true);
        Show(chaimRoot, false);
        return;
    }
    const Shared<DailyPass> card = DailyPass::Instance();
    hud::WriteTerm(txt_total_claim,
                   card && card->CollectedToday() ? "Dialogs/DailyPassCollect_ComeBack" : "UI/Main/DailyTrade/Collect");
    if (card && DailyPass::HasGemsToCollectToday() && card->DaysLeftToCollect() > 0) {
        Show(chaimRoot, true);
        Show(bundlesGO, false);
        Show(bg_Reward, false);
        Show(btn_claim, true);
        PlaceClaimNote(txt_total_claim, true);
        hud::WriteTerm(txt_claim, "Dialogs/Messaging_Claim");
        if (btn_claim) {
            // This runs again on each redraw. Without clearing first, handlers would pile up, and
            // one tap would run the claim once for each redraw so far.
            btn_claim->Clicked.Clear();
            btn_claim->Clicked.Subscribe(this, &Self::ClaimMonthlyGems);
        }
        Show(CheckSprite, false);
    } else if (card && card->DaysLeftToCollect() > 0) {
        Show(chaimRoot, true);
        Show(bundlesGO, false);
        Show(bg_Reward, false);
        Show(btn_claim, false);
        PlaceClaimNote(txt_total_claim, false);
        Show(m_soldOut, false);
        Show(CheckSprite, true);
    } else {
        Show(chaimRoot, false);
        Show(bundlesGO, true);
        Show(bg_Reward, true);
        Show(monthlyCardPitch, true);
        if (monthlyCardPitch)
            hud::Write(monthlyCardPitch->GetComponent<engine::Text>(), UIPanel_MonthlyCard::Pitch(*m_packDefinition));
        Show(m_soldOut, false);
        Show(CheckSprite, false);
    }
}

void Self::ClaimMonthlyGems() {
    // Tested again at the moment of the tap, since the gems may have been collected after the
    // button was last drawn.
    if (const Shared<DailyPass> card = DailyPass::Instance(); card && card->CollectedToday()) {
        Toast::Instance().ShowTip(ClaimedToast(), InfoTextColorID::Red);
        return;
    }
    DailyPass::ShowDailyGemsCollectedDialogAndTryGiveGems();
    // Redraws the strip at once, so the button gives way to the note when the pass no longer has
    // gems waiting.
    RefreshMonthlyCardSpecialInfo();
}

// --- Taps ---

void Self::Event_Pressed() {
    if (tweenRoot)
        UIGlobal::DoCardTweenScale(tweenRoot);
    if (!m_packDefinition)
        return;
    if (!isPermanentCard) {
        // A running month card uses the tap to collect; only without one does the tap go on to a
        // purchase.
        if (MonthlyCardActive(*m_packDefinition)) {
            if (DailyPass::Instance()->CollectedToday()) {
                Toast::Instance().ShowTip(ClaimedToast(), InfoTextColorID::Red);
                return;
            }
            DailyPass::ShowDailyGemsCollectedDialogAndTryGiveGems();
            // Neither a new card number nor a price reset: the card is redrawn in place with its
            // state after the claim.
            SetInfo(false, m_packDefinition, false);
            return;
        }
        // The purchase can finish after the card has gone or has become a lifetime card, so both
        // are tested before the redraw.
        Billing::Instance().TryMakePurchase(m_packDefinition, [self = Ref<Self>(this)](const Billing::Pack&) {
            if (self && !self->isPermanentCard)
                self->SetInfo(false, self->m_packDefinition, false);
        });
        return;
    }
    PremiumShopSystem& shop = PremiumShopSystem::Instance();
    // Whether the card is paid is not known until its data has loaded, so taps before that are
    // ignored.
    if (!shop.HasLoaded_PermanentCardData() || shop.IsInLoading_PermanentCardData())
        return;
    if (!shop.HasPaidPermanentCard(m_packDefinition->SaveID)) {
        shop.ShowPermanentConfirm(m_packDefinition, [self = Ref<Self>(this)] {
            if (self)
                self->SetInfo_PermanentCard(false, self->m_packDefinition, false, true);
        });
        return;
    }
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CollectedGems>(false));
}

void Self::BonusItemPressed(int slot) {
    if (!m_packDefinition)
        return;
    const auto& items = m_packDefinition->BundleItems;
    const auto& gifts = m_packDefinition->Gifts();
    // Slots count from 1. With two bundle items, slot 2 reads items[1], while slot 3 falls through
    // to gifts[2] if there are that many gifts.
    if (static_cast<int>(items.size()) >= slot)
        ShowInfoForBonusItem(items[slot - 1]);
    else if (static_cast<int>(gifts.size()) >= slot)
        UIGlobal::ShowDrawnObjectInfoWindow(UIGlobal::GetGiftRewardShowPrefabName(gifts[slot - 1].name));
}

void Self::ShowInfoForBonusItem(const BundleItem& item) {
    // Other item types open no info window.
    if (item.Type != BundleItemType::IN_GAME_ITEM && item.Type != BundleItemType::MONSTER)
        return;
    if (const auto definition = MatchObjectDefinition::GetDefinition(item.BundleItemID))
        UIGlobal::ShowDrawnObjectInfoWindow(definition);
}

// --- Lifetime cards ---

void Self::SetInfo_PermanentCard(bool initcardIndex, Pack def, bool loading, bool resetPayInfo) {
    isPermanentCard = true;
    // Unlike SetInfo, this raises the count and takes a number even for a null row, which then
    // leaves a card without a buy button.
    ++m_setUps;
    TakeCardNumber(initcardIndex);
    Show(bg_1, currentIndex % 2 == 1);
    Show(bg_2, currentIndex % 2 == 0);
    Show(bg_Reward, true);
    if (!def) {
        Log::Error("PremiumCurrencyPackDefinition is null");
        if (btn_Buy)
            btn_Buy->interactable = false;
        Show(buyRoot, false);
        return;
    }
    Show(doubleTipGO, false);
    m_packDefinition = def;
    Show(m_cost, true);
    if (resetPayInfo) {
        hud::Write(m_cost, "???");
        // Asks for the price only, because the title is written from a text term below.
        AskPrice(false);
    }
    Show(CheckSprite, false);
    if (def->NumberOfGems > 0)
        ShowGemAmount(Wording::Made([gems = std::to_string(def->NumberOfGems)] {
            return engine::Replace(ScriptLocalization::Get("Script/Login_Bonus_Day_Permanent"), "{0}", gems);
        }));
    else
        Show(gemCountGO, false);
    if (resetPayInfo) {
        for (const Ref<engine::Text>& name : m_productName)
            hud::WriteTerm(name, "SceneUI/PremiumShop/LifetimeCardTitle");
    }
    if (btn_Buy)
        btn_Buy->interactable = true;
    Show(m_sizzleLabelObj, false);
    const PremiumShopSystem& shop = PremiumShopSystem::Instance();
    // While the data is loading the card cannot tell paid from unpaid, so it shows neither the buy
    // button nor the sold-out label.
    if (loading) {
        Show(m_soldOut, false);
        Show(buyRoot, false);
    } else if (shop.HasPaidPermanentCard(def->SaveID)) {
        hud::WriteTerm(m_soldOut, "Misc/SOLDOUT");
        Show(buyRoot, false);
        // For a paid card the label offers the claim until today's gems are collected; after that
        // the check mark takes its place.
        const bool collected = shop.HasCollectedPermanentCardToday(def->SaveID);
        if (!collected)
            hud::WriteTerm(m_soldOut, "Dialogs/Messaging_Claim");
        Show(m_soldOut, !collected);
        Show(CheckSprite, collected);
    } else {
        Show(m_soldOut, false);
        Show(buyRoot, true);
    }
    if (m_mainIcon && !def->IconPrefab().empty())
        m_mainIcon->SetPicture("shop/" + def->IconPrefab());
    std::vector<Task<>> loads;
    // Passing true makes the slots show the row's gifts even when it also has bundle items.
    FillBonusSlots(loads, true);
}
