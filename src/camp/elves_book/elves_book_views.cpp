/*
 * Draws the creature book's panel, its breed tabs and its cards, and hands taps on to callbacks
 * set from outside. ElvesBookView makes a controller at each opening, lets it fill the book
 * unseen, and only then plays the entry. Tabs and cards come from InitTabs and RefreshItems, which
 * reuse the views at hand and trade the difference with the pool. A view can therefore carry
 * leftovers of another breed, which the filling methods overwrite. Spawning and icon loading are
 * awaited, so the controller may be gone when a method resumes.
 */
#include "camp/elves_book/elves_book_views.h"

#include "camp/elves_book/elves_book_controller.h"
#include "data/catalogues/shop_menu_item_definition.h"
#include "economy/currencies.h"
#include "economy/currency_id.h"
#include "economy/packs/elves_book_gift_pack_system.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

#include <optional>

REGISTER_COMPONENT(Harrowick::Garden::ElvesBook::ElvesBookView);
REGISTER_COMPONENT(Harrowick::Garden::ElvesBook::ElvesBookTabView);
REGISTER_COMPONENT(Harrowick::Garden::ElvesBook::ElvesBookItemView);

using engine::Tweens;

namespace Harrowick::Garden::ElvesBook {

namespace {

constexpr float kTopFadeSeconds = 0.1f;
constexpr float kTopHideDelay = 0.18f;
constexpr float kFirstCardIconScale = 0.9f;

// The smaller steps of a chain are drawn a little smaller.
float IconScaleForLevel(int level) {
    // Levels 2 to 4 and 8 to 10 climb through the same three sizes; the rest take the smallest.
    // Level 3 gives 0.9, as level 9 does, while levels 1 and 5 both give 0.7.
    switch (level) {
    case 2:
    case 8: return 0.8f;
    case 3:
    case 9: return 0.9f;
    case 4:
    case 10: return 1.0f;
    default: return 0.7f;
    }
}

// Takes over the views there are, in order, and spawns the rest under `parent`; returns what was not taken over.
template <class View>
Task<std::vector<Ref<View>>> Rebuild(std::vector<Ref<View>> old, int count, std::string key, Ref<SceneObject> parent,
                                     std::function<void(const Ref<View>&, int, bool)> prepare) {
    // Slots keep their place whatever happens to the others. With three old views and a count of
    // five, slots 0 to 2 are reused and 3 and 4 spawned; with a count of two, the third old view
    // goes back to the pool. A negative count is taken as zero.
    std::vector<Ref<View>> built(static_cast<size_t>(std::max(count, 0)));
    // The views that are missing are all asked for at once, so that they come together rather than a frame apiece.
    std::vector<std::optional<Task<Ref<SceneObject>>>> spawning(built.size());
    for (size_t i = 0; i < built.size(); ++i) {
        // Empty refs in the old list are dropped here, so one dead view does not cost a slot its
        // reuse.
        while (!old.empty() && !built[i]) {
            built[i] = old.front();
            old.erase(old.begin());
        }
        if (!built[i])
            spawning[i].emplace(UIPoolManager::Instance()->Spawn(key, parent));
    }
    // Waiting and preparing go in index order, so `prepare` sees slot 0 first even if a later
    // spawn was ready sooner.
    for (size_t i = 0; i < built.size(); ++i) {
        const bool isNew = spawning[i].has_value();
        if (isNew) {
            const Ref<SceneObject> object = co_await *spawning[i];
            // The slot stays empty when the pool gives no object, which is why users of the tab
            // and card lists test each ref.
            if (!object)
                continue;
            built[i] = object->GetComponent<View>();
        }
        if (prepare && built[i])
            prepare(built[i], static_cast<int>(i), isNew);
    }
    for (const Ref<View>& left : old)
        if (left)
            UIPoolManager::Instance()->UnSpawn(key, left->Object(), ElvesBookView::kPoolLimit);
    co_return built;
}

} // namespace

// --- A tab ---

void ElvesBookTabView::Describe(Fields& fields) {
    fields.Add("activeBg", activeBg);
    fields.Add("inactiveContainer", inactiveContainer);
    fields.Add("undiscoveredContainer", undiscoveredContainer);
    fields.Add("newBadge", newBadge);
    fields.Add("dpContainer", dpContainer);
    fields.Add("mergeIndicator", mergeIndicator);
    fields.Add("icon", icon);
    fields.Add("t_BreedName", t_BreedName);
    fields.Add("t_DpAmount", t_DpAmount);
    fields.Add("t_ItemCount", t_ItemCount);
    fields.Handler("OnTap", this, &ElvesBookTabView::OnTap);
}

// The state must be stored before SetIcon runs, since SetIcon reads it to decide whether an icon
// may show. Leaving Undiscovered brings the count and power labels back but not the icon, which
// needs a SetIcon call of its own.
void ElvesBookTabView::SetTabState(State value) {
    m_state = value;
    hud::Show(activeBg, value == State::Focused);
    hud::Show(inactiveContainer, value == State::Unfocused);
    hud::Show(undiscoveredContainer, value == State::Undiscovered);
    hud::Show(t_ItemCount, value != State::Undiscovered);
    hud::Show(dpContainer, value != State::Undiscovered);
    hud::Show(t_BreedName, false);
    if (value == State::Undiscovered)
        SetIcon("");
}

void ElvesBookTabView::SetItemCount(int count) {
    hud::Write(t_ItemCount, "x" + std::to_string(count));
}

void ElvesBookTabView::SetElfPower(int power) {
    hud::Write(t_DpAmount, std::to_string(power));
}

Task<> ElvesBookTabView::SetIcon(std::string name) {
    // A locked tab turns any name into the empty one, so a caller cannot reveal an undiscovered
    // breed by its egg.
    if (m_state == State::Undiscovered)
        name.clear();
    // Asking again for the same name does nothing while its icon is there. If the drawn object has
    // been lost, the same name loads it anew.
    if (name == iconName && (name.empty() || (icon && icon->HasDrawnObject())))
        co_return;
    // Noted before the load is awaited, so that a second call made meanwhile compares itself with
    // the newest request.
    iconName = name;
    if (!icon)
        co_return;
    if (name.empty()) {
        icon->DestoryIconAndReset();
        hud::Show(icon->Object(), false);
        co_return;
    }
    hud::Show(icon->Object(), true);
    co_await DrawnObject::CreateIcon_ForUIAsync(name, icon, true);
}

void ElvesBookTabView::OnTap() {
    if (tapCallback)
        tapCallback(this, false);
}

// --- A card ---

void ElvesBookItemView::Describe(Fields& fields) {
    fields.Add("tweenRoot", tweenRoot);
    fields.Add("canvasGroup", canvasGroup);
    fields.Add("t_Name", t_Name);
    fields.Add("t_Level", t_Level);
    fields.Add("t_DragonPower", t_DragonPower);
    fields.Add("t_DragonEnergy", t_DragonEnergy);
    fields.Add("t_Merge", t_Merge);
    fields.Add("btn_Merge", btn_Merge);
    fields.Add("btn_Rename", btn_Rename);
    fields.Add("buyContainer", buyContainer);
    fields.Add("btn_BuyEgg", btn_BuyEgg);
    fields.Add("t_BuyEggCost", t_BuyEggCost);
    fields.Add("getEggContainer", getEggContainer);
    fields.Add("t_GetEggTitleLabel", t_GetEggTitleLabel);
    fields.Add("t_GetEggWayLabel", t_GetEggWayLabel);
    fields.Add("t_GetEggLevelLowLabel", t_GetEggLevelLowLabel);
    fields.Add("dragonInfo", dragonInfo);
    fields.Add("itemObjectRoot", itemObjectRoot);
    fields.Add("coinObjectRoot", coinObjectRoot);
    fields.Handler("OnInfoClick", this, &ElvesBookItemView::OnInfoClick);
    fields.Handler("OnMergeClick", this, &ElvesBookItemView::OnMergeClick);
    fields.Handler("OnRenameClick", this, &ElvesBookItemView::OnRenameClick);
    fields.Handler("OnBuyEggClick", this, &ElvesBookItemView::OnBuyEggClick);
}

void ElvesBookItemView::Init() {
    // A pooled card comes through here again on each reuse; the flag keeps the first-time hiding
    // to a single run.
    if (IsInit)
        return;
    IsInit = true;
    hud::Show(buyContainer, false);
    hud::Show(getEggContainer, false);
    hud::Show(t_GetEggTitleLabel, false);
    hud::Show(t_GetEggWayLabel, false);
    hud::Show(t_GetEggLevelLowLabel, false);
}

// Turns the card into one for a creature on the board. It may have been the front card before, so
// the offer, its containers and the buy callback are cleared; otherwise a tap could still buy the
// old egg.
void ElvesBookItemView::InitToNormal(uint64_t id_, Callback info, Callback merge, Callback rename) {
    Init();
    hud::Show(buyContainer, false);
    hud::Show(getEggContainer, false);
    m_id = id_;
    infoCallback = std::move(info);
    mergeCallback = std::move(merge);
    renameCallback = std::move(rename);
    shopMenu_ItemDefinition = nullptr;
    buyCallback = {};
}

// Turns the card into the front one, which stands for no creature: its id is 0 and it can neither
// merge nor rename. Either the price or the way to get the egg shows, never both. infoCallback is
// not touched here.
void ElvesBookItemView::InitForFirstCard(bool isShop, Shared<ShopMenu_ItemDefinition> shopItem, BuyCallback buy) {
    Init();
    m_id = 0;
    mergeCallback = renameCallback = {};
    shopMenu_ItemDefinition = std::move(shopItem);
    buyCallback = std::move(buy);
    hud::Show(buyContainer, isShop);
    hud::Show(getEggContainer, !isShop);
    if (isShop)
        SetBuyLabelColor();
}

void ElvesBookItemView::SetBuyLabelColor() {
    if (!t_BuyEggCost || !shopMenu_ItemDefinition)
        return;
    const auto& item = *shopMenu_ItemDefinition;
    // White also covers a premium price the player cannot meet when Game::CanMakePurchase says no;
    // in the unaffordable colour are the other prices beyond the player's means.
    const bool affordable = Currencies::CanAfford(item.CurrencyType, item.GetCurrentCost()) ||
                            (item.CurrencyType == CurrencyID::Premium && !Game::CanMakePurchase());
    t_BuyEggCost->SetColor(affordable ? Color::White() : Currencies::Color_CurrencyTextUnaffordable);
}

Task<> ElvesBookItemView::SetBuyInfo(CurrencyID currencyType, int cost) {
    // A currency without an icon prefab skips the icon, but its cost is still written. The cost
    // appears only after the icon has been awaited.
    if (coinObjectRoot && Currencies::CurrencyIconPrefabs.ContainsKey(currencyType))
        co_await DrawnObject::CreateIcon_ForUIAsync(Currencies::CurrencyIconPrefabs[currencyType], coinObjectRoot,
                                                    false);
    hud::Write(t_BuyEggCost, std::to_string(cost));
}

void ElvesBookItemView::SetGetWayInfo(const std::string& title, const std::string& way, const std::string& levelLow) {
    for (const auto& [label, term] : {std::pair{t_GetEggTitleLabel, &title}, std::pair{t_GetEggWayLabel, &way},
                                      std::pair{t_GetEggLevelLowLabel, &levelLow}}) {
        hud::Show(label, !term->empty());
        if (!term->empty())
            hud::WriteTerm(label, *term);
    }
}

Task<> ElvesBookItemView::SetIcon(std::string name, ElvesBookItem::Type, bool isFirstCard) {
    iconName = name;
    co_await LoadIcon(std::move(name), isFirstCard);
}

Task<> ElvesBookItemView::LoadIcon(std::string name, bool isFirstCard) {
    if (!itemObjectRoot)
        co_return;
    // An empty name clears the card: the icons are destroyed and no new one is made.
    if (name.empty()) {
        for (const auto& icon : itemObjectRoot->GetComponentsInChildren<DrawnObject>(true))
            icon->DestroyDrawnObject_UI_Icon();
        co_return;
    }
    _iconLoaded = true;
    itemObjectRoot->IsAdjustScaleByChainSize = false;
    // The front card has a fixed scale and drops its old icon first. Other cards are scaled by
    // their visible level, and a name without a definition leaves the scale as it was.
    if (isFirstCard) {
        itemObjectRoot->DestoryIconAndReset();
        itemObjectRoot->SetIconScale(kFirstCardIconScale);
    } else if (const auto definition = MatchObjectDefinition::GetDefinition(name)) {
        itemObjectRoot->SetIconScale(IconScaleForLevel(definition->VisibleLevel));
    }
    co_await DrawnObject::CreateIcon_ForUIAsync(name, itemObjectRoot, true);
}

void ElvesBookItemView::SetTexts(const std::string& name, int level, int elfPower, int elfEnergy, int mergeCount) {
    // An unnamed creature shows the invitation to name it. The test belongs here because SetName
    // ignores an empty name and would leave the previous creature's name on a reused card.
    if (name.empty())
        hud::WriteTerm(t_Name, "Script/TapToSetName");
    else
        SetName(name);
    hud::Write(t_Level, Wording::Format("Script/ObjectLevelLabel_WithNumber", level));
    hud::Write(t_DragonPower, std::to_string(elfPower));
    hud::Write(t_DragonEnergy, std::to_string(elfEnergy));
    // The text is handed over as a function, so it can be composed again in another language. The
    // count is captured by value, as the function may outlive this call.
    hud::WriteLocalized(t_Merge, [mergeCount] {
        return engine::Format("{0} {1}!", ScriptLocalization::Get("SceneUI/ElvesBook/Merge"), mergeCount);
    });
}

void ElvesBookItemView::SetLevelVisibility(bool isVisible) {
    hud::Show(t_Level, isVisible);
}

void ElvesBookItemView::SetMergeButtonVisibility(bool isVisible) {
    hud::Show(btn_Merge, isVisible);
    hud::Show(dragonInfo, !isVisible);
}

void ElvesBookItemView::SetName(const std::string& name) {
    if (!name.empty())
        hud::Write(t_Name, name);
}

void ElvesBookItemView::ShowPanelTween() {
    if (tweenRoot && canvasGroup)
        UIGlobal::DoShowItemTween(tweenRoot, canvasGroup);
}

void ElvesBookItemView::OnInfoClick() {
    if (infoCallback)
        infoCallback(this);
}

void ElvesBookItemView::OnMergeClick() {
    if (mergeCallback)
        mergeCallback(this);
}

void ElvesBookItemView::OnRenameClick() {
    if (renameCallback)
        renameCallback(this);
}

void ElvesBookItemView::OnBuyEggClick() {
    if (buyCallback)
        buyCallback(shopMenu_ItemDefinition);
    // The purchase may have changed what the player can afford, so the price is coloured again
    // after the callback.
    SetBuyLabelColor();
}

void ElvesBookItemView::OnDestroyed() {
    // Callbacks can hold references to whoever set them; emptying them lets go of those and leaves
    // later taps without effect.
    infoCallback = mergeCallback = renameCallback = {};
    buyCallback = {};
}

// --- The panel ---

void ElvesBookView::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("topGroup", topGroup);
    fields.Add("btn_Close", btn_Close);
    fields.Add("tabLayout", tabLayout);
    fields.Add("itemLayout", itemLayout);
    fields.Add("t_Title", t_Title);
    fields.Handler("OnCloseClick", this, &ElvesBookView::OnCloseClick);
}

void ElvesBookView::OnInitUI() {
    UIPanelBase::OnInitUI();
    ElvesBookGiftPackSystem::Instance().Debug();
    if (topGroup) {
        // A fade still running from an earlier showing would overwrite the alpha set next, so it
        // is stopped first.
        Tweens::KillOn(topGroup);
        topGroup->alpha = 0;
    }
}

void ElvesBookView::OnEnabled() {
    UIPanelBase::OnEnabled();
    ElvesBookGiftPackSystem::Instance().RefreshLimitTimes();
}

Routine ElvesBookView::OnShowUI() {
    // The last opening's tab may be back in the pool by now, and SwitchTab would otherwise set it
    // to Unfocused.
    activeTab = nullptr;
    if (const auto mainPanel = hud::MainPanel()) {
        mainPanel->SetPremiumBtnDepth(true, true);
        mainPanel->SetCoinBtnDepth(true);
    }
    // The tabs and cards are made and filled while the book is unseen, and out of reach of taps, so that it shows
    // whole, title and all.
    SetMainGroupAlpha(false);
    if (_mainGroup)
        _mainGroup->blocksRaycasts = false;
    _controller = MakeShared<ElvesBookController>(this);
    co_await _controller->initElvesBookController();
    // OnHideUI can run during the wait and drop the controller, so it is tested again before use.
    if (!_controller)
        co_return;
    co_await _controller->Show();
    // Taps are let through only once the tabs and cards are filled, just before the entry plays.
    if (_mainGroup)
        _mainGroup->blocksRaycasts = true;
    co_await UIPanelBase::OnShowUI();
    // The controller starts following the board last, when there are views for it to update.
    if (_controller)
        _controller->ActiveEvent();
}

Routine ElvesBookView::OnHideUI() {
    // Closing undoes the opening in reverse: the controller stops following the board before the
    // exit plays, so that no change rebuilds cards on their way out.
    if (_controller)
        _controller->DiableEvent();
    co_await UIPanelBase::OnHideUI();
    // An unfinished task may still hold the controller. Clearing its view first keeps it from
    // reaching the panel after the panel has let go.
    if (_controller)
        _controller->ClearView();
    _controller = nullptr;
    if (const auto mainPanel = hud::MainPanel()) {
        mainPanel->SetCoinBtnDepth(false);
        mainPanel->SetPremiumBtnDepth(false, true);
    }
    // The views go back to the pool after the exit, as they have to stay visible while it plays.
    ClearTabs();
    ClearItems();
}

float ElvesBookView::ShowTween() {
    if (topGroup) {
        Tweens::KillOn(topGroup);
        topGroup->alpha = 0;
        Tweens::Fade(topGroup, 1, kTopFadeSeconds);
    }
    return ShowTween_HalfUI();
}

Routine ElvesBookView::HideTween() {
    if (topGroup) {
        Tweens::KillOn(topGroup);
        // The top waits 0.18 seconds and then fades for 0.1, so it is gone 0.28 seconds after the
        // exit begins.
        Tweens::Fade(topGroup, 0, kTopFadeSeconds).SetDelay(kTopHideDelay);
    }
    co_await HideTween_HalfUI();
}

Task<std::vector<Ref<ElvesBookTabView>>> ElvesBookView::InitTabs(int tabCount) {
    // The member is emptied before the wait and filled again after it, so until Rebuild returns
    // `tabs` has nothing in it.
    tabs = co_await Rebuild<ElvesBookTabView>(std::exchange(tabs, {}), tabCount, UI_ElvesBook_TabPrefab, tabLayout, {});
    hud::Show(tabLayout, true);
    co_return tabs;
}

Task<std::vector<Ref<ElvesBookItemView>>> ElvesBookView::RefreshItems(int itemCount) {
    // Names count from 1, so the card at index 0 becomes UI_ElvesBook_Item1. Reused cards are
    // renamed too but do not play the entry again, which keeps a refresh from making the whole
    // page flicker.
    const auto prepare = [](const Ref<ElvesBookItemView>& view, int index, bool isNew) {
        view->Object()->SetName(std::string(UI_ElvesBook_ItemPrefab) + std::to_string(index + 1));
        if (isNew)
            view->ShowPanelTween();
    };
    // Sixty creatures still give fifty cards, so the list returned can be shorter than the count
    // asked for.
    items = co_await Rebuild<ElvesBookItemView>(std::exchange(items, {}), std::min(itemCount, MAX_ITEM_COUNT),
                                                UI_ElvesBook_ItemPrefab, itemLayout, prepare);
    co_return items;
}

Ref<ElvesBookTabView> ElvesBookView::SwitchTab(const Ref<ElvesBookTabView>& tabView) {
    // Choosing the tab that is already open skips the step through Unfocused. A null tab unfocuses
    // the old one and leaves none active.
    if (activeTab && activeTab != tabView)
        activeTab->SetTabState(ElvesBookTabView::State::Unfocused);
    activeTab = tabView;
    if (activeTab)
        activeTab->SetTabState(ElvesBookTabView::State::Focused);
    return activeTab;
}

int ElvesBookView::GetIndex(const Ref<ElvesBookTabView>& tab) const {
    // IndexOf gives a negative number for an absent tab, and this turns it into the first
    // position. The result alone cannot tell the first tab from a missing one.
    const int index = engine::IndexOf(tabs, tab);
    return index < 0 ? 0 : index;
}

Ref<ElvesBookTabView> ElvesBookView::GetTab(const std::string& breedId) const {
    for (const auto& tab : tabs)
        if (tab && tab->BreedID == breedId)
            return tab;
    return nullptr;
}

void ElvesBookView::OnLanguageChanged() {
    // The rewriting is started and not waited for, so it may still be under way when this returns.
    if (_controller)
        _controller->RefreshWords();
}

void ElvesBookView::SetTitleState(int elfPower, int) {
    hud::WriteLocalized(t_Title, [elfPower] {
        return ScriptLocalization::Get("SceneUI/ElvesBook/Title") +
               ScriptLocalization::Get("SceneUI/ElvesBook/TitleColon") + std::to_string(elfPower);
    });
}

Task<> ElvesBookView::ShowCardTween(float delay) {
    // Works on a copy, because RefreshItems or ClearItems can replace `items` while a card's tween
    // is awaited. The cards take their turn one after another.
    const auto cards = items;
    for (const auto& card : cards)
        if (card)
            co_await UIGlobal::DoCardTweenScale(card->TweenRoot(), delay);
}

void ElvesBookView::OnCloseClick() {
    UISystem::Instance().HideUI(this);
}

void ElvesBookView::ClearTabs() {
    // Views returned at closing go with a limit of 1, against the kPoolLimit of 20 that Rebuild
    // uses while the book is open.
    UIPoolManager::Instance()->UnSpawnAll(UI_ElvesBook_TabPrefab, tabs, 1);
}

void ElvesBookView::ClearItems() {
    // The list is emptied before any view is returned, so `items` never refers to a card that
    // already belongs to the pool.
    const auto cards = std::exchange(items, {});
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i])
            continue;
        // The front place may hold the egg's icon, which is cleared before the card can be reused
        // for something else.
        if (i == 0 && cards[i]->itemObjectRoot)
            cards[i]->itemObjectRoot->DestoryIconAndReset();
        UIPoolManager::Instance()->UnSpawn(UI_ElvesBook_ItemPrefab, cards[i]->Object(), 1);
    }
}

} // namespace Harrowick::Garden::ElvesBook
