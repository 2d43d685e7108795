/*
 * Builds, refreshes and counts the egg and chest tabs of the shop, and draws the icon of a reward.
 * Opening a tab gathers definitions by tag, filters and sorts them, and fills one card for each
 * that can be shown. A tab that already has cards only has them refreshed. The card lists, the
 * grids, the last opened tab and the counts are shared state of the menu, so a purchase on one
 * card can refresh the rest of its tab. The counts are worked out from the definitions and need no
 * cards to exist.
 */
#include "data/catalogues/shop_menu_item_definition.h"
#include "data/catalogues/shop_menus.h"
#include "economy/currencies.h"
#include "economy/shops/shop_menu_card.h"
#include "economy/shops/sticky_rewards_item.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/level_data.h"
#include "garden/objects/drawn_object.h"
#include "services/config/remote_config.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/ui_transition.h"

#include <unordered_set>

using Menu = Component_NGUI_ShopMenu;
using Definition = ShopMenu_ItemDefinition;
using TutorialState = ChallengeLevelController::TutorialState;

REGISTER_COMPONENT(Component_NGUI_StickyRewards_Item);

namespace {

constexpr auto kTutorialLevel = "Level_1_4_Challenge";
constexpr auto kTutorialTag = "shop_tutorial";
constexpr std::array kDefaultTags{"orb3", "orb5"};
constexpr int kPoolLimit = 20;

const char* PoolKey(ShopButtonID filter) {
    return filter == ShopButtonID::EggShop ? "UI_ShopCard_EggItem" : "UI_ShopCard_ChestItem";
}

// Without a challenge controller this reads as Disabled, so callers need no null check of their
// own.
TutorialState ShopTutorial() {
    const auto challenge = ChallengeLevelController::Instance();
    return challenge ? challenge->ShopTutorialState : TutorialState::Disabled;
}

// An item can be in both tabs or in neither. Any other filter lets everything through.
bool ShownIn(const Definition& item, ShopButtonID filter) {
    switch (filter) {
    case ShopButtonID::EggShop: return item.ShowInShopMenu_Eggs;
    case ShopButtonID::ChestShop: return item.ShowInShopMenu_Chest;
    default: return true;
    }
}

// Gathers definitions by tag, each once, in the order they first come.
class Offer {
public:
    void AddTag(const std::string& tag) {
        // Tags also come from level data and remote config, so one with no entry here simply adds
        // nothing.
        if (!Menu::MenuItemDefinitionsPerTag.ContainsKey(tag))
            return;
        for (const Shared<Definition>& item : Menu::MenuItemDefinitionsPerTag[tag]) {
            // Sameness is by address: a definition carrying both "orb3" and "orb5" is added once,
            // at its "orb3" place, while two separate definitions of the same object are both
            // kept.
            if (m_seen.insert(item.Get()).second)
                m_items.push_back(item);
        }
    }
    void AddTags(const std::vector<std::string>& tags) {
        for (const std::string& tag : tags)
            AddTag(tag);
    }
    // Moves the list out but leaves m_seen filled, so an Offer serves one gathering only.
    Menu::Definitions Take() { return std::move(m_items); }

private:
    Menu::Definitions m_items;
    std::unordered_set<const Definition*> m_seen;
};

const Ref<SceneObject>& GridOf(ShopButtonID filter) {
    return filter == ShopButtonID::EggShop ? Menu::eggShopMenu_Grid : Menu::chestShopMenu_Grid;
}

} // namespace

// --- What is offered ---

Menu::Definitions Menu::GetCandidateShopItemDefinitions(ShopButtonID filter) {
    const Shared<LevelData> level = Game::CurrentLevelData();
    const std::string levelId = Game::CurrentLevelID();
    const bool home = Game::InAHomeArea();
    const TutorialState tutorial = ShopTutorial();
    Offer offer;
    // The tutorial tag goes in first and is not exclusive: the remote or level tags below may
    // still add to it.
    if ((home && tutorial != TutorialState::Disabled) || levelId == kTutorialLevel)
        offer.AddTag(kTutorialTag);

    RemoteConfig::Names remoteTags;
    // Only one of these sources is used. Remote tags replace the level's own, which replace the
    // defaults. The defaults are also withheld from the tutorial level, and from home while the
    // tutorial is on, so that with no other tags only the tutorial's items are offered there.
    if (!home && Game::InAwayLevel() && RemoteConfig::Instance().TryGetCloudLevelShopTagDict(levelId, remoteTags)) {
        offer.AddTags(remoteTags);
    } else if (level && !level->ShopTags.empty()) {
        offer.AddTags(level->ShopTags);
    } else if ((!home || tutorial == TutorialState::Disabled) && levelId != kTutorialLevel) {
        for (const char* tag : kDefaultTags)
            offer.AddTag(tag);
    }
    Definitions items = offer.Take();
    // Filtering comes last, on the merged list, so the order of the tags survives in what remains.
    std::erase_if(items, [filter](const Shared<Definition>& item) { return !ShownIn(*item, filter); });
    return items;
}

Menu::Definitions Menu::GetDefinitionsUseShopTag(const std::string& tag) {
    Offer offer;
    offer.AddTag(tag);
    return offer.Take();
}

// Items that are ready but not yet unlocked take part too. On a tie the earlier candidate stays,
// because the comparison is strict; the result is null when everything is unlocked.
Shared<Definition> Menu::GetNextUnlockableItemFromCandidateList(const Definitions& candidates) {
    Shared<Definition> nearest;
    for (const Shared<Definition>& item : candidates) {
        if (!item->Unlocked() && (!nearest || item->UnlockIn() < nearest->UnlockIn()))
            nearest = item;
    }
    return nearest;
}

// Items that are not locked come first, by their order; locked ones follow, by the stars they
// need. So order 7 unlocked precedes order 2 locked, and of two locked items 10 stars precedes 25.
// Equal items compare false both ways, as sorting requires.
bool Menu::ComesBefore(const Definition& a, const Definition& b) {
    if (a.Locked() && b.Locked())
        return a.StarsToUnlock < b.StarsToUnlock;
    if (a.Locked() != b.Locked())
        return b.Locked();
    return a.order < b.order;
}

// --- Opening a tab ---

Menu::Cards& Menu::CardsOf(ShopButtonID filter) {
    return filter == ShopButtonID::ChestShop ? NGUI_ChestButton_ShopItems : NGUI_EggButton_ShopItems;
}

Task<> Menu::ShopMenuButtonPressed(ShopButtonID filter, engine::CancellationToken token) {
    co_await TriggerShopMenu(filter, token, true);
}

Task<> Menu::TriggerShopMenu(ShopButtonID filter, engine::CancellationToken token, bool tween) {
    // Set before the first wait, so that a refresh asked for meanwhile already goes to this tab.
    s_mostRecentShopButton = filter;
    // A filled tab keeps its set of cards. Newly offered items appear only once the list has been
    // emptied by hiding the tab, or when AddAllMenuItems runs again.
    if (CardsOf(filter).empty()) {
        co_await AddAllMenuItems(filter, TriggerShopMenu_Finalize, tween);
        co_return;
    }
    co_await UpdateAllMenuItems(filter, token, tween);
    TriggerShopMenu_Finalize(filter);
}

void Menu::TriggerShopMenu_Finalize(ShopButtonID filter) {
    if (filter == ShopButtonID::EggShop) {
        if (const auto panel = hud::MainPanel()) {
            const auto& build = panel->Obj_BuildButtonSpendBannerTransitioner;
            const auto& eggs = panel->Obj_EggButtonSpendBannerTransitioner;
            // The egg banner is left as it is while the build button's banner is active.
            if (eggs && !(build && build->IsActive()))
                eggs->Show(false);
        }
    }
    // Moves the tutorial on from this one state only, so opening the shop again later cannot set
    // it back.
    if (const auto challenge = ChallengeLevelController::Instance();
        challenge && challenge->ShopTutorialState == TutorialState::ShowShopButton)
        challenge->ShopTutorialState = TutorialState::ShopIsOpen;
}

Task<> Menu::AddAllMenuItems(ShopButtonID filter, Built onBuilt, bool /*tween*/) {
    co_await AddAllMenuItems_FilterAndAdd(filter, std::move(onBuilt));
}

Task<> Menu::AddAllMenuItems_FilterAndAdd(ShopButtonID filter, Built onBuilt) {
    if (filter == ShopButtonID::NONE)
        co_return;
    Definitions candidates = GetCandidateShopItemDefinitions(filter);
    std::ranges::sort(candidates, [](const auto& a, const auto& b) { return ComesBefore(*a, *b); });
    // The tab's list is emptied first and its old cards are used up before new ones are spawned.
    // The list then grows card by card across the waits below, so it can be seen partly filled.
    Cards setAside = std::exchange(CardsOf(filter), {});
    const Ref<SceneObject> grid = GridOf(filter);
    int position = 0;
    for (const Shared<Definition>& item : candidates) {
        // Skipped before a position is taken, so the cards stay contiguous: if the second of three
        // candidates cannot be shown, the others get positions 0 and 1.
        if (!item->ObjectDef || !item->CanShowInShop())
            continue;
        Ref<Component_NGUI_ShopMenu_Scroll_Item> card = ShopCard::TakeSetAside(setAside, grid);
        if (!card)
            card = co_await ShopCard::SpawnCard<Component_NGUI_ShopMenu_Scroll_Item>(PoolKey(filter), grid);
        // No card here means that the old ones are used up and spawning failed too. The build
        // stops with the cards made so far, and onBuilt is not called.
        if (!card)
            co_return;
        card->Object()->SetSiblingIndex(position);
        card->Object()->SetName(PoolKey(filter) + std::to_string(position));
        ++position;
        card->InitPanel();
        card->Object()->SetActive(true);
        // The card joins the list only after it has its definition, which ReoderItems reads from
        // every card in it.
        co_await card->SetInfo(item, filter);
        CardsOf(filter).push_back(card);
    }
    // What is left over when the tab shrinks goes back under the same key it was spawned with.
    ShopCard::ReturnToPool(setAside, PoolKey(filter), kPoolLimit);
    if (onBuilt)
        onBuilt(filter);
}

Task<> Menu::UpdateAllMenuItems(ShopButtonID filter, engine::CancellationToken token, bool /*tween*/) {
    std::vector<Task<>> refreshes;
    for (const Ref<Component_NGUI_ShopMenu_Scroll_Item>& card : CardsOf(filter)) {
        // The token is looked at only while refreshes are being started; those already started are
        // still waited for.
        if (card && !token.IsCanceled())
            refreshes.push_back(card->UpdateInfo(false));
    }
    co_await engine::WhenAll(std::move(refreshes));
}

Task<> Menu::RefreshCurrentlyShowingMenuItems(engine::CancellationToken token) {
    co_await UpdateAllMenuItems(s_mostRecentShopButton, token, false);
}

void Menu::ReoderItems(ShopButtonID filter) {
    Cards& cards = CardsOf(filter);
    // Empty references have to go first, since the comparison below reads each card's definition.
    std::erase_if(cards, [](const auto& card) { return !card; });
    std::ranges::sort(cards,
                      [](const auto& a, const auto& b) { return ComesBefore(*a->Definition(), *b->Definition()); });
    const Ref<SceneObject> grid = GridOf(filter);
    for (size_t i = 0; i < cards.size(); ++i) {
        const int index = static_cast<int>(i);
        // Going up from index 0 leaves the earlier cards settled, and a card already in its place
        // is not moved.
        if (!grid || index >= grid->ChildCount() || grid->Child(index) != cards[i]->Object())
            cards[i]->Object()->SetSiblingIndex(index);
    }
}

// Destroys the cards instead of pooling them. The emptied list makes the next opening build the
// tab anew.
void Menu::Hide(Cards& cards) {
    for (const Ref<Component_NGUI_ShopMenu_Scroll_Item>& card : cards) {
        try {
            if (card)
                Destroy(card->Object());
        } catch (...) {
            // The next card is still destroyed.
        }
    }
    cards.clear();
}

void Menu::HideEggMenuShop() {
    Hide(NGUI_EggButton_ShopItems);
}

void Menu::HideChestMenuShop() {
    Hide(NGUI_ChestButton_ShopItems);
}

// --- Counts ---

void Menu::RefreshShopCountButtonAndPips() {
    if (!Game::InLevelOrHome())
        return;
    // Both tabs are counted before the HUD is refreshed, so that it does not run between old and
    // new numbers.
    RefreshShopCountButtonAndPips_ChestButtonFilter();
    RefreshShopCountButtonAndPips_EggButtonFilter();
    if (const auto hud = CommonUISystem::Instance())
        hud->RefreshUberShop();
}

namespace {

// Ready and affordable never overlap, and both are part of shown. With two locked items, one ready
// and two on sale of which one can be paid for, this gives shown 3, ready 1, affordable 1.
struct TabCounts {
    int shown = 0, ready = 0, affordable = 0;
};

// The chest tab counts items whose discovery is still to come; the egg tab does not.
TabCounts CountTab(ShopButtonID filter, bool requireShowable) {
    TabCounts counts;
    for (const Shared<Definition>& item : Menu::GetCandidateShopItemDefinitions(filter)) {
        if (item->Locked() || (requireShowable && !item->CanShowInShop()))
            continue;
        ++counts.shown;
        // A ready item is not tested for its price, because its next press unlocks it and buys
        // nothing.
        if (item->ReadyToUnlock())
            ++counts.ready;
        else if (Currencies::CanAfford(item->CurrencyType, item->GetCurrentCost()))
            ++counts.affordable;
    }
    return counts;
}

} // namespace

// A tab counts as active once a single item in it is no longer locked, even if none can be paid
// for.
void Menu::RefreshShopCountButtonAndPips_ChestButtonFilter() {
    const TabCounts counts = CountTab(ShopButtonID::ChestShop, false);
    IsShopActive = counts.shown > 0;
    ChestShopCanAffordCount = counts.affordable;
    ChestShopReadyToUnlockCount = counts.ready;
}

void Menu::RefreshShopCountButtonAndPips_EggButtonFilter() {
    const TabCounts counts = CountTab(ShopButtonID::EggShop, true);
    IsEggShopActive = counts.shown > 0;
    EggShopCanAffordCount = counts.affordable;
    EggShopReadyToUnlockCount = counts.ready;
}

// --- A reward's icon ---

void Component_NGUI_StickyRewards_Item::Describe(Fields& fields) {
    fields.Add("rewardIcon", rewardIcon);
    fields.Add("highlight", highlight);
}

void Component_NGUI_StickyRewards_Item::SetRewardIcon(const std::string& rewardId) {
    DrawnObject::CreateIcon_ForUI(rewardId, rewardIcon, false, true);
    rewardIcon->SetEnabled(true);
}

void Component_NGUI_StickyRewards_Item::SetHighlight(bool on) {
    highlight->SetActive(on);
    // The icon punches on each call that turns the highlight on, even if it was on already.
    if (on)
        rewardIcon->Punch();
}
