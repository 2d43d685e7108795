/*
 * Builds the gem shop's list of pooled cards from the packs of `PremiumShopSystem`, and also holds
 * the buttons that open the shop and a line that buys one gem pack. Showing the panel leads
 * through `RefreshUI` and `RefreshAllMenuItems` to `CreateCard_ByPos`, which asks for the cards,
 * seats them section by section and waits for them to fill in. The queue in `m_asked` doubles as
 * the mark of the current build: code that resumes after a wait compares its own pointer with it
 * and stops if they differ. Hiding the panel gives the cards back and restores the HUD.
 */
#include "economy/shops/ui_panel_premium_shop.h"

#include "economy/ads/ad_manager.h"
#include "economy/billing/billing.h"
#include "economy/billing/daily_pass.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/user_layer.h"
#include "economy/component_monthly_card_gems.h"
#include "economy/currencies.h"
#include "economy/premium_shop_system.h"
#include "economy/shops/premium_menu_scroll_item.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data_manager.h"
#include "services/config/remote_config.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/widgets/premium_purchase_button.h"

REGISTER_COMPONENT(UIPanel_PremiumShop);
REGISTER_COMPONENT(Component_NGUI_PremiumPurchaseButton);
REGISTER_COMPONENT(UI_PayID_Item);
REGISTER_COMPONENT(Component_NGUI_WorldPremiumShortcut);

namespace {

using Card = Component_NGUI_PremiumMenuScrollItem;
using Qelm::Purchase::BillingPriceInfo;

// Null while there is no HUD; the two helpers below then do nothing.
Ref<UIPanel_MainPanel> MainPanel() {
    const auto hud = CommonUISystem::Instance();
    return hud ? hud->mainPanel : nullptr;
}

void EnableHudGemButton(bool enabled) {
    if (const auto main = MainPanel())
        main->SetPremiumBtnDepth(false, enabled);
}

void ShowWonderLand(bool shown) {
    if (const auto main = MainPanel())
        main->SetWonderLandPanel(shown, nullptr);
}

// A card that a build asked for and no longer wants, since the shop has begun another, goes back to the pool as it
// comes.
Task<> ParkWhenItComes(Task<Ref<SceneObject>> asked) {
    // The task is taken by value, so this coroutine owns it after the queue it came from has been
    // cleared. A spawn that yields no card needs no return.
    if (const Ref<SceneObject> card = co_await asked)
        UIPoolManager::Instance()->UnSpawn(UIPanel_PremiumShop::CardPoolKey, card);
}

void Play(const ClipSlot& clip) {
    if (AudioManager::Exists())
        AudioManager::Instance()->Play(clip);
}

} // namespace

// --- The shop ---

void UIPanel_PremiumShop::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("closeBtn", closeBtn);
    fields.Add("mainScrollView", mainScrollView);
}

void UIPanel_PremiumShop::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (closeBtn)
        closeBtn->Clicked.Subscribe(this, &UIPanel_PremiumShop::ClickCloseBtn);
}

void UIPanel_PremiumShop::ClickCloseBtn() {
    UISystem::Instance().HideUI(Ref<UIBase>(this));
}

Routine UIPanel_PremiumShop::OnShowUI() {
    co_await UIPanelBase::OnShowUI();
    Play(AudioManager::SFX_OpenShop);
    // Awaited, so the show routine ends only once the cards have filled in or a newer build has
    // taken over.
    co_await RefreshUI();
}

// The cards come from the pool one a frame once the panel shows: their backs and their packs' pictures are read with
// the panel's own, the packs sorted into their sections as the list will be.
void UIPanel_PremiumShop::RowsToShow(pictures_ahead::Rows& rows) {
    rows.Template(CardPoolKey);
    PremiumShopSystem& shop = PremiumShopSystem::Instance();
    // Refreshed before the lists are read, as `RefreshAllMenuItems` does before it builds, so that
    // the pictures asked for here are those of the packs to be shown.
    shop.RefreshPremiumCurrencyPack();
    for (const Packs* packs :
         {&shop.MonthlyCardDefList(), &shop.DailyCardDefList(), &shop.PackCardDefList(), &shop.DiamondCardDefList()}) {
        for (const Shared<PremiumCurrencyPackDefinition>& pack : *packs) {
            if (pack && !pack->IconPrefab().empty())
                rows.Picture("shop/" + pack->IconPrefab());
        }
    }
    // The camp's fountain flows as daily gems are bought here.
    Component_MonthlyCardGems::FlowingLookWhileDry(rows);
}

// The cards stay where they are and only their titles are asked for again, so a change of language
// needs no rebuild.
void UIPanel_PremiumShop::OnLanguageChanged() {
    for (const Cards* cards : {&monthlyCardItemList, &dailyCardItemList, &packCardItemList, &diamondCardItemList}) {
        for (const Ref<Component_NGUI_PremiumMenuScrollItem>& card : *cards) {
            if (card)
                card->AskTitleAgain();
        }
    }
}

Routine UIPanel_PremiumShop::OnHideUI() {
    co_await UIPanelBase::OnHideUI();
    // These two calls give back what opening took: `RefreshUI` disabled the gem button, and a tap
    // on the HUD's button hid the wonder land panel.
    EnableHudGemButton(true);
    ShowWonderLand(true);
    CleanAllUIItems(true);
    // Matches the flag set in `RefreshUI`, which is likewise touched only in an away level.
    if (Game::InAwayLevel())
        Level::isOpenPremiumShop = false;
    PremiumShopSystem::Instance().RemovePremiumShopPanel();
    DailyPass::EnableDailyPass();
}

Task<> UIPanel_PremiumShop::RefreshUI() {
    isJustInStack = true;
    showMusic = true;
    if (Game::InAwayLevel())
        Level::isOpenPremiumShop = true;
    EnableHudGemButton(false);
    isJustInStack = false;
    co_await RefreshAllMenuItems();
    if (showMusic)
        Play(AudioManager::SFX_AwesomeActivityDialog);
    showMusic = false;
}

Task<> UIPanel_PremiumShop::RefreshAllMenuItems() {
    PremiumShopSystem& shop = PremiumShopSystem::Instance();
    shop.RefreshPremiumCurrencyPack();
    // Cleared before the cards are built, since they are set up from these same pack objects.
    for (const auto& pack : shop.PackCardDefList())
        pack->isDoubleReward = false;
    co_await CreateCard_ByPos(shop.DailyCardDefList(), shop.MonthlyCardDefList(), shop.PackCardDefList(),
                              shop.DiamondCardDefList());
    // Comes after the build because the daily cards put their price queries on the wait list while
    // filling in, and a completed build has waited for all of them.
    Billing::SearchPriceInfoWaitListAsync();
}

// Every card is asked of the pool at once, and each is set up without waiting for the one before to fill in, so that
// what they wait for, the copies of the card and its bonus items' pictures and copies, comes in together rather than
// card after card: on a busy machine, where each such wait takes a few long frames, the list filled in a card at a
// time over seconds. The cards still stand, and are numbered, in the order of the sections and their lists.
Task<> UIPanel_PremiumShop::CreateCard_ByPos(Packs daily, Packs monthly, Packs pack, Packs diamond) {
    // The old cards go back first, so that the requests below can reuse them. The pack lists are
    // parameters by value, so a refresh of the shop's own lists during a wait cannot change what
    // this build walks through.
    CleanAllUIItems(false);
    Card::totalCardIndex = 0;
    // The new queue is in place before anything else happens to the old one, so an older build
    // that resumes finds `m_asked` changed and stops.
    const Shared<AskedCards> before = std::exchange(m_asked, MakeShared<AskedCards>());
    for (Task<Ref<SceneObject>>& left : *before)
        ParkWhenItComes(std::move(left));
    // The tasks have been moved from, so the old queue must not offer them again to a build that
    // still holds it.
    before->clear();
    const Shared<AskedCards> build = m_asked;
    m_filling.clear();
    const bool showsDaily = RemoteConfig::Instance().IsDisplayUserLayerPack();
    // All sections draw from the front of one queue, so this order and the test for the daily list
    // must match the calls below. With 1 monthly, 2 daily, 3 pack and 4 diamond entries, 10 cards
    // are asked for: the first is monthly, the next 2 daily, then 3 pack and 4 diamond. Without
    // the daily section there are 8, and the packs follow the monthly card directly.
    for (const Packs* list : {&monthly, showsDaily ? &daily : nullptr, &pack, &diamond}) {
        if (list)
            AskForCards(list->size());
    }
    // A build that a newer one has taken over, as the shop closed and opened again meanwhile, stops.
    co_await CreateMonthlyAreaCard(std::move(monthly));
    if (showsDaily && build == m_asked)
        co_await CreateDailyCard(std::move(daily));
    if (build == m_asked)
        co_await CreatePackAreaCard(std::move(pack));
    if (build == m_asked)
        co_await CreateDiamondAreaCard(std::move(diamond));
    // By now `m_filling` belongs to the newer build, so this one must not wait on it.
    if (build != m_asked)
        co_return;
    // The tasks are moved out before the first wait, so a build that starts meanwhile can clear
    // and refill `m_filling` without disturbing this loop.
    for (Task<>& filling : std::exchange(m_filling, {}))
        co_await filling;
}

// A parked card comes at once, and new copies all in the next frame.
void UIPanel_PremiumShop::AskForCards(size_t count) {
    // Without a scroll view or its content, the cards are placed under the panel's own object.
    const Ref<SceneObject> content =
        mainScrollView && mainScrollView->Content() ? mainScrollView->Content()->Object() : Object();
    for (size_t i = 0; i < count; ++i)
        m_asked->push_back(UIPoolManager::Instance()->Spawn(CardPoolKey, content));
}

Task<> UIPanel_PremiumShop::CreateMonthlyAreaCard(Packs list) {
    return CreateSection(std::move(list), Section::Monthly);
}

Task<> UIPanel_PremiumShop::CreateDailyCard(Packs list) {
    return CreateSection(std::move(list), Section::Daily);
}

Task<> UIPanel_PremiumShop::CreatePackAreaCard(Packs list) {
    return CreateSection(std::move(list), Section::Pack);
}

Task<> UIPanel_PremiumShop::CreateDiamondAreaCard(Packs list) {
    return CreateSection(std::move(list), Section::Diamond);
}

// Diamond leaves the switch by `break` and shares the final return, so every path yields a list.
UIPanel_PremiumShop::Cards& UIPanel_PremiumShop::CardsOf(Section section) {
    switch (section) {
    case Section::Monthly: return monthlyCardItemList;
    case Section::Daily: return dailyCardItemList;
    case Section::Pack: return packCardItemList;
    case Section::Diamond: break;
    }
    return diamondCardItemList;
}

// Takes the section's cards as they were asked for, each moved to the end of the list as it is taken, so that they
// stand in the order of the list whichever came from the pool first.
Task<> UIPanel_PremiumShop::CreateSection(Packs list, Section section) {
    const bool daily = section == Section::Daily;
    // Held for the whole section, so that the comparison after each wait is with the queue this
    // section began on.
    const Shared<AskedCards> build = m_asked;
    for (int position = 0; position < static_cast<int>(list.size()) && !build->empty(); ++position) {
        Task<Ref<SceneObject>> asked = std::move(build->front());
        // Popped before the wait, so that each task has one owner: a newer build parks only what
        // is still queued, and this card, already taken, is returned below.
        build->pop_front();
        const Ref<SceneObject> object = co_await asked;
        if (build != m_asked) {
            if (object)
                UIPoolManager::Instance()->UnSpawn(CardPoolKey, object);
            co_return;
        }
        if (object)
            object->SetAsLastSibling();
        const Ref<Card> card = object ? object->GetComponent<Card>() : nullptr;
        // Daily cards go through `SetDailyCardInfo`, which may replace the listed pack and does
        // its own activation and null check. The other sections show the listed pack as it is.
        if (daily) {
            m_filling.push_back(SetDailyCardInfo(card, position, list[position], true));
            if (card)
                CardsOf(section).push_back(card);
            continue;
        }
        if (!card)
            continue;
        object->SetActive(true);
        card->InitPanel();
        m_filling.push_back(card->SetInfo(true, list[position], true));
        CardsOf(section).push_back(card);
    }
}

Task<> UIPanel_PremiumShop::SetDailyCardInfo(Ref<Card> card, int index, Shared<PremiumCurrencyPackDefinition> row,
                                             bool resetPayInfo) {
    if (!card) {
        Log::Error("card ui item is null ");
        co_return;
    }
    card->Object()->SetActive(true);
    card->InitPanel();
    // Only positions 0 and 1 can take a pack chosen by user layer. Later positions, and all of
    // them when the feature is off, show the listed row.
    if (!AdManager::EnableUserLayer || index > 1) {
        co_await card->SetInfo(true, row, resetPayInfo);
        co_return;
    }
    // Layers below 100 count as 100: 40 becomes 100, while 250 stays 250.
    const int layer = std::max(UserLayer::Instance().GetUserLayer(), 100);
    const Shared<PremiumCurrencyPackDefinition> offer =
        (index == 0 ? UserLayer::GetDailyPack1(layer) : UserLayer::GetDailyPack2(layer));
    // When the layer has no pack to offer, the listed row fills the card instead.
    const Shared<PremiumCurrencyPackDefinition> shown = offer ? offer : row;
    co_await card->SetInfo(true, shown, resetPayInfo);
    // Remembered before the price query is queued, because the callback compares the answer with
    // it. An ID that is not a number is kept as 0.
    const int payId = engine::TryParseInt(shown->SorrelID).value_or(0);
    (index == 0 ? _dailyCard1PayID : _dailyCard2PayID) = payId;
    // The answer may come after the panel is gone, so the callback holds a reference and tests it
    // before use.
    Billing::AddToPriceInfoWaitSearchList(
        shown->PayID(),
        [self = Ref<UIPanel_PremiumShop>(this), index](const BillingPriceInfo& info) {
            if (!self)
                return;
            if (index == 0)
                self->MarketPaymentCB_DailyCard1(info);
            else
                self->MarketPaymentCB_DailyCard2(info);
        },
        false);
}

void UIPanel_PremiumShop::MarketPaymentCB_DailyCard1(const BillingPriceInfo& info) {
    // A price can arrive after the list has been rebuilt or emptied. It is used only if its pay ID
    // is still the one remembered for this card and the card still exists.
    if (info.PayId() != _dailyCard1PayID || dailyCardItemList.empty() || !dailyCardItemList[0])
        return;
    const std::string name =
        info.Title.empty() ? ScriptLocalization::Get("Dialogs/DailyPack_MysteryOffer_Title") : info.Title;
    dailyCardItemList[0]->SetPriceAndProductName(info.Price, name);
}

void UIPanel_PremiumShop::MarketPaymentCB_DailyCard2(const BillingPriceInfo& info) {
    // The same test for the second card, which needs at least two entries in the list: with one
    // card the answer is dropped.
    if (info.PayId() != _dailyCard2PayID || dailyCardItemList.size() < 2 || !dailyCardItemList[1])
        return;
    const std::string name =
        info.Title.empty() ? ScriptLocalization::Get("Dialogs/DailyPack_MysteryOffer_Title") : info.Title;
    dailyCardItemList[1]->SetPriceAndProductName(info.Price, name);
}

Task<> UIPanel_PremiumShop::RefreshMonthlyCard(std::vector<Shared<PremiumCurrencyPackDefinition>> list) {
    // Works on the cards already built and adds none. With 2 cards and 1 pack the second card is
    // hidden; with 1 card and 3 packs only the first pack shows. The panel's activity is tested on
    // every round, since it may close during the wait for a card.
    for (size_t i = 0; i < monthlyCardItemList.size() && Object()->IsActiveInHierarchy(); ++i) {
        const Ref<Card> card = monthlyCardItemList[i];
        if (!card)
            continue;
        card->Object()->SetActive(i < list.size());
        if (i < list.size())
            co_await card->SetInfo(false, list[i], true);
    }
}

void UIPanel_PremiumShop::CleanAllUIItems(bool destroy) {
    // Closing passes a cap of 1 in place of the pool's default, while a rebuild keeps the default
    // because it asks for cards again at once.
    for (Cards* cards : {&monthlyCardItemList, &dailyCardItemList, &packCardItemList, &diamondCardItemList})
        UIPoolManager::Instance()->UnSpawnAll(CardPoolKey, *cards, destroy ? 1 : UIPoolManager::kDefaultCap);
}

// --- The HUD's gem button ---

void Component_NGUI_PremiumPurchaseButton::Describe(Fields& fields) {
    fields.Add("m_purchaseLockIcon", m_purchaseLockIcon);
    fields.Add("m_button", m_button);
}

void Component_NGUI_PremiumPurchaseButton::OnCreated() {
    // The first is known from the start, so that the HUD's first look for it is no walk over the whole scene.
    if (!instance)
        instance = this;
    if (m_button)
        m_button->Clicked.Subscribe(this, &Component_NGUI_PremiumPurchaseButton::Event_Tapped);
}

void Component_NGUI_PremiumPurchaseButton::OnEnabled() {
    // Set each time the button is enabled. A tap asks `CanMakePurchase` again, so it does not
    // depend on the icon being up to date.
    if (m_purchaseLockIcon)
        m_purchaseLockIcon->SetActive(!Game::CanMakePurchase());
}

void Component_NGUI_PremiumPurchaseButton::Event_Tapped() {
    if (!Game::CanMakePurchase()) {
        UISystem::Instance().ShowUI(
            MakeShared<UIPanelData_CommonPopupSmall>(Wording::Term("Script/Dialog_PurchaseFail_NoPurchaseMode_Title"),
                                                     Wording::Term("Script/Dialog_PurchaseFail_NoPurchaseMode_Body")));
        return;
    }
    PremiumShopSystem::Instance().ShowPanel("default");
    // Hidden while the shop is open; `UIPanel_PremiumShop::OnHideUI` shows it again.
    ShowWonderLand(false);
}

void Component_NGUI_PremiumPurchaseButton::Event_RefillEnergyTapped() {
    Currencies::ShowRefillEnergyDialog();
}

// --- The shortcut on the gardens' map ---

void Component_NGUI_WorldPremiumShortcut::Describe(Fields& fields) {
    fields.Add("m_mainIcon", m_mainIcon);
    fields.Handler("Event_Tapped", this, &Component_NGUI_WorldPremiumShortcut::Event_Tapped);
}

void Component_NGUI_WorldPremiumShortcut::OnCreated() {
    // Checked once, at creation: 29 stars hide the shortcut and 30 leave it as it is.
    if (LevelDataManager::TotalLevelStarsEarned < k_LEVEL_STARS_TO_UNLOCK)
        Object()->SetActive(false);
}

void Component_NGUI_WorldPremiumShortcut::OnStarted() {
    // Fills in a picture only where none is set, so one assigned beforehand is kept.
    if (m_mainIcon && !m_mainIcon->picture)
        m_mainIcon->SetPicture("shop/PremiumPack_Large");
}

void Component_NGUI_WorldPremiumShortcut::Event_Tapped() {
    PremiumShopSystem::Instance().ShowPanel("default");
}

// --- A gem pack's line ---

void UI_PayID_Item::Describe(Fields& fields) {
    fields.Add("iconGOs", iconGOs);
    fields.Add("label_Desc", label_Desc);
    fields.Add("label_cost", label_cost);
    fields.Handler("OnClickBuyBtn", this, &UI_PayID_Item::OnClickBuyBtn);
}

void UI_PayID_Item::SetPackInfo(Shared<PremiumCurrencyPackDefinition> pack) {
    packDef = std::move(pack);
    if (packDef)
        ResetIcon(packDef->NumberOfGems);
    // Placeholders until `SetPriceInfo` is called with the real price and title. They are written
    // for a null pack too, which leaves the icons unchanged.
    SetPriceInfo("???", ScriptLocalization::Get("Dialogs/DailyPack_MysteryOffer_Title"));
}

void UI_PayID_Item::ResetIcon(int numberofgems) {
    // The bounds are tested from the lowest up, and each belongs to the tier above it: 99 gives
    // tier 0, 100 gives 1, 2999 gives 3 and 3000 gives 4. If `iconGOs` has no entry at that index,
    // every icon is switched off.
    const int tier = numberofgems < 100    ? 0
                     : numberofgems < 300  ? 1
                     : numberofgems < 1000 ? 2
                     : numberofgems < 3000 ? 3
                                           : 4;
    for (int i = 0; i < static_cast<int>(iconGOs.size()); ++i) {
        if (iconGOs[i])
            iconGOs[i]->SetActive(i == tier);
    }
}

void UI_PayID_Item::SetPriceInfo(const std::string& price, const std::string& desc) {
    if (label_cost)
        label_cost->SetText(price);
    if (label_Desc)
        label_Desc->SetText(desc);
}

void UI_PayID_Item::OnClickBuyBtn() {
    // Does nothing until `SetPackInfo` has set a pack. No callback is passed, so this line does
    // not react to the result itself.
    if (packDef)
        Billing::Instance().TryMakePurchase(packDef);
}
