/*
 * Runs the open book: it loads or creates the saved record, builds the book from it, picks a tab
 * and fills the tab and card views. The book holds the data and the view holds the widgets; tabs
 * are paired with breeds by position, and cards with board objects by guid. Tabs must be filled by
 * initElvesBookController before Show, because the choice of a tab reads their states. While
 * subscribed, board events change the book first and then redraw what they touched. Much of the
 * work waits on the view, so the code tests the view again after many of its waits.
 */
#include "camp/elves_book/elves_book_controller.h"

#include "camp/elves_book/elves_book_record.h"
#include "data/catalogues/shop_menu_item_definition.h"
#include "data/catalogues/shop_menus.h"
#include "data/definitions/discovery_chain.h"
#include "game/game.h"
#include "garden/creatures/monster.h"
#include "garden/objects/drawn_object.h"
#include "progress/tutorial/tutor_steps.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/hud/discovery/ui_panel_discovery.h"
#include "ui/hud/hud_parts.h"

#include <algorithm>

namespace Harrowick::Garden::ElvesBook {

namespace {

using State = ElvesBookTabView::State;

constexpr auto kTutorial = "tap_egg_nests";
// The breed id whose tab opens while the tutorial waits in the book; it is matched against the
// BreedID of the tab views.
constexpr auto kTutorialBreed = "Obj/Chain/GardenElf008";

// The book may come up a few frames after its button's step, when the tutorial already waits on the tip about it.
bool TutorialWaitsInTheBook() {
    // A true result also means that the manager exists, which GetDefaultActiveTab relies on when
    // it ends the tutorial.
    const auto tutor = UI_TutorManager::Instance();
    return tutor && tutor->IsInTutorName(kTutorial) &&
           (tutor->IsInTutorType<UI_TutorDelayTime>() || tutor->IsInTutorType<UI_TutorTouchUIObjet>() ||
            tutor->IsInTutorType<UI_TutorClickTutorTip>());
}

} // namespace

ElvesBookController::ElvesBookController(Ref<ElvesBookView> view_) : view(std::move(view_)) {
    Shared<SaveData_ElvesBook> record = QzSaveLoad::LoadDragonBook();
    // Without a saved record one is made from the present state of the game and stored, so the
    // book is built from a record either way.
    if (!record)
        record = PersistDragonBookFirstTime();
    book = ElvesBookBuilder::BuildBook(record);
}

// --- Opening ---

Task<> ElvesBookController::initElvesBookController() {
    // One tab view is asked for per breed, and the views come back in the order in which the
    // breeds will fill them.
    const auto tabViews = co_await view->InitTabs(book->breedCount());
    co_await UpdateTabViews(tabViews, book->breeds);
}

// Fills the title, then the cards of the chosen tab, then the tabs. With no tab views it stops
// after the title.
Task<> ElvesBookController::Show() {
    view->SetTitleState(DrawnObject::TotalDragonPower, Monster::GetTotalDragonsDiscovered());
    const Ref<ElvesBookTabView> tab = GetDefaultActiveTab();
    if (!tab)
        co_return;
    // Forced, because the chosen tab may be the one already active and its cards would otherwise
    // stay as they were at the last opening.
    co_await OnSwitchTab(tab, true);
    // Comes after the switch, so that the newly active tab is the one drawn as focused.
    co_await UpdateTabViews(view->tabs, book->breeds);
}

// Each subscription here has its counterpart in DiableEvent; add or remove them in pairs, or the
// board goes on calling a controller whose book is closed.
void ElvesBookController::ActiveEvent() {
    DrawnObject::OnObjectSpawn.Subscribe(this, &ElvesBookController::OnObjSpawn);
    DrawnObject::OnBecomeAlive.Subscribe(this, &ElvesBookController::OnObjBecomeAlive);
    DrawnObject::OnObjectDestroy.Subscribe(this, &ElvesBookController::OnObjDestroy);
    DrawnObject::OnMergeStart.Subscribe(this, &ElvesBookController::OnMergeStart);
}

void ElvesBookController::DiableEvent() {
    DrawnObject::OnObjectSpawn.Unsubscribe(this, &ElvesBookController::OnObjSpawn);
    DrawnObject::OnBecomeAlive.Unsubscribe(this, &ElvesBookController::OnObjBecomeAlive);
    DrawnObject::OnObjectDestroy.Unsubscribe(this, &ElvesBookController::OnObjDestroy);
    DrawnObject::OnMergeStart.Unsubscribe(this, &ElvesBookController::OnMergeStart);
}

bool ElvesBookController::IsSelectable(const Ref<ElvesBookTabView>& tab) const {
    return tab && tab->state() != State::Undiscovered;
}

// A breed without cards gives false. The answer depends on CanMerge, and so on the player's
// preference for merges of five.
bool ElvesBookController::CanAnyMerge(const std::string& breedId) const {
    return std::ranges::any_of(book->GetItems(breedId), [&](const auto& card) { return CanMerge(*card); });
}

// Tries in turn the tutorial's tab, the last tab if something merges there, the first tab with a
// merge, the last tab, the view's active tab, the first discovered tab and finally the first tab
// of all.
Ref<ElvesBookTabView> ElvesBookController::GetDefaultActiveTab() const {
    const auto& tabs = view->tabs;
    if (TutorialWaitsInTheBook()) {
        if (const Ref<ElvesBookTabView> tab = view->GetTab(kTutorialBreed))
            return tab;
        // The tutorial's breed has no tab to show, so the tutorial is ended and the usual choice
        // follows.
        UI_TutorManager::Instance()->ForceEndTutor();
    }
    // The remembered index may be negative or lie past the end, so it is checked before the cast
    // to an unsigned index.
    const bool hasLast = activeTabIndex >= 0 && activeTabIndex < engine::CountOf(tabs);
    const Ref<ElvesBookTabView> last = hasLast ? tabs[static_cast<size_t>(activeTabIndex)] : nullptr;
    if (IsSelectable(last) && CanAnyMerge(last->BreedID))
        return last;
    for (const auto& tab : tabs)
        if (IsSelectable(tab) && CanAnyMerge(tab->BreedID))
            return tab;
    if (IsSelectable(last))
        return last;
    if (IsSelectable(view->activeTab))
        return view->activeTab;
    for (const auto& tab : tabs)
        if (tab && tab->state() != State::Undiscovered)
            return tab;
    // This may be an undiscovered tab, which OnSwitchTab turns away, or null when there are no
    // tabs.
    return tabs.empty() ? nullptr : tabs.front();
}

// --- Filling the views ---

Task<> ElvesBookController::OnSwitchTab(Ref<ElvesBookTabView> tab, bool forceSwitch) {
    if (!tab || tab->state() == State::Undiscovered)
        co_return;
    AudioManager::Instance()->Play(AudioManager::SFX_ButtonBasic);
    // Remembered even if the tab is already active, since GetDefaultActiveTab starts from this
    // index at the next opening.
    activeTabIndex = view->GetIndex(tab);
    if (view->activeTab == tab && !forceSwitch)
        co_return;
    view->SwitchTab(tab);
    // The view may not have taken the tab; its cards are then not loaded.
    if (view->activeTab != tab)
        co_return;

    const std::string breedId = tab->BreedID;
    // A copy of the live list, because a spawn or a merge can change the book's own list during
    // the waits below.
    const auto cards = book->GetItems(breedId);
    // One view more than there are cards: the first place belongs to the breed's egg offer. Four
    // cards need five views.
    const auto cardViews = co_await view->RefreshItems(engine::CountOf(cards) + 1);
    // The record is written just the first time a breed is opened, not at each switch.
    if (const auto breed = book->GetBreed(breedId); breed && !breed->isSeen) {
        book->SetSeen(breedId);
        PersistDragonBook();
    }
    co_await UpdateItemViews(cards, cardViews, breedId);
}

void ElvesBookController::OnTabTapped(Ref<ElvesBookTabView> tab, bool force) {
    if (tab && tab->state() != State::Undiscovered)
        DoSwitchTab(tab, force);
}

Task<> ElvesBookController::DoSwitchTab(Ref<ElvesBookTabView> tabView, bool force) {
    co_await OnSwitchTab(tabView, force);
    // The view may have gone while the cards were loading.
    if (view)
        co_await view->ShowCardTween(0);
}

Task<> ElvesBookController::UpdateItemViews(std::vector<Shared<ElvesBookItem>> cards,
                                            std::vector<Ref<ElvesBookItemView>> views, std::string elfBreedID) {
    // Merge info is cached by prefab name, and the number of cards may have changed since it was
    // stored.
    ElvesBook::ClearMergeInfoCache();
    if (views.empty())
        co_return;
    // Comes before the test for no cards, so a breed with nothing on the board still shows its
    // first card.
    co_await CreateFirstCardItem(views.front(), elfBreedID);
    if (cards.empty())
        co_return;
    // View i shows card i - 1, as view 0 is the egg offer. The loop ends with the shorter list:
    // four views and five cards show the first three cards.
    for (size_t i = 1; i < views.size() && i - 1 < cards.size(); ++i) {
        const Ref<ElvesBookItemView> cardView = views[i];
        const Shared<ElvesBookItem> card = cards[i - 1];
        if (!cardView)
            continue;
        cardView->Init();
        // Stored on the card as well as shown, because OnMerge later reads it to decide between
        // three and five.
        card->merge = book->GetMergeInfo(card->prefab);
        if (const auto breed = book->GetBreed(card->breedId))
            cardView->breedRarity = breed->rarity();
        cardView->InitToNormal(card->guid, Bind(this, &ElvesBookController::OnInfo),
                               Bind(this, &ElvesBookController::OnMerge), Bind(this, &ElvesBookController::OnRename));
        cardView->SetIcon(card->prefab, card->type, false);
        // Anything but Merge3 passes 5, None included; for None the merge button is hidden below.
        cardView->SetTexts(card->name, card->level, card->elfPower, card->elfEnergy,
                           card->merge == ElvesBookItem::MergeInfo::Merge3 ? 3 : 5);

        const bool isElf = card->type == ElvesBookItem::Type::Elf;
        const bool canMerge = CanMerge(*card);
        cardView->SetLevelVisibility(isElf);
        cardView->SetMergeButtonVisibility(canMerge);
        hud::Show(cardView->btn_Rename, isElf);
        // An elf shows either its merge button or its info, not both; an egg shows no info.
        hud::Show(cardView->dragonInfo, isElf && !canMerge);

        // Showing a card also discovers its object if its chain item is still undiscovered. The
        // object may have left the board since the card was made.
        const Ref<DrawnObject> obj = DrawnObject::TryGetFromGuidMap(card->guid);
        if (obj && obj->Definition->HasChain && obj->Definition->DiscoveryState() <= DiscoveryItemStateID::Undiscovered)
            UIPanel_Discovery::TryItemDiscovered(obj);
    }
}

// The first card takes one of three forms: an unlocked offer with its price, a locked offer with a
// hint about level, or no offer with a hint about events.
Task<> ElvesBookController::CreateFirstCardItem(Ref<ElvesBookItemView> buyEggItemView, std::string breedID) {
    buyEggItemView->Init();
    const std::string egg = ElvesBookBuilder::GetEggPrefab(breedID);
    if (egg.empty())
        co_return;
    const auto definition = MatchObjectDefinition::GetDefinition(egg);
    Shared<ShopMenu_ItemDefinition> offer;
    // The return value is not needed: a non-null offer says the same, and it also means that the
    // definition is not null, so the branches below may dereference it.
    IsShowBuyEggCard(definition, offer);

    Shared<ElvesBookItem> card;
    if (offer && !offer->Locked()) {
        card = ElvesBookBuilder::BuildItemEgg_ByDefinition_WithoutGUID(*definition);
        buyEggItemView->InitForFirstCard(true, offer, Bind(this, &ElvesBookController::OnBuyEgg));
        co_await buyEggItemView->SetBuyInfo(offer->CurrencyType, offer->GetCurrentCost());
    } else if (offer) {
        card = ElvesBookBuilder::BuildItemEgg_ByDefinition_WithoutGUID(*definition);
        buyEggItemView->InitForFirstCard(false, nullptr, {});
        buyEggItemView->SetGetWayInfo("", "", "SceneUI/DragonBookUI/GetWayByLevel");
    } else if (definition) {
        card = ElvesBookBuilder::BuildItemElves_ByDefinition_WithoutGUID(*definition);
        buyEggItemView->InitForFirstCard(false, nullptr, {});
        buyEggItemView->SetGetWayInfo("SceneUI/DragonBookUI/GetWay", "SceneUI/DragonBookUI/GetWayByEvent", "");
    } else {
        co_return;
    }

    co_await buyEggItemView->SetIcon(card->prefab, card->type, true);
    // This card was built without a guid, so its info cannot go through OnInfo, which looks
    // objects up by guid.
    buyEggItemView->infoCallback = Bind(this, &ElvesBookController::OnBuyEggInfo);
    buyEggItemView->SetTexts(definition->Name(), 0, 0, 0, 0);
    buyEggItemView->SetLevelVisibility(false);
    buyEggItemView->SetMergeButtonVisibility(false);
    hud::Show(buyEggItemView->btn_Rename, false);
    hud::Show(buyEggItemView->dragonInfo, false);
    if (const auto breed = book->GetBreed(definition->m_locKey_Chain))
        buyEggItemView->breedRarity = breed->rarity();
}

Task<> ElvesBookController::UpdateTabViews(std::vector<Ref<ElvesBookTabView>> tabViews,
                                           std::vector<Shared<ElvesBookTab>> breeds) {
    // The tabs are places that the breeds fill in their order; the focus follows the breed, which a discovery can
    // move to another place.
    const Ref<ElvesBookTabView> active = view ? view->activeTab : nullptr;
    // Copied before the loop, which writes a new BreedID into each tab view, the active one
    // included.
    const std::string activeBreed = active ? active->BreedID : "";
    ElvesBook::ClearMergeInfoCache();
    std::vector<Task<>> icons;
    for (size_t i = 0; i < tabViews.size() && i < breeds.size(); ++i) {
        const Ref<ElvesBookTabView> tabView = tabViews[i];
        const Shared<ElvesBookTab> breed = breeds[i];
        if (!tabView)
            continue;
        tabView->BreedID = breed->breedId();
        tabView->tapCallback = Bind(this, &ElvesBookController::OnTabTapped);
        hud::Write(tabView->t_BreedName, breed->breedName());
        tabView->rarityID = breed->rarity();

        const auto& cards = book->GetItems(breed->breedId());
        int power = 0;
        for (const auto& card : cards)
            power += card->elfPower;
        tabView->SetItemCount(engine::CountOf(cards));
        tabView->SetElfPower(power);
        hud::Show(tabView->mergeIndicator, CanAnyMerge(breed->breedId()));

        // Compared by breed, not by place. If the active breed moves from place 3 to place 2, the
        // view at 2 becomes active and activeTabIndex becomes 2.
        const bool focused = active && breed->breedId() == activeBreed;
        // Focus wins over the discovered state.
        tabView->SetTabState(focused ? State::Focused : breed->isDiscovered ? State::Unfocused : State::Undiscovered);
        if (focused && view) {
            view->activeTab = tabView;
            activeTabIndex = static_cast<int>(i);
        }
        // Icons are gathered and awaited after the loop, so the words, counts and states of the
        // tabs are set before the first wait on an icon.
        icons.push_back(tabView->SetIcon(breed->prefab));
    }
    for (Task<>& icon : icons)
        co_await icon;
}

// An egg's card names its kind in the language of the moment the book was built: the book is built again from what it
// keeps, as it was just written down.
Task<> ElvesBookController::RefreshWords() {
    if (!view)
        co_return;
    // Saved first, so that breeds seen or discovered since the last save survive the rebuild. If
    // nothing can be loaded, the old book stays.
    PersistDragonBook();
    if (const Shared<SaveData_ElvesBook> record = QzSaveLoad::LoadDragonBook())
        book = ElvesBookBuilder::BuildBook(record);
    view->SetTitleState(DrawnObject::TotalDragonPower, Monster::GetTotalDragonsDiscovered());
    co_await UpdateTabViews(view->tabs, book->breeds);
    // The cards on display still come from the replaced book, so they are filled again after the
    // tabs.
    co_await RefreshCurrentTabItem();
}

// Does nothing while the view is hidden; Show fills the cards when the book next opens.
Task<> ElvesBookController::RefreshCurrentTabItem() {
    if (!view || !view->Object()->IsActiveInHierarchy())
        co_return;
    Ref<ElvesBookTabView> tab = view->activeTab ? view->activeTab : GetDefaultActiveTab();
    if (!tab)
        co_return;
    co_await OnSwitchTab(tab, true);
    if (!view)
        co_return;
    if (const Ref<ElvesBookTabView> active = view->activeTab) {
        // Read anew, since the board may have changed, or another tab been chosen, during the
        // switch.
        const auto cards = book->GetItems(active->BreedID);
        const auto cardViews = co_await view->RefreshItems(engine::CountOf(cards) + 1);
        co_await UpdateItemViews(cards, cardViews, active->BreedID);
    }
    if (view)
        co_await UpdateTabViews(view->tabs, book->breeds);
}

bool ElvesBookController::IsShowBuyEggCard(const Shared<MatchObjectDefinition>& def,
                                           Shared<ShopMenu_ItemDefinition>& eggShopDef) {
    // Cleared first, so a pointer left from an earlier call cannot pass for an offer.
    eggShopDef = nullptr;
    if (!def)
        return false;
    for (const auto& item : Component_NGUI_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID::EggShop)) {
        // A locked item can match too; the caller tells the two apart.
        if (item->PrefabName() == def->PrefabName && item->CanShowInShop()) {
            eggShopDef = item;
            return true;
        }
    }
    return false;
}

// With four cards of a kind the info is Merge3, which counts unless the player prefers merges of
// five. With five cards it is Merge5 and counts either way.
bool ElvesBookController::CanMerge(const ElvesBookItem& item) const {
    const auto merge = book->GetMergeInfo(item.prefab);
    if (Game::PreferDragonMerge5)
        return merge == ElvesBookItem::MergeInfo::Merge5;
    return merge != ElvesBookItem::MergeInfo::None;
}

// --- The record ---

void ElvesBookController::PersistDragonBook() const {
    QzSaveLoad::SaveDragonBook(book->GetSaveObj());
}

// The two lists have different sources: seen breeds come from the discovery chains, discovered
// breeds from the eggs and creatures now on the board. Three eggs of one breed add it once.
Shared<SaveData_ElvesBook> ElvesBookController::PersistDragonBookFirstTime() {
    auto record = MakeShared<SaveData_ElvesBook>();
    for (const auto& breed : GameData::breeds)
        if (DiscoveryChain::IsDiscoveredBreed(breed->id))
            record->seenBreeds.push_back(breed->id);
    for (const auto& obj : ElvesBookBuilder::GetAllObjs())
        engine::AddUnique(record->discoveredBreeds, obj->Definition->m_locKey_Chain);
    // Stored at once, so the next controller loads this record instead of making another.
    QzSaveLoad::SaveDragonBook(record);
    return record;
}

// --- The board while it is open ---

void ElvesBookController::OnObjSpawn(const Ref<DrawnObject>& obj) {
    if (!obj || !obj->Definition)
        return;
    const auto tab = book->GetBreed(ElvesBook::GetBreedId(obj));
    if (!tab)
        return;
    // Read before AddObj, which may mark the breed as discovered; afterwards the change could not
    // be noticed.
    const bool wasDiscovered = tab->isDiscovered;
    if (!book->AddObj(obj, true))
        return;
    // The first of a breed can move tabs to other places, so the tabs are redrawn and the record
    // saved. The save does not depend on the view.
    if (!wasDiscovered && tab->isDiscovered) {
        if (view) {
            if (const Ref<ElvesBookTabView> tabView = view->GetTab(tab->breedId()))
                tabView->SetTabState(State::Unfocused);
            UpdateTabViews(view->tabs, book->breeds);
        }
        PersistDragonBook();
        return;
    }
    // The breed was known already, so the record's breeds are unchanged and nothing is saved.
    RefreshCurrentTabItem();
}

void ElvesBookController::OnObjDestroy(const Ref<DrawnObject>& obj) {
    // Changes the book alone; the views follow at their next refresh.
    book->RemoveObj(obj);
}

// Merging objects leave the book as the merge starts. When one is destroyed later, RemoveObj finds
// no card and returns false.
void ElvesBookController::OnMergeStart(const Ref<DrawnObject>& obj) {
    if (book->IsValidObj(obj))
        book->RemoveObj(obj);
}

} // namespace Harrowick::Garden::ElvesBook
