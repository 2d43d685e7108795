/*
 * Runs the event shop's main panel: slots bought with event coins, a bar of point rewards to
 * claim, and a special pack sold for money. Opening it fills these three in turn and then starts a
 * count-down driven by the per-second timer; hiding it undoes both. Balances, purchases and claims
 * live in the shop system, so the widgets are redrawn from there after each change. A purchase in
 * a slot reaches the panel through a callback, which updates the coins and the bar. The info panel
 * at the end shows one reward, picked by its kind.
 */
#include "events/event_shop/panels/ui_panel_event_shop.h"

#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/async/wait.h"
#include "engine/canvas/layout.h"
#include "engine/tween/tweens.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/event_shop/panels/event_shop_ui.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UI_EventShop_Item);
REGISTER_COMPONENT(UIPanel_EventShop);
REGISTER_COMPONENT(UIPanel_EventShop_Info);

namespace {

using Shop = ActivitySystem_EventShop;
using namespace event_shop_ui;
using hud::Show;

Shop& TheShop() {
    return Shop::Instance();
}

} // namespace

// --- A slot ---

void UI_EventShop_Item::Describe(Fields& fields) {
    fields.Add("btn", btn);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("t_Name", t_Name);
    fields.Add("t_Points", t_Points);
    fields.Add("t_Left", t_Left);
    fields.Add("itemBreathTween", itemBreathTween);
}

// The item and the callback are stored first, because RefreshItem and OnBuy work from the stored
// copies.
void UI_EventShop_Item::SetItem(const EventShopItem& item, std::function<void()> onBought) {
    eventShopItem = item;
    buyCB = std::move(onBought);
    RefreshItem();
}

// Draws the slot from its item and the stored number of purchases, so it can be called again after
// each one. A limit below 1 means no limit, and such a slot shows no quantity and does not
// breathe.
void UI_EventShop_Item::RefreshItem() {
    if (eventShopItem.limit < 1) { // no limit
        hud::Write(t_Left, "");
        Breathe(itemBreathTween, false);
    } else {
        // Purchases are stored under the slot's position as text, the same key OnBuy passes on. No
        // entry means none bought: a limit of 3 with 1 bought shows 2 left.
        const int* stored = TheShop().Data_EventShop.buyShopItems.Find(std::to_string(eventShopItem.pos));
        const int bought = stored ? *stored : 0;
        const bool left = bought < eventShopItem.limit;
        if (left)
            hud::Write(t_Left, Wording::Format("Script/Smart_Timed_Shop_Quantity_Left",
                                               std::to_string(eventShopItem.limit - bought)));
        else
            hud::WriteTerm(t_Left, "Misc/SOLDOUT");
        Breathe(itemBreathTween, left);
    }
    hud::Write(t_Points, std::to_string(eventShopItem.cost));
    const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(eventShopItem.rewardPack.Name());
    // Not waited for, so the name, the price and the button are ready while the picture still
    // loads.
    if (drawnObjectIcon)
        DrawnObject::CreateIcon_ForUIAsync(shown, drawnObjectIcon, false);
    Shared<MatchObjectDefinition> definition;
    hud::WriteName(t_Name, MatchObjectDefinition::TryGetValue(shown, definition) ? definition : nullptr);
    if (btn) {
        // RefreshItem runs again after every purchase, and a second subscription would make one
        // tap buy twice.
        btn->Clicked.UnsubscribeAll(this);
        btn->Clicked.Subscribe(this, &UI_EventShop_Item::OnBuy);
    }
}

// The reward is given only if the shop accepts the purchase, and inside the same save, so the
// coins spent and the goods received are stored together. The body has to run before SaveTogether
// returns, since it fills a local that is read right after.
void UI_EventShop_Item::OnBuy() {
    bool bought = false;
    QzSaveLoad::SaveTogether([&] {
        bought = TheShop().TryBuyEventShopItem(std::to_string(eventShopItem.pos));
        if (bought)
            RewardPackSystem::Instance().GiveReward(eventShopItem.rewardPack, true);
    });
    if (!bought)
        return;
    // The slot shows its new quantity first, then the panel updates what the slots share.
    RefreshItem();
    if (buyCB)
        buyCB();
}

// --- The panel ---

void UIPanel_EventShop::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Desc", t_Desc);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("t_Points", t_Points);
    fields.Add("scrollRect", scrollRect);
    fields.Add("btn_BottomReward", btn_BottomReward);
    fields.Add("itemBreathTween_BottomReward", itemBreathTween_BottomReward);
    fields.Add("t_BottomReward_Desc", t_BottomReward_Desc);
    fields.Add("slider_BottomReward", slider_BottomReward);
    fields.Add("t_BottomReward_Progress", t_BottomReward_Progress);
    fields.Add("gO_BottomRewardRoot", gO_BottomRewardRoot);
    fields.Add("drawnObjectIcon_BottomReward", drawnObjectIcon_BottomReward);
    fields.Add("t_BottomReward_Count", t_BottomReward_Count);
    fields.Add("specialPackRoot", specialPackRoot);
    fields.Add("t_SpecialPack_Title", t_SpecialPack_Title);
    fields.Add("drawnObjectIcon_SpecialPack1", drawnObjectIcon_SpecialPack1);
    fields.Add("drawnObjectIcon_SpecialPack2", drawnObjectIcon_SpecialPack2);
    fields.Add("t_SpecialPack1_Count", t_SpecialPack1_Count);
    fields.Add("t_SpecialPack2_Count", t_SpecialPack2_Count);
    fields.Add("t_SpecialPack_Discount", t_SpecialPack_Discount);
    fields.Add("t_SpecialPack_CountDown", t_SpecialPack_CountDown);
    fields.Add("btn_SpecialPack", btn_SpecialPack);
    fields.Add("t_SpecialPack", t_SpecialPack);
    fields.Add("drawnObjectIcon_LastPointsReward", drawnObjectIcon_LastPointsReward);
    fields.Add("t_LastPointsReward", t_LastPointsReward);
    fields.Handler("OnInfo", this, &UIPanel_EventShop::OnInfo);
    fields.Handler("OnClaimBottomReward", this, &UIPanel_EventShop::OnClaimBottomReward);
}

void UIPanel_EventShop::OnInitUI() {
    UIPanelBase::OnInitUI();
}

void UIPanel_EventShop::OnInfo() {
    OpenPopup(TheShop().Config_EventShop.UIPanel_EventShop_Info);
}

// The shop's cards come from their pool once the panel shows: their pictures are read with the panel's own.
void UIPanel_EventShop::RowsToShow(pictures_ahead::Rows& rows) {
    if (!ui_shopItem.empty())
        rows.Template(ui_shopItem);
}

Routine UIPanel_EventShop::OnShowUI() {
    const ActivityConfig_EventShop& config = TheShop().Config_EventShop;
    hud::WriteTerm(t_Title, config.Title);
    hud::WriteTerm(t_Desc, config.Desc1);
    hud::WriteTerm(t_BottomReward_Desc, config.Desc2);
    // RowsToShow adds no template while this name is empty, so it is set before the base class
    // shows the panel.
    ui_shopItem = config.UI_EventShop_Item;
    co_await UIPanelBase::OnShowUI();
    co_await RefreshShopItem();
    co_await RefreshBottomReward(false);
    co_await RefreshSpecialPack();
    // Written once by hand, as the first tick may be up to a second away. It follows
    // RefreshSpecialPack, which sets the sale's end time.
    UpdateCountDown();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_EventShop::UpdateCountDown);
}

// The HUD is told to refresh its event shop progress, which purchases and claims made here can
// have changed. The cards are destroyed only after the base class has finished hiding, so they do
// not vanish from a panel still on screen.
Routine UIPanel_EventShop::OnHideUI() {
    if (const auto hud = CommonUISystem::Instance())
        hud->RefreshEventShopProgress();
    // Pairs with the subscription in OnShowUI and comes before the wait, so no tick writes to a
    // panel on its way out.
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_EventShop::UpdateCountDown);
    co_await UIPanelBase::OnHideUI();
    CleanShopItem(true);
}

// Empties cachedItems before it touches a card, so the list never holds one already given away.
// Cards go back to the pool for a rebuild, or are destroyed for good. They return under
// ui_shopItem, the name they were spawned with, so that name must not change while cards are out.
void UIPanel_EventShop::CleanShopItem(bool destroy) {
    for (const Ref<UI_EventShop_Item>& row : std::exchange(cachedItems, {})) {
        if (!row)
            continue;
        if (destroy)
            Destroy(row->Object());
        else
            UIPoolManager::Instance()->UnSpawn(ui_shopItem, row->Object(), UIPoolManager::kDefaultCap);
    }
}

// Rebuilds the slots from the config, then writes the coins and the picture of the top reward. Old
// cards go back to the pool first, so the new ones can reuse them.
Task<> UIPanel_EventShop::RefreshShopItem() {
    CleanShopItem(false);
    const ActivityConfig_EventShop& config = TheShop().Config_EventShop;
    std::vector<EventShopItem> items;
    if (config.Shops) {
        for (const auto& [id, item] : *config.Shops)
            items.push_back(item);
    }
    // The map is keyed by id, while players see the slots by position.
    std::ranges::sort(items, {}, &EventShopItem::pos);
    const Ref<SceneObject> content = scrollRect && scrollRect->Content() ? scrollRect->Content()->Object() : nullptr;
    const Ref<engine::LayoutGroup> layout = content ? content->GetComponent<engine::LayoutGroup>() : nullptr;
    // Switched off while cards are added, so the layout is worked out once at the end rather than
    // for each card.
    if (layout)
        layout->SetEnabled(false);
    for (std::size_t i = 0; i < items.size() && content && !ui_shopItem.empty(); ++i) {
        const Ref<SceneObject> object = co_await UIPoolManager::Instance()->Spawn(ui_shopItem, content);
        const Ref<UI_EventShop_Item> row = object ? object->GetComponent<UI_EventShop_Item>() : nullptr;
        // A prefab that cannot be spawned or lacks the component would fail for each further slot
        // too, so building stops and the cards made so far are shown.
        if (!row)
            break;
        // Runs after a purchase in this slot: the balance is rewritten and the bar moves with a
        // tween.
        row->SetItem(items[i], Guard(this, [this] {
                         RefreshEventCoins();
                         RefreshBottomReward(true);
                     }));
        // Hidden until the whole set is ready, so the list appears at once instead of growing card
        // by card.
        object->SetActive(false);
        cachedItems.push_back(row);
        // Gives up a frame after slots 0, 2, 4 and so on, which spreads the cost of spawning a
        // long list.
        if (i % 2 == 0)
            co_await WaitFrame();
    }
    if (layout)
        layout->SetEnabled(true);
    for (const Ref<UI_EventShop_Item>& row : cachedItems)
        Show(row ? row->Object() : nullptr, true);
    RefreshEventCoins();

    if (config.Rewards && config.Rewards->Count() > 0) {
        // The top reward is the one at the highest threshold, whatever order the map has: 100, 300
        // and 200 give 300. A highest value below 1 shows no picture.
        int highest = INT_MIN;
        for (const auto& [threshold, rewards] : *config.Rewards)
            highest = std::max(highest, threshold);
        const RewardPackContainer* grand = config.Rewards->Find(highest);
        if (highest >= 1 && grand && grand->Count() > 0)
            co_await ShowReward(drawnObjectIcon_LastPointsReward, grand->Rewards[0].Name());
    }
    hud::WriteTerm(t_LastPointsReward, "OtherSystem/GoldPass/SpecialOffer/Free/Title");
}

// Redraws the bar for the step that rightPoint ends. That threshold is also the key of the step's
// reward, so the claim state, the picture and the count are all looked up by it.
Task<> UIPanel_EventShop::RefreshBottomReward(bool useTween) {
    Shop& shop = TheShop();
    int currentLevel = 0, targetLevel = 0, currentPoint = 0, leftPoint = 0, rightPoint = 0;
    shop.GetEventShop_PointsProgress(currentLevel, targetLevel, currentPoint, leftPoint, rightPoint);
    Breathe(itemBreathTween_BottomReward, shop.CanClaimEventShop_PointsReward(rightPoint));
    // Progress is counted from the start of the step: 150 points between 100 and 300 read 50/200
    // and fill a quarter of the bar.
    const int span = rightPoint - leftPoint;
    FillStepBar(slider_BottomReward, Share(currentPoint - leftPoint, span), useTween);
    hud::Write(t_BottomReward_Progress, fmt::format("{0}/{1}", currentPoint - leftPoint, span));
    Show(gO_BottomRewardRoot, !shop.HasClaimedEventShop_PointsReward(rightPoint));
    const auto& rewards = shop.Config_EventShop.Rewards;
    if (const RewardPackContainer* container = rewards ? rewards->Find(rightPoint) : nullptr;
        container && container->Count() > 0) {
        // Copied, so the name and the count stay a pair across the wait for the picture.
        const RewardPack reward = container->Rewards[0];
        co_await ShowReward(drawnObjectIcon_BottomReward, reward.Name());
        hud::Write(t_BottomReward_Count, fmt::format("x{0}", reward.Num));
    }
}

// Works out the step afresh instead of relying on what was last drawn, and leaves if its reward
// cannot be claimed. Every pack in the step's container is paid, although the panel pictures only
// the first.
void UIPanel_EventShop::OnClaimBottomReward() {
    Shop& shop = TheShop();
    int currentLevel = 0, targetLevel = 0, currentPoint = 0, leftPoint = 0, rightPoint = 0;
    shop.GetEventShop_PointsProgress(currentLevel, targetLevel, currentPoint, leftPoint, rightPoint);
    if (!shop.CanClaimEventShop_PointsReward(rightPoint))
        return;
    // What the step pays and its mark as taken reach the store in one commit, where a kill before the next save kept
    // the mark and lost the coins.
    QzSaveLoad::SaveTogether([&] {
        shop.ClaimEventShop_PointReward(rightPoint);
        const auto& rewards = shop.Config_EventShop.Rewards;
        if (const RewardPackContainer* container = rewards ? rewards->Find(rightPoint) : nullptr)
            RewardPackSystem::Instance().GiveReward(*container, true);
    });
    // Moves on to the next step; the bar drops to empty first if that step is less filled.
    RefreshBottomReward(true);
}

// Shows the paid offer only while the sale is on and the shop has a pack for it; otherwise the
// whole block is hidden. It runs again after a purchase, so a sale that has ended disappears then.
Task<> UIPanel_EventShop::RefreshSpecialPack() {
    Shop& shop = TheShop();
    engine::DateTimeOffset end;
    Shared<PremiumCurrencyPackDefinition> pack;
    if (!shop.CanShowSpecialSale(end) || !shop.TryGetShowExtraPaySale(pack)) {
        Show(specialPackRoot, false);
        co_return;
    }
    specialSales_EndTime = end;
    Show(specialPackRoot, true);
    hud::WriteTerm(t_SpecialPack_Title, "Dialogs/DailyPack_MysteryOffer_Title");
    // The block has room for two gifts; a pack with fewer leaves the pictures and counts as they
    // were.
    if (const std::vector<GiftReward>& gifts = pack->Gifts(); gifts.size() >= 2) {
        const GiftReward first = gifts[0], second = gifts[1];
        co_await ShowReward(drawnObjectIcon_SpecialPack1, first.name);
        hud::Write(t_SpecialPack1_Count, fmt::format("x{0}", first.num));
        co_await ShowReward(drawnObjectIcon_SpecialPack2, second.name);
        hud::Write(t_SpecialPack2_Count, fmt::format("x{0}", second.num));
    }
    hud::Write(t_SpecialPack, "???");
    // The pack holds its store id as text. If it is not a number, no price is asked for and the
    // placeholder stays.
    if (const std::optional<int> payID = engine::TryParseInt(pack->SorrelID))
        Billing::AddToPriceInfoWaitSearchList(
            *payID,
            Guard(this,
                  [this](const Qelm::Purchase::BillingPriceInfo& price) { hud::Write(t_SpecialPack, price.Price); }),
            true);
    if (btn_SpecialPack) {
        // Each refresh would otherwise add another handler, and one tap would start several
        // purchases.
        btn_SpecialPack->Clicked.UnsubscribeAll(this);
        // Holding the pack by value keeps its definition alive for as long as the button can be
        // pressed.
        btn_SpecialPack->Clicked.Subscribe(this, [this, pack] {
            Billing::Instance().TryMakePurchase(pack, Guard(this, [this](const Billing::Pack&) {
                                                    // Recorded before the refresh, which asks the shop
                                                    // again whether the sale still shows.
                                                    TheShop().SaveExtraSpecialSale_Buy();
                                                    RefreshSpecialPack();
                                                    RefreshEventCoins();
                                                }));
        });
    }
}

void UIPanel_EventShop::RefreshEventCoins() {
    hud::Write(t_Points, fmt::format("{0}", TheShop().Data_EventShop.eventCoins));
}

// Called on every tick and once on opening. The event's end counts only while the event is
// playing, and the sale's count-down needs both ends to lie ahead: it goes blank with the event
// even if its own end is later.
void UIPanel_EventShop::UpdateCountDown() {
    const Shop& shop = TheShop();
    // Once the run or the sale is over its count-down says nothing, rather than its last or a zero time.
    const auto end = shop.ActivityState_ == ActivityState::Playing ? shop.openEvent.CurrentEnd() : std::nullopt;
    const bool running = countdown::IsAhead(end);
    countdown::Write(t_CountDown, running ? end : std::nullopt);
    countdown::Write(t_SpecialPack_CountDown, running && countdown::IsAhead(specialSales_EndTime)
                                                  ? std::optional(specialSales_EndTime)
                                                  : std::nullopt);
}

// --- The info panels ---

void UIPanel_EventShop_Info::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("kind", kind);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
}

// The reward's source depends on kind: the shop takes the first of its last reward pack, the task
// its last pack item. A shop without such a pack leaves the name empty, and no picture is made.
// The picture is requested before the base class shows the panel.
Routine UIPanel_EventShop_Info::OnShowUI() {
    const Shop& shop = TheShop();
    std::string reward;
    if (kind == Kind::Shop && shop.Config_EventShop.LastRewardPackContainer &&
        shop.Config_EventShop.LastRewardPackContainer->Count() > 0)
        reward = shop.Config_EventShop.LastRewardPackContainer->Rewards[0].Name();
    else if (kind == Kind::Task)
        reward = shop.Config_EventShopTask.shopTaskPointReward.lastRewardPackItem.Name;
    if (drawnObjectIcon && !reward.empty())
        DrawnObject::CreateIcon_ForUI(UIGlobal::GetGiftRewardShowPrefabName(reward), drawnObjectIcon, false);
    co_await UIPanelBase::OnShowUI();
}
