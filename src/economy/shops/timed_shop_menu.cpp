/*
 * Draws the timed shop's stock, restores it from the save, and keeps its cards and mystery panel
 * in step with it. The saved entries hold the limits and purchase counts, while smartTimedShopIds
 * holds the matching definitions in the same order, with null for a row that is no longer in the
 * table. Generating fills both lists and saves; loading rebuilds the second from the first. Once
 * the first three entries are sold out, the fourth is counted in the badge and its card replaces
 * the mystery panel.
 */
#include "core/globals/globals.h"
#include "data/catalogues/shop_menus.h"
#include "data/catalogues/timed_shop_menu_item_definition.h"
#include "data/loot/loot_table.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/timed_shop_cards.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "services/save/shop_records.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/hud/common_ui_system.h"

using Menu = Component_NGUI_TimedShopMenu;
using Item = TimedShopMenu_ItemDefinition;
using Card = Component_NGUI_TimedShopMenu_Scroll_Item;
using Mystery = Component_NGUI_TimedShopMenu_Mystery_Item;

namespace {

constexpr auto kCardKey = "UI_ShopCard_TimedItem";
constexpr auto kMysteryKey = "UI_TimedShop_Mystery_Item";
constexpr int kPoolLimit = 20;
// The first three entries are the tiers; the one at index 3 is the mystery.
constexpr size_t kTierSlots = 3;
constexpr size_t kMysteryIndex = 3;

const Menu::Definitions& RowsOf(int slot) {
    switch (slot) {
    case 2: return Menu::Slot2MenuItemDefinitions;
    case 3: return Menu::Slot3MenuItemDefinitions;
    case Menu::kMysterySlot: return Menu::SlotMysteryMenuItemDefinitions;
    default: return Menu::Slot1MenuItemDefinitions;
    }
}

// A row that requires a discovery stays out of the draw until that object is discovered.
bool Drawable(const Item& row) {
    return !row.RequireDiscoveryOf || row.RequireDiscoveryOf->DiscoveryState() != DiscoveryItemStateID::Undiscovered;
}

// The day's stock is drawn from a generator of its own, which follows the run's seed: when the shop restocks
// changes nothing of the garden's chances.
engine::Random& Draws() {
    static engine::Random draws;
    return draws;
}

bool SoldOut(const SaveData_TimedShopEntry& entry) {
    return entry.m_timesPurchased >= entry.m_saleLimit;
}

// A loot table's row stands for one of its objects, drawn anew each time.
void ChooseObject(Item& row) {
    if (!row.LootId.empty()) {
        const Shared<LootTable> table = LootTable::LootTables.Get(row.LootId, nullptr);
        const std::vector<std::string> loots = table ? table->GetAllLoots() : std::vector<std::string>{};
        if (!loots.empty())
            row.ObjectDef = MatchObjectDefinition::GetDefinition(
                loots.at(static_cast<size_t>(Draws().Next(0, static_cast<int>(loots.size())))));
    }
    row.PrefabName = row.ObjectDef ? row.ObjectDef->PrefabName : std::string();
}

void SavePlayer() {
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

} // namespace

// --- The stock ---

void Menu::GenerateItemsForSmartTimedShop() {
    ShopSaveManager::SmartTimedShopEntries.clear();
    smartTimedShopIds.clear();
    for (int slot = 1; slot <= kMysterySlot; ++slot)
        AddEntryForSlot(slot);
    RefreshCountButtonAndPips();
    SavePlayer();
}

void Menu::AddEntryForSlot(int slot) {
    const Shared<Item> chosen = GetRandomlyChosenItem(slot);
    if (!chosen) {
        Log::Warning("The timed shop has nothing to draw for slot {}", slot);
        return;
    }
    // Max + 1 lets the top of the range be drawn, since Next leaves out its upper bound: a range
    // of 2 to 4 asks for Next(2, 5). The std::max keeps the bounds in order when Max is below Min.
    chosen->SaleLimit =
        Draws().Next(chosen->SaleLimitRange.Min, std::max(chosen->SaleLimitRange.Min, chosen->SaleLimitRange.Max + 1));
    // The definition and its saved entry are added together, because later code matches the two
    // lists by index.
    smartTimedShopIds.push_back(chosen);
    const auto entry = MakeShared<SaveData_TimedShopEntry>();
    entry->m_timedShopId = chosen->TimedShopId;
    entry->m_prefabId = chosen->PrefabName;
    entry->m_saleLimit = chosen->SaleLimit;
    ShopSaveManager::SmartTimedShopEntries.push_back(entry);
}

// Draws by weight among the rows that may appear. With weights 3, 0 and 2 the total is 5: a draw
// of 1.2 takes the first row, and 3.4 passes the first sum of 3, skips the zero and takes the
// third. Returns null when no row has a positive weight.
Shared<Item> Menu::GetRandomlyChosenItem(int slot) {
    Definitions candidates;
    int total = 0;
    for (const Shared<Item>& row : RowsOf(slot)) {
        if (Drawable(*row)) {
            candidates.push_back(row);
            // A negative weight adds nothing here and is skipped below, so the total matches the
            // running sum.
            total += std::max(row->Weight, 0);
        }
    }
    if (total <= 0)
        return nullptr;
    const auto drawn = static_cast<float>(Draws().NextDouble() * total);
    Shared<Item> chosen;
    int sum = 0;
    for (const Shared<Item>& row : candidates) {
        if (row->Weight <= 0)
            continue;
        sum += row->Weight;
        chosen = row; // a draw of the very total falls to the last that can be drawn
        if (drawn < static_cast<float>(sum))
            break;
    }
    // A positive total means that at least one candidate has a positive weight, so chosen is set
    // by now.
    ChooseObject(*chosen);
    return chosen;
}

void Menu::LoadItemsForSmartTimedShopFromSave() {
    smartTimedShopIds.clear();
    const auto& entries = ShopSaveManager::SmartTimedShopEntries;
    // With no saved stock a new one is drawn. That path refreshes the badge and saves by itself,
    // hence the early return.
    if (entries.empty()) {
        GenerateItemsForSmartTimedShop();
        return;
    }
    // Entries are matched to slot tables by position: entry 0 is looked up among the rows of slot
    // 1, entry 3 among the mystery rows.
    LoadItemFromSave(0, Slot1MenuItemDefinitions);
    if (entries.size() > 1)
        LoadItemFromSave(1, Slot2MenuItemDefinitions);
    if (entries.size() > 2)
        LoadItemFromSave(2, Slot3MenuItemDefinitions);
    if (entries.size() > kTierSlots)
        LoadItemFromSave(kMysteryIndex, SlotMysteryMenuItemDefinitions);
    RefreshCountButtonAndPips();
}

void Menu::LoadItemFromSave(size_t entryIndex, const Definitions& definitions) {
    const auto& entries = ShopSaveManager::SmartTimedShopEntries;
    if (entryIndex >= entries.size())
        return;
    const SaveData_TimedShopEntry& entry = *entries[entryIndex];
    const auto row = std::ranges::find(definitions, entry.m_timedShopId, &Item::TimedShopId);
    if (row == definitions.end()) {
        smartTimedShopIds.push_back(nullptr); // a row that left the table keeps its slot, empty
        return;
    }
    // Puts the saved object and limit back into the shared row. The loot table is not drawn from
    // again, so the player finds the same object as before.
    Item& item = **row;
    item.ObjectDef = MatchObjectDefinition::GetDefinition(entry.m_prefabId);
    item.PrefabId = entry.m_prefabId;
    item.SaleLimit = entry.m_saleLimit;
    item.PrefabName = item.ObjectDef ? item.ObjectDef->PrefabName : entry.m_prefabId;
    smartTimedShopIds.push_back(*row);
}

// Needs all three tier entries to exist and be sold out; with fewer than three saved entries the
// mystery stays locked.
bool Menu::IsMysteryItemUnlocked() {
    const auto& entries = ShopSaveManager::SmartTimedShopEntries;
    return entries.size() >= kTierSlots && std::all_of(entries.begin(), entries.begin() + kTierSlots,
                                                       [](const auto& entry) { return SoldOut(*entry); });
}

// Counts the stocked offers the player can pay for, leaving the mystery out until it is unlocked.
// Outside a home area the affordable count becomes 0 and the new-item count is left alone.
void Menu::RefreshCountButtonAndPips() {
    int affordable = 0;
    if (Game::InAHomeArea()) {
        const bool mystery = IsMysteryItemUnlocked();
        for (size_t i = 0; i < smartTimedShopIds.size(); ++i) {
            if (i == kMysteryIndex && !mystery)
                continue;
            if (!smartTimedShopIds[i])
                continue;
            const Item& item = *smartTimedShopIds[i];
            const Shared<SaveData_TimedShopEntry> entry = ShopSaveManager::GetSaveDataForTimedShopDefinition(item);
            if (entry && !SoldOut(*entry) && Currencies::CanAfford(item.CurrencyType, item.GetCurrentCost()))
                ++affordable;
        }
        TimedShopNewItemCount = 0;
    }
    TimedShopCanAffordCount = affordable;
    if (const auto hud = CommonUISystem::Instance())
        hud->RefreshUberShop();
}

// --- The tab ---

Task<> Menu::MenuButtonPressed() {
    co_await RefreshAllMenuItems();
}

Task<> Menu::RefreshAllMenuItems() {
    // The list is emptied before the first await, so an update that runs meanwhile touches just
    // the cards already filled again.
    Cards setAside = std::exchange(NGUI_MenuItems, {});
    const Ref<SceneObject> grid = ShopMenu_Grid;
    const Shared<LevelData> level = Game::CurrentLevelData();
    if (!level || !level->IsAHomeArea) {
        ShopCard::ReturnToPool(setAside, kCardKey, kPoolLimit);
        co_return;
    }
    const bool mystery = IsMysteryItemUnlocked();
    // A copy, because the stock may be drawn again while the loop waits for a card.
    const Definitions stock = smartTimedShopIds;
    for (size_t i = 0; i < stock.size() && i <= kMysteryIndex; ++i) {
        const Shared<Item>& item = stock[i];
        if (!item || !item->ObjectDef || (i == kMysteryIndex && !mystery))
            continue;
        // Cards from the last showing are used up first, and a new one is spawned when none is
        // left.
        Ref<Card> card = ShopCard::TakeSetAside(setAside, grid);
        if (!card)
            card = co_await ShopCard::SpawnCard<Card>(kCardKey, grid);
        if (!card)
            co_return;
        card->InitPanel();
        card->Object()->SetActive(true);
        card->Object()->SetSiblingIndex(static_cast<int>(i));
        co_await card->SetInfo(item, false);
        NGUI_MenuItems.push_back(card);
    }
    // Cards left over, for instance because fewer offers are shown now, go back to the pool.
    ShopCard::ReturnToPool(setAside, kCardKey, kPoolLimit);
    if (!mystery && !NGUI_MenuItems.empty()) {
        co_await AddMysteryPanel();
    } else if (mystery && NGUI_MysteryItemUnlockPanel) {
        Destroy(NGUI_MysteryItemUnlockPanel->Object());
        NGUI_MysteryItemUnlockPanel = nullptr;
    }
}

Task<> Menu::AddItem(Shared<Item> definition, bool mysteryLocked) {
    const Ref<Card> card = co_await ShopCard::SpawnCard<Card>(kCardKey, ShopMenu_Grid);
    if (!card)
        co_return;
    card->InitPanel();
    co_await card->SetInfo(definition, mysteryLocked);
    NGUI_MenuItems.push_back(card);
}

Task<> Menu::AddMysteryPanel() {
    if (NGUI_MysteryItemUnlockPanel) {
        const Ref<SceneObject> panel = NGUI_MysteryItemUnlockPanel->Object();
        panel->SetParent(ShopMenu_Grid, false);
        panel->SetLocalScale(Vector3(1));
        panel->SetActive(true);
    } else {
        const Ref<SceneObject> panel = co_await UIPoolManager::Instance()->Spawn(kMysteryKey, ShopMenu_Grid);
        if (!panel)
            co_return;
        NGUI_MysteryItemUnlockPanel = panel->GetComponent<Mystery>();
    }
    // Keeps the panel after the cards in the grid, where the mystery card will later appear.
    NGUI_MysteryItemUnlockPanel->Object()->SetAsLastSibling();
    NGUI_MysteryItemUnlockPanel->InitItem();
    NGUI_MysteryItemUnlockPanel->RefreshTicks();
}

// Runs after a purchase, which may have changed several cards at once. If it sold out the last
// tier, the mystery panel gives way to the mystery's own card.
Task<> Menu::UpdateAllMenuItems() {
    for (const Ref<Card>& card : NGUI_MenuItems) {
        if (card)
            card->UpdateInfo();
    }
    if (NGUI_MysteryItemUnlockPanel)
        NGUI_MysteryItemUnlockPanel->RefreshTicks();
    // The panel's presence also marks that the mystery card has not been added yet, so later calls
    // stop here and add no second one.
    if (!IsMysteryItemUnlocked() || !NGUI_MysteryItemUnlockPanel)
        co_return;
    Destroy(NGUI_MysteryItemUnlockPanel->Object());
    // Cleared before AddItem waits, so a call made meanwhile does not start the same swap.
    NGUI_MysteryItemUnlockPanel = nullptr;
    if (smartTimedShopIds.size() > kMysteryIndex && smartTimedShopIds[kMysteryIndex])
        co_await AddItem(smartTimedShopIds[kMysteryIndex], false);
}

void Menu::CleanTimedShopMenu() {
    ShopCard::ReturnToPool(NGUI_MenuItems, kCardKey, 1);
    if (NGUI_MysteryItemUnlockPanel)
        Destroy(NGUI_MysteryItemUnlockPanel->Object());
    NGUI_MysteryItemUnlockPanel = nullptr;
}

// --- The mystery panel ---

REGISTER_COMPONENT(Component_NGUI_TimedShopMenu_Mystery_Item);

void Mystery::Describe(Fields& fields) {
    fields.Add("m_canvasGroup", m_canvasGroup);
    fields.Add("tweenRoot", tweenRoot);
    fields.Add("ticks", ticks);
    fields.Add("titleLabel", titleLabel);
    fields.Add("itemDesc", itemDesc);
}

void Mystery::InitItem() {
    UIGlobal::DoShowItemTween(tweenRoot, m_canvasGroup);
}

void Mystery::RefreshTicks() {
    const auto& entries = ShopSaveManager::SmartTimedShopEntries;
    // With fewer than three entries the ticks keep their last state.
    if (entries.size() < kTierSlots)
        return;
    for (size_t i = 0; i < kTierSlots && i < ticks.size(); ++i)
        ticks[i]->SetActive(SoldOut(*entries[i]));
}
