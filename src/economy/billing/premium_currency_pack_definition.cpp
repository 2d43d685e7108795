/*
 * Turns table rows, feature calls and user-layer offers into packs and keeps them in one map keyed
 * by save id, through which they are later found. Table rows go through Parse and also land in the
 * `definitions` list, while packs built by Register or CreateUserPack enter the map alone. The gem
 * count has to be final before an icon is chosen from it. A user-layer offer is also written as
 * JSON to the preferences, under a key made from its pay id.
 */
#include "economy/billing/premium_currency_pack_definition.h"

#include "core/formats/excel_cell.h"
#include "data/definitions/table_row.h"
#include "economy/billing/user_layer.h"
#include "economy/rewards/reward_item.h"
#include "economy/shop_bookkeeping.h"
#include "engine/system/preferences.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "services/config/remote_config.h"

using Pack = PremiumCurrencyPackDefinition;

namespace {

using engine::Json;

// Text that is no integer gives the fallback instead of an error, so an empty cell reads as 0
// unless the caller passes something else.
int WholeNumber(const std::string& text, int fallback = 0) {
    return engine::TryParseInt(text).value_or(fallback);
}

// A boolean cell: "x", "X", "true", "t" or "1" in any case.
bool Ticked(const std::string& text) {
    // Other text, such as "yes" or an empty cell, counts as not ticked.
    const std::string lower = engine::ToLower(text);
    return text == "x" || text == "X" || lower == "true" || lower == "t" || lower == "1";
}

// The icon of a pack by how many gems it holds.
const char* IconForGems(int gems) {
    // The bounds are exclusive and tested from the highest down, so the first match decides: 4500
    // gems give VeryLarge, 4499 Large, 250 Small and 249 Tiny. In another order a big pack would
    // stop at a smaller icon.
    if (gems > 4499)
        return "PremiumPack_VeryLarge";
    if (gems > 1999)
        return "PremiumPack_Large";
    if (gems > 599)
        return "PremiumPack_Medium";
    if (gems > 249)
        return "PremiumPack_Small";
    return "PremiumPack_Tiny";
}

// A pack that a feature builds on the spot.
Shared<Pack> Built(std::string saveID, const std::string& payID, int gems, float price) {
    auto pack = MakeShared<Pack>(std::move(saveID), payID, price);
    pack->LimitToOne = false;
    // The constructor switches the daily limit on, so it has to be cleared here for the pack to be
    // bought repeatedly in a day.
    pack->LimitToOneTimeOneDay = false;
    pack->NumberOfGems = gems;
    return pack;
}

// One "name,count" item string of a user-layer offer.
void ReadUserItem(Pack& pack, const std::string& text) {
    if (text.empty())
        return;
    const std::vector<std::string> parts = engine::Split(text, ',');
    // Text without exactly two parts is dropped whole: "gems" or "a,1,2" adds nothing.
    if (parts.size() != 2)
        return;
    // A count that does not read becomes 1, so the item is still granted once.
    const int count = WholeNumber(parts[1], 1);
    const std::string& name = parts[0];
    if (name == "gems") {
        // Gems add up over the strings of a set: "gems,300" and "gems,400" make 700.
        pack.NumberOfGems += count;
    } else if (name.starts_with("group_")) {
        // The draw from the group happens once, while the pack is built, so the pack holds the
        // drawn item and not the group's name. An empty draw adds no item.
        const std::string drawn = RemoteConfig::Instance().TryGetGroupRewardRandom(name);
        if (!drawn.empty())
            pack.BundleItems.push_back({drawn, BundleItemType::IN_GAME_ITEM, count});
    } else {
        pack.BundleItems.push_back({name, BundleItemType::IN_GAME_ITEM, count});
    }
}

} // namespace

// --- Construction ---

Pack::PremiumCurrencyPackDefinition() = default;

// The pay id is kept twice: as a number in the base, 0 when the text is no integer, and unchanged
// as text in SorrelID, which lookups and the preferences key use.
Pack::PremiumCurrencyPackDefinition(std::string saveID, const std::string& payID, float price)
    : BillingDataBase(std::move(saveID), WholeNumber(payID), price, BillingRewardGiveType::NormalGive),
      SorrelID(payID),
      LimitToOneTimeOneDay(true) {}

Shared<Pack> Pack::Enter(Shared<Pack> pack) {
    // Only the map changes; `definitions` keeps just the table's packs, so code that walks
    // Definitions() does not meet this one.
    definitionMap.Set(pack->SaveID, pack);
    return pack;
}

Shared<Pack> Pack::Register(std::string saveID, std::string payID, int gems,
                            const std::vector<Shared<RewardItem>>& items) {
    // Flattens each reward item to its prefab name and number; the pack gets price 0 and no icon,
    // as the overload it forwards to sets neither.
    std::vector<BundleItem> bundle;
    for (const Shared<RewardItem>& item : items)
        bundle.push_back({item->PrefabName(), BundleItemType::IN_GAME_ITEM, item->Num()});
    return Register(std::move(saveID), std::move(payID), gems, std::move(bundle));
}

Shared<Pack> Pack::Register(std::string saveID, std::string payID, int gems, std::vector<BundleItem> items) {
    Shared<Pack> pack = Built(std::move(saveID), payID, gems, 0);
    pack->BundleItems = std::move(items);
    return Enter(pack);
}

Shared<Pack> Pack::Register(std::string saveID, std::string payID, std::vector<GiftReward> gifts, int gems,
                            float price) {
    Shared<Pack> pack = Built(std::move(saveID), payID, gems, price);
    pack->GiftRewards = std::move(gifts);
    // Runs after Built has set the gems, since the icon depends on them.
    pack->UpdateUserPackIconPrefab();
    return Enter(pack);
}

Shared<Pack> Pack::Register(std::string saveID, std::string payID, std::vector<RewardPackItem> packs, int gems,
                            float price) {
    Shared<Pack> pack = Built(std::move(saveID), payID, gems, price);
    // An empty list rather than an unset one; HasGifts() is false either way, and the rewards
    // travel in RewardPackList.
    pack->GiftRewards = std::vector<GiftReward>();
    pack->RewardPackList = std::move(packs);
    pack->UpdateUserPackIconPrefab();
    return Enter(pack);
}

Shared<Pack> Pack::Register(std::string saveID, std::string payID, const std::vector<RewardPack>& packs, int gems,
                            float price) {
    std::vector<RewardPackItem> items;
    for (const RewardPack& reward : packs)
        items.emplace_back(reward.Name(), reward.Num, reward.Target(), reward.Source());
    return Register(std::move(saveID), std::move(payID), std::move(items), gems, price);
}

Shared<Pack> Pack::Register(std::string saveID, std::string payID, const RewardPackContainer& container, int gems,
                            float price) {
    return Register(std::move(saveID), std::move(payID), container.Rewards, gems, price);
}

// --- The catalogue ---

void Pack::LoadDefinitions() {
    for (const TableRow& row : TableRow::TakeAll("Catalog_Gems")) {
        // A row is reported and skipped before parsing, because its pay id would otherwise
        // silently become 0 in the base.
        if (!engine::TryParseInt(row["Sorrel ID"].String())) {
            row.Report("its Sorrel ID is not a whole number");
            continue;
        }
        Shared<Pack> pack = Parse(row);
        // A pack already in the map under this save id stays, whether an earlier row or a Register
        // call put it there.
        if (definitionMap.Contains(pack->SaveID))
            continue;
        definitions.push_back(pack);
        definitionMap.Set(pack->SaveID, pack);
    }
}

Shared<Pack> Pack::Parse(const ExcelRow& row) {
    const std::string& payID = row["Sorrel ID"].String();
    // A cost that does not read becomes 0.
    auto pack =
        MakeShared<Pack>(row["Save ID"].String(), payID, engine::TryParseFloat(row["Cost"].String()).value_or(0.0f));
    pack->_iconPrefabRef = row["Icon Prefab"].String();
    pack->NumberOfGems = WholeNumber(row["Amount"].String());
    pack->DebugAnalyticsStoreItemName = row["Analytics Name"].String();
    // One cell decides both limits, replacing the daily limit that the constructor switched on.
    pack->LimitToOne = pack->LimitToOneTimeOneDay = Ticked(row["Limite to One?"].String());
    pack->SizzleTextLocKey = row["Key - Sizzle"].String();
    pack->IsCurrencyPack = Ticked(row["Currency Pack?"].String());
    // The subscription and tag columns are optional, so each is looked for before it is read;
    // without them the pack keeps 0 days and no tags.
    if (row.HasColumn("Subscription Days"))
        pack->SubscriptionDays = WholeNumber(row["Subscription Days"].String());
    if (row.HasColumn("Tag"))
        pack->Tags = row["Tag"].HasValue() ? row["Tag"].StringArray() : std::vector<std::string>();
    for (int n = 1; n <= 4; ++n) {
        const std::string column = "Bundle Item " + std::to_string(n);
        if (!row.HasColumn(column))
            continue;
        const std::string countColumn = column + " Count";
        // A table without the count column gives one of the item.
        const int count = row.HasColumn(countColumn) ? WholeNumber(row[countColumn].String()) : 1;
        pack->BundleItems.push_back({row[column].String(), BundleItemType::IN_GAME_ITEM, count});
    }
    return pack;
}

Shared<Pack> Pack::GetPackByPayID(int payID) {
    // The comparison is on text, so 42 finds "42" but not "042"; if several packs share a pay id,
    // the first in the map's order is returned.
    const std::string wanted = std::to_string(payID);
    for (const auto& [saveID, pack] : definitionMap) {
        if (pack->SorrelID == wanted)
            return pack;
    }
    return nullptr;
}

std::string Pack::GetFirstNotPurchasedPremiumland() {
    // Built anew at each call, so the current purchase flags count. With the first two lands
    // bought the answer is "premium_land_3"; with only the third bought it is still
    // "premium_land".
    const std::pair<const char*, bool> lands[] = {
        {PremiumLand, ShopSaveManager::DidPurchasePremiumLand},
        {PremiumLand2, ShopSaveManager::DidPurchasePremiumLand2},
        {PremiumLand3, ShopSaveManager::DidPurchasePremiumLand3},
        {PremiumLand4, ShopSaveManager::DidPurchasePremiumLand4},
        {PremiumLand5, ShopSaveManager::DidPurchasePremiumLand5},
    };
    for (const auto& [land, bought] : lands) {
        if (!bought)
            return land;
    }
    return {};
}

Shared<Pack> Pack::CreateUserPack(const std::string& userPackName, const UserLayerPackDefinition& userDefinition,
                                  const UserLayerPackShowData& showData) {
    const auto& sets = userDefinition.items;
    // Checked before anything is created, so a bad index leaves the catalogue and the preferences
    // untouched.
    if (showData.itemsIndex < 0 || showData.itemsIndex >= static_cast<int>(sets.size()))
        return nullptr;
    const float cost = engine::TryParseFloat(userDefinition.price).value_or(99.99f);
    auto pack = MakeShared<Pack>(userPackName, userDefinition.payID, cost);
    for (const std::string& item : sets[showData.itemsIndex].Items())
        ReadUserItem(*pack, item);
    // Must follow the loop, as the strings supply the gems: a total of 700 picks the Medium icon,
    // while before the loop it would be Tiny.
    pack->UpdateUserPackIconPrefab();
    definitionMap.Set(userPackName, pack);
    pack->SetLocalizedNameAndCost(engine::FloatText(cost), "");
    // Without `cover`, a copy stored earlier under the same pay id stays, even if this build drew
    // other group items.
    PlayerUtils::SavePremiumCurrencyPackDefinitionPrefs(*pack, false);
    return pack;
}

// --- Display ---

void Pack::SetLocalizedNameAndCost(const std::string& cost, const std::string& productName) {
    LocalizedCost = cost.empty() ? "???" : cost;
    LocalizedProductName = productName;
}

void Pack::UpdateUserPackIconPrefab() {
    // An icon already set, by the table or by SetIconPrefab, is kept; calling this again after the
    // gems change has no effect.
    if (_iconPrefabRef.empty())
        _iconPrefabRef = IconForGems(NumberOfGems);
}

bool Pack::IsUserPack() const {
    return UserLayer::IsUserPackName(SaveID);
}

const std::vector<GiftReward>& Pack::Gifts() const {
    // Static, so that the returned reference stays valid for a pack without gifts.
    static const std::vector<GiftReward> none;
    return GiftRewards ? *GiftRewards : none;
}

// --- The copy of user-layer offers ---

void PlayerUtils::SavePremiumCurrencyPackDefinitionPrefs(const Pack& definition, bool cover) {
    if (!definition.IsUserPack())
        return;
    // Exceptions end here, so a failed save does not stop CreateUserPack from returning its pack.
    try {
        const std::string key = "premium_pack_payid_" + definition.SorrelID;
        if (engine::Preferences::HasKey(key) && !cover)
            return;
        // An empty text means that the conversion failed; nothing is written then, and a stored
        // copy survives.
        if (const std::string json = ToJsonPrefs(definition); !json.empty()) {
            engine::Preferences::SetString(key, json);
            engine::Preferences::Save();
        }
    } catch (const std::exception&) {
    }
}

std::string PlayerUtils::ToJsonPrefs(const Pack& definition) {
    try {
        // Empty texts and zero numbers are left out, so a reader must take a missing key as empty
        // or 0. The cost is stored as text, the gems as a number.
        Json json = Json::Object();
        if (!definition.SaveID.empty())
            json.Set("id", definition.SaveID);
        if (!definition.SorrelID.empty())
            json.Set("payid", definition.SorrelID);
        if (definition.Cost != 0)
            json.Set("cost", engine::FloatText(definition.Cost));
        Json items = Json::Array();
        for (const BundleItem& item : definition.BundleItems) {
            Json entry = Json::Object();
            if (!item.BundleItemID.empty())
                entry.Set("prefab", item.BundleItemID);
            if (item.Amount != 0)
                entry.Set("num", item.Amount);
            items.Add(std::move(entry));
        }
        // Written even when the pack has no items, as an empty array.
        json.Set("items", std::move(items));
        if (definition.NumberOfGems != 0)
            json.Set("gems", definition.NumberOfGems);
        return json.Dump();
    } catch (const std::exception&) {
        // The empty result signals failure to the caller, which then skips the write.
        return {};
    }
}
