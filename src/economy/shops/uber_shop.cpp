/*
 * Runs the tabbed shop panel and the system that opens, refreshes and cleans it. UberShopSystem
 * keeps the current tab index, which outlives a showing of the panel. On first use the panel hands
 * its scene objects to the timed, egg, chest and build menus, whose statics draw into them.
 * Showing it writes the badges and then picks a tab; SwitchTabTo lights the tab, reveals its
 * background and scroll view, and lets the menu fill its grid. Hiding it sends the menus' contents
 * away again.
 */
#include "core/time/clocks.h"
#include "data/catalogues/shop_menus.h"
#include "data/catalogues/timed_shop_menu_item_definition.h"
#include "economy/currencies.h"
#include "economy/premium_shop_system.h"
#include "economy/uber_shop_system.h"
#include "engine/canvas/ui.h"
#include "game/game.h"
#include "game/quests/daily_quest_manager.h"
#include "match3/level/level_controller.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/widgets/shop_button.h"

using engine::CancellationToken;
using Timed = Component_NGUI_TimedShopMenu;
using Shop = Component_NGUI_ShopMenu;
using Build = Component_NGUI_BuildMenu;

namespace {

// These numbers are also positions in TabButtons and TabPips and, for the first four, in the array
// of ShowMenu, so a change of order must be made in all of them.
constexpr int kTimedTab = 0, kEggTab = 1, kChestTab = 2, kBuildTab = 3, kSpareTab = 4;
// The match-3 booster shop opens beside the others from this level on.
constexpr int kFirstMatch3ShopLevel = 34;

// Without a game or a quest manager, as may happen early or late in a run, the answer is false.
bool DailyQuestEnabled() {
    const Ref<Game> game = Game::Instance();
    return game && game->DailyQuestManager_ && game->DailyQuestManager_->IsEnabled();
}

} // namespace

// One tab of the shop: its look when chosen, when it can be chosen, and when it is locked.
class Component_NGUI_UberShop_Tab : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("button", button);
        fields.Add("normalBg", normalBg);
        fields.Add("selectedBg", selectedBg);
        fields.Add("lockIcon", lockIcon);
        fields.Add("shopIcon", shopIcon);
    }

    // A tab that cannot be opened shows the normal background and a lock even when it is the
    // selected one; the selected background needs both flags.
    void SetBtnState(bool isSelected, bool canActive) {
        normalBg->SetActive(!(canActive && isSelected));
        selectedBg->SetActive(canActive && isSelected);
        lockIcon->SetActive(!canActive);
        shopIcon->SetActive(canActive);
    }

    Ref<engine::Button> button;

private:
    Ref<SceneObject> normalBg, selectedBg, lockIcon, shopIcon;
};
REGISTER_COMPONENT(Component_NGUI_UberShop_Tab);

// The tabbed shop: the timed, egg, chest and build menus side by side, with badges on the tabs and two doors, to the
// gem shop and to the match-3 boosters.
class Component_NGUI_UberShop : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    void RowsToShow(pictures_ahead::Rows& rows) override;
    float ShowTween() override { return ShowTween_HalfUI(); }
    Routine HideTween() override { return HideTween_HalfUI(); }

    Task<> OnTabClicked(int tabIndex, CancellationToken token);
    Task<> SwitchTabTo(int index, bool withClick = true);
    // The cards write their words from the stock, and are drawn again in the new language.
    void OnLanguageChanged() override { RefreshPanel(false); }
    Task<> RefreshPanel(bool withClick = true);
    void RefreshAllPips();
    static bool GetCanActiveAtIndex(int index);
    static int GetPipCountAtIndex(int index);

private:
    void Update() override;
    void CloseShopClicked() { HideSelf(); }
    void OnBtnPremiumShopClicked() { PremiumShopSystem::Instance().ShowPanel("default"); }
    void OnBtnMatch3Clicked() { UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_Match3Shop")); }
    void ShowMenu(int index);

    Ref<engine::Button> btn_Close, btn_Match3, btn_Gem;
    Ref<SceneObject> timedShopBG, eggShopBG, chestShopBG, buildShopBG;
    Ref<SceneObject> timedScrollView, eggScrollView, chestScrollView, buildScrollView;
    Ref<SceneObject> timedGrid, eggGrid, chestGrid, buildGrid;
    Ref<engine::Text> timedShopCountdownText;
    std::vector<Ref<Component_NGUI_UberShop_Tab>> TabButtons;
    std::vector<Ref<Component_NGUI_ShopButton>> TabPips;
    float timer = 1; // seconds since the countdown was last written
};
REGISTER_COMPONENT(Component_NGUI_UberShop);

// --- The system ---

void UberShopSystem::OpenUberShop() {
    const auto tutor = UI_TutorManager::Instance();
    currentTabIndex = tutor && tutor->IsInTutorName("tap_coin") ? kEggTab : kTimedTab;
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(kPanelName, UIShowLayer::Popup));
}

// Does nothing when there is no panel. Badges missed that way are written when the panel next
// shows.
void UberShopSystem::RefreshUberShop() {
    if (const auto panel = UISystem::Instance().TryGetUI<Component_NGUI_UberShop>(kPanelName))
        panel->RefreshAllPips();
}

bool UberShopSystem::IsAnyShopShowing() const {
    const auto panel = UISystem::Instance().TryGetUI<Component_NGUI_UberShop>(kPanelName);
    // A panel that exists but is hidden does not count as showing.
    return panel && panel->IsShowing;
}

void UberShopSystem::CleanUberShop() {
    // One try covers the four calls, which run in order: an exception ends the sequence and goes
    // no further than this method.
    try {
        Timed::CleanTimedShopMenu();
        Shop::HideChestMenuShop();
        Shop::HideEggMenuShop();
        Build::HideBuildMenu();
    } catch (...) {
        // Closing the shop cannot fail.
    }
}

// --- Which tabs can open, and their badges ---

bool Component_NGUI_UberShop::GetCanActiveAtIndex(int index) {
    switch (index) {
    // The timed tab needs a home area, a stock that has been drawn or loaded, and daily quests
    // switched on.
    case kTimedTab: return Game::InAHomeArea() && !Timed::smartTimedShopIds.empty() && DailyQuestEnabled();
    case kEggTab: return Shop::IsEggShopActive;
    case kChestTab: return Shop::IsShopActive;
    case kBuildTab: return Build::IsBuildShopActive;
    // The spare tab can be chosen but has no menu: SwitchTabTo lights it and then stops.
    case kSpareTab: return true;
    default: return false;
    }
}

// A closed tab has no badge, even if its menu's counts are above 0. The spare tab has no counts
// and gives 0.
int Component_NGUI_UberShop::GetPipCountAtIndex(int index) {
    if (!GetCanActiveAtIndex(index))
        return 0;
    switch (index) {
    case kTimedTab: return Timed::TimedShopNewItemCount + Timed::TimedShopCanAffordCount;
    case kEggTab: return Shop::EggShopCanAffordCount + Shop::EggShopReadyToUnlockCount;
    case kChestTab: return Shop::ChestShopCanAffordCount + Shop::ChestShopReadyToUnlockCount;
    case kBuildTab: return Build::BuildShopCanAffordCount + Build::BuildShopReadyToUnlockCount;
    default: return 0;
    }
}

// --- The panel ---

void Component_NGUI_UberShop::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_Match3", btn_Match3);
    fields.Add("btn_Gem", btn_Gem);
    fields.Add("timedShopBG", timedShopBG);
    fields.Add("eggShopBG", eggShopBG);
    fields.Add("chestShopBG", chestShopBG);
    fields.Add("buildShopBG", buildShopBG);
    fields.Add("timedScrollView", timedScrollView);
    fields.Add("eggScrollView", eggScrollView);
    fields.Add("chestScrollView", chestScrollView);
    fields.Add("buildScrollView", buildScrollView);
    fields.Add("timedGrid", timedGrid);
    fields.Add("eggGrid", eggGrid);
    fields.Add("chestGrid", chestGrid);
    fields.Add("buildGrid", buildGrid);
    fields.Add("timedShopCountdownText", timedShopCountdownText);
    fields.Add("TabButtons", TabButtons);
    fields.Add("TabPips", TabPips);
}

void Component_NGUI_UberShop::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &Component_NGUI_UberShop::CloseShopClicked);
    btn_Match3->Clicked.Subscribe(this, &Component_NGUI_UberShop::OnBtnMatch3Clicked);
    btn_Gem->Clicked.Subscribe(this, &Component_NGUI_UberShop::OnBtnPremiumShopClicked);
    for (size_t i = 0; i < TabButtons.size(); ++i) {
        if (!TabButtons[i])
            continue;
        // The index is copied into each handler, because the loop's own counter is gone by the
        // time of a press. The token is read at the press, not here.
        TabButtons[i]->button->Clicked.Subscribe(this,
                                                 [this, index = static_cast<int>(i)] { OnTabClicked(index, _token); });
    }
    // The menus keep these as statics and put their cards into the grids, so they must be set
    // before any tab is switched to.
    Timed::scrollView = timedScrollView;
    Timed::ShopMenu_BG = timedShopBG;
    Timed::ShopMenu_Grid = timedGrid;
    Shop::eggScrollView = eggScrollView;
    Shop::eggShopMenu_BG = eggShopBG;
    Shop::eggShopMenu_Grid = eggGrid;
    Shop::chestScrollView = chestScrollView;
    Shop::chestShopMenu_BG = chestShopBG;
    Shop::chestShopMenu_Grid = chestGrid;
    Build::scrollView = buildScrollView;
    Build::ShopMenu_BG = buildShopBG;
    Build::ShopMenu_Grid = buildGrid;
    SetInitUI();
}

Routine Component_NGUI_UberShop::OnShowUI() {
    co_await UIPanelBase::OnShowUI();
    if (const auto main = hud::MainPanel()) {
        main->SetCoinBtnDepth(true);
        main->SetPremiumBtnDepth(true, true);
    }
    // Badges come before the cards, which may take several frames to spawn.
    RefreshAllPips();
    co_await RefreshPanel();
}

// The menus' cards come from their pools a frame each once the panel shows, and again as a tab is switched to: the
// pictures of every kind of card are read with the panel's own, and those of the day's stock that the timed cards show,
// which may have left the shared sheet since the panel last showed them.
void Component_NGUI_UberShop::RowsToShow(pictures_ahead::Rows& rows) {
    for (const char* const card :
         {"UI_ShopCard_TimedItem", "UI_TimedShop_Mystery_Item", "UI_ShopCard_EggItem", "UI_ShopCard_ChestItem"})
        rows.Template(card);
    for (const Shared<TimedShopMenu_ItemDefinition>& item : Component_NGUI_TimedShopMenu::smartTimedShopIds) {
        // An empty slot or one without an object has no picture to read.
        if (item && item->ObjectDef)
            rows.Template(item->ObjectDef->PrefabName);
    }
}

Routine Component_NGUI_UberShop::OnHideUI() {
    co_await UIPanelBase::OnHideUI();
    if (const auto main = hud::MainPanel()) {
        main->SetCoinBtnDepth(false);
        main->SetPremiumBtnDepth(false, true);
    }
    // Waits until the base panel has finished hiding, so that the cards are not taken away before
    // then.
    UberShopSystem::Instance().CleanUberShop();
}

// Picks the tab to show. An away level goes to the chest tab without further test; a home area
// keeps the current tab if it can be opened; otherwise the lowest index that can be opened wins.
// With the timed tab current but its stock empty, the egg tab is taken if it is active.
Task<> Component_NGUI_UberShop::RefreshPanel(bool withClick) {
    Object()->SetActive(true);
    btn_Match3->Object()->SetActive(Game::InAHomeArea() &&
                                    match3::LevelController::CurrentLevel() >= kFirstMatch3ShopLevel);
    const int current = UberShopSystem::Instance().currentTabIndex;
    int chosen = -1;
    if (Game::InAwayLevel())
        chosen = kChestTab;
    else if (Game::InAHomeArea() && GetCanActiveAtIndex(current))
        chosen = current;
    for (int i = 0; chosen < 0 && i < static_cast<int>(TabButtons.size()); ++i) {
        if (GetCanActiveAtIndex(i))
            chosen = i;
    }
    // When no tab can be opened, chosen is still -1 and the current index stays unchanged.
    if (chosen >= 0)
        co_await SwitchTabTo(chosen, withClick);
}

// A press on the tab already open, or on a locked one, is ignored without a sound. A token
// cancelled before this point stops the switch too.
Task<> Component_NGUI_UberShop::OnTabClicked(int tabIndex, CancellationToken token) {
    if (tabIndex == UberShopSystem::Instance().currentTabIndex || !GetCanActiveAtIndex(tabIndex))
        co_return;
    if (!token.IsCanceled())
        co_await SwitchTabTo(tabIndex);
}

Task<> Component_NGUI_UberShop::SwitchTabTo(int index, bool withClick) {
    // Stored before any await, so a second press on the same tab while its cards load is turned
    // away, and the countdown knows at once which tab is open.
    UberShopSystem::Instance().currentTabIndex = index;
    if (withClick)
        AudioManager::Instance()->PLayButtonClicked();
    // Every tab is set again, not just the old and new ones, because which of them are locked may
    // have changed since the last switch.
    for (size_t i = 0; i < TabButtons.size(); ++i) {
        if (TabButtons[i])
            TabButtons[i]->SetBtnState(static_cast<int>(i) == index, GetCanActiveAtIndex(static_cast<int>(i)));
    }
    // Indices outside 0 to 3 have no menu, and the menu shown before stays as it was.
    if (index < kTimedTab || index > kBuildTab)
        co_return;
    // The scroll view is made visible before the cards are drawn into it, so they appear as they
    // arrive.
    ShowMenu(index);
    switch (index) {
    case kTimedTab:
        co_await Timed::MenuButtonPressed();
        Currencies::UpdateShopPips();
        break;
    case kEggTab: co_await Shop::ShopMenuButtonPressed(ShopButtonID::EggShop, _token); break;
    case kChestTab: co_await Shop::ShopMenuButtonPressed(ShopButtonID::ChestShop, _token); break;
    default: co_await Build::BuildMenuButtonPressed(); break;
    }
}

void Component_NGUI_UberShop::ShowMenu(int index) {
    // The pairs must stand in the order of the tab constants, since a pair's position is compared
    // with the tab index.
    const std::array<std::pair<Ref<SceneObject>, Ref<SceneObject>>, 4> menus{{{timedShopBG, timedScrollView},
                                                                              {eggShopBG, eggScrollView},
                                                                              {chestShopBG, chestScrollView},
                                                                              {buildShopBG, buildScrollView}}};
    for (size_t i = 0; i < menus.size(); ++i) {
        const bool shown = static_cast<int>(i) == index;
        for (const Ref<SceneObject>& part : {menus[i].first, menus[i].second}) {
            // Shows the chosen pair and hides the other three, skipping objects the scene does not
            // provide.
            if (part)
                part->SetActive(shown);
        }
    }
}

void Component_NGUI_UberShop::RefreshAllPips() {
    // The two lists may differ in length: with 5 tabs and 4 badges, the first 4 are written.
    const size_t count = std::min(TabButtons.size(), TabPips.size());
    for (size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        if (TabPips[i])
            TabPips[i]->SetPipStatus(GetCanActiveAtIndex(index) ? GetPipCountAtIndex(index) : 0);
    }
}

// The timed tab's countdown to the next draw, written once a second and only when it changes.
void Component_NGUI_UberShop::Update() {
    // Comes first, so the lookups below are skipped on most frames.
    if (!countdown::SecondPassed(timer))
        return;
    const Ref<Game> game = Game::Instance();
    const auto refresh = game ? game->NextTimedShopRefresh() : std::nullopt;
    // Leaves the text as it is when another tab is open, no refresh time is known or the scene has
    // no label.
    if (UberShopSystem::Instance().currentTabIndex != kTimedTab || !refresh || !timedShopCountdownText)
        return;
    // The time left is the next refresh minus the present moment, both in UTC terms, so the
    // device's time zone does not shift it.
    countdown::WriteLeft(timedShopCountdownText, *refresh - engine::DateTimeOffset(QzDate::UtcNow()),
                         countdown::Form::Short);
}
