/*
 * Keeps the gem shop's catalogue areas and the state of the lifetime cards, which pay gems by the
 * day. A card's state lives in three places: the list in memory, which answers the questions; the
 * local store, from which it is loaded; and a cloud document, to which changes are merged. The
 * list has to be loaded first, since questions answer false until then and saves skip a card that
 * is not in it. Buying and collecting both change the card through a save and then refresh the
 * HUD, so that the HUD sees the new state. Days are counted by server time.
 */
#include "economy/premium_shop_system.h"

#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/shops/shop_requests.h"
#include "economy/shops/ui_panel_collected_gems.h"
#include "economy/shops/ui_panel_premium_shop.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "platform/bridge/platform_sdk.h"
#include "services/analytics/econ_types.h"
#include "services/config/app_config.h"
#include "services/module/time_system.h"
#include "settings/device/vibrate_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/ui_panel_rewards_panel.h"
#include "ui/hud/widgets/shared_spot_buttons.h"

// The names made from these four prefixes serve both as local keys and as field names in the cloud
// document, so changing a prefix cuts players off from what they have stored.
const StoredFamily<bool> PremiumShopSystem::Save_PermanentCard_IsBuy_Prefix{"PC_IsBuy_"};
const StoredFamily<int> PremiumShopSystem::Save_PermanentCard_GemsPerDay_Prefix{"PC_Gems_"};
const StoredFamily<std::int64_t> PremiumShopSystem::Save_PermanentCard_LastCollectedDate_Prefix{"PC_LastCollected_"};
const StoredFamily<int> PremiumShopSystem::Save_PermanentCard_TotalCollectedDays_Prefix{"PC_TotalCollectedDays_"};

namespace {

using engine::DateTime;
using engine::Json;
using Self = PremiumShopSystem;

// Holds the fields of the lifetime cards, for all that its name says monthly.
constexpr const char* k_cloudDocument = "monthly_card";

// Numbers run from 1 to PermanentCardCount, so the first card's id ends in "1", not "0".
std::string CardId(int number) {
    return Self::CardIdPrefix + std::to_string(number);
}

// Accepts several spellings of true, such as "True", "T", "x" and "1". Empty text, which the
// parser passes for a missing key, is false, so a card with nothing stored reads as not bought.
bool Truthy(const std::string& text) {
    const std::string lower = engine::ToLower(text);
    return text == "x" || text == "X" || lower == "true" || lower == "t" || lower == "1";
}

// Compares calendar dates, not elapsed hours: 23:50 and 00:10 twenty minutes later are different
// days, while 00:10 and 23:50 of one date are the same day.
bool SameDay(DateTime a, DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// A card's four keys, with typed values for the cloud.
Json CardJson(const PermanentCardData& card) {
    // The date goes out as text, the form that ParseFirestoreData_PermanentCard reads back; the
    // local store keeps ticks instead.
    return Json::Object({
        {Self::Save_PermanentCard_IsBuy_Prefix(card.saveID).Name(), card.isBuyPermanentCard},
        {Self::Save_PermanentCard_GemsPerDay_Prefix(card.saveID).Name(), card.gemsPerDay},
        {Self::Save_PermanentCard_LastCollectedDate_Prefix(card.saveID).Name(), card.lastCollectedDateTime.ToString()},
        {Self::Save_PermanentCard_TotalCollectedDays_Prefix(card.saveID).Name(), card.totalCollectedDays},
    });
}

int CountBought(const std::vector<PermanentCardData>& cards) {
    return static_cast<int>(
        std::ranges::count_if(cards, [](const PermanentCardData& card) { return card.isBuyPermanentCard; }));
}

// Which area of the shop a catalogue row belongs to, by its first tag; null for none.
Self::Packs* AreaOf(const std::string& tag, Self::Packs& daily, Self::Packs& monthly, Self::Packs& packs,
                    Self::Packs& gems) {
    // Tags are compared exactly, so these strings have to match the catalogue letter for letter.
    // With daily packs switched off, such a row belongs to no area and is left out of the shop.
    if (tag == "exchage")
        return Fernhollow::Config::isOpenDailyPack ? &daily : nullptr;
    if (tag == "monthcard")
        return &monthly;
    if (tag == "b" || tag == "c")
        return &packs;
    if (tag == "a")
        return &gems;
    return nullptr;
}

} // namespace

// --- The shop ---

void PremiumShopSystem::ShowPanel(const std::string& source) {
    // The source and the payment count are set before the panel is shown, so a new visit starts
    // with its own source and a count of zero.
    currentOpenSourceLinker = source;
    openShopPayTimes = 0;
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_PremiumShop>());
}

void PremiumShopSystem::OnPaySuccessBilling(const std::string&) {
    // A negative count is lifted to zero before adding, so -1 becomes 1 and 2 becomes 3.
    openShopPayTimes = std::max(openShopPayTimes, 0) + 1;
}

void PremiumShopSystem::RemovePremiumShopPanel() {
    currentOpenSourceLinker.clear();
    openShopPayTimes = 0;
}

void PremiumShopSystem::RefreshPremiumCurrencyPack() {
    // The areas are emptied first, so that calling this again does not list rows twice.
    for (Packs* area : {&dailyCardDefList, &monthlyCardDefList, &packCardDefList, &diamondCardDefList})
        area->clear();
    for (const Pack& pack : PremiumCurrencyPackDefinition::Definitions()) {
        // Without this test, front() on an empty tag list would be undefined. Only the first tag
        // counts, so a row lands in one area at most.
        if (pack->Tags.empty())
            continue;
        if (Packs* area =
                AreaOf(pack->Tags.front(), dailyCardDefList, monthlyCardDefList, packCardDefList, diamondCardDefList))
            area->push_back(pack);
    }
    // The sort is stable, so rows that the comparer calls equal keep their catalogue order.
    for (Packs* area : {&dailyCardDefList, &monthlyCardDefList, &packCardDefList, &diamondCardDefList})
        std::ranges::stable_sort(*area, [](const Pack& a, const Pack& b) { return Comparer_SortLowToHigh(a, b) < 0; });
}

// Negative puts pack1 first. Subscriptions lead whatever they cost, then the cheaper row, then the
// one without the one-a-day limit: a subscription at 10 comes before a pack at 1, and of two packs
// at 5 the limited one comes last.
int PremiumShopSystem::Comparer_SortLowToHigh(const Pack& pack1, const Pack& pack2) {
    if (pack1 == pack2)
        return 0;
    if (pack1->IsSubscription() != pack2->IsSubscription())
        return pack1->IsSubscription() ? -1 : 1;
    if (pack1->Cost != pack2->Cost)
        return pack1->Cost < pack2->Cost ? -1 : 1;
    if (pack1->LimitToOneTimeOneDay != pack2->LimitToOneTimeOneDay)
        return pack1->LimitToOneTimeOneDay ? 1 : -1;
    return 0;
}

// --- Lifetime cards: questions ---

const PermanentCardData* PremiumShopSystem::FindCard(const std::string& saveID) const {
    // The pointer returned leads into the list itself, so it must not be kept across a load or
    // anything else that clears the list.
    for (const PermanentCardData& card : permanentCardDataList) {
        if (card.saveID == saveID)
            return &card;
    }
    return nullptr;
}

PermanentCardData* PremiumShopSystem::FindCard(const std::string& saveID) {
    // Reuses the const search. Casting const away is allowed here because this overload runs on a
    // non-const system.
    return const_cast<PermanentCardData*>(std::as_const(*this).FindCard(saveID));
}

bool PremiumShopSystem::HasPaidPermanentCard(const std::string& saveID) const {
    // These two cases are ordinary and answer false quietly; an id missing from a loaded list is
    // logged as an error.
    if (!IsReady() || saveID.empty())
        return false;
    // The list is there once loaded, if empty: an id it lacks is not found, whether or not there are cards at all.
    const PermanentCardData* card = FindCard(saveID);
    if (!card) {
        Log::Error("cannot find this saveID:{}", saveID);
        return false;
    }
    return card->isBuyPermanentCard;
}

bool PremiumShopSystem::HasPaidPermanentCardInAll() const {
    return IsReady() && std::ranges::any_of(permanentCardDataList, [](const PermanentCardData& card) {
               return !card.saveID.empty() && card.isBuyPermanentCard;
           });
}

bool PremiumShopSystem::HasCollectedPermanentCardToday(const std::string& saveID) const {
    // False can also mean that the answer is not known yet, because the cards or the server time
    // are missing, so it does not prove that the gems are still waiting.
    if (!IsReady() || !TimeSystem::IsGetServerSuccess() || saveID.empty())
        return false;
    const PermanentCardData* card = FindCard(saveID);
    return card && card->isBuyPermanentCard && SameDay(card->lastCollectedDateTime, TimeSystem::ServerUtcNow());
}

bool PremiumShopSystem::CanCollectPermanentCardTodayInAll() const {
    if (!IsReady() || !TimeSystem::IsGetServerSuccess())
        return false;
    // The time is read once, so that all cards are judged against the same day even if midnight
    // passes during the search.
    const DateTime now = TimeSystem::ServerUtcNow();
    return std::ranges::any_of(permanentCardDataList, [now](const PermanentCardData& card) {
        return !card.saveID.empty() && card.isBuyPermanentCard && !SameDay(card.lastCollectedDateTime, now);
    });
}

// --- Lifetime cards: paying and buying ---

bool PremiumShopSystem::TryGiveTodayGemsReward(const std::string& saveID) {
    if (!IsReady() || !TimeSystem::IsGetServerSuccess())
        return false;
    const PermanentCardData* card = FindCard(saveID);
    // A card with nothing stored has zero gems a day, so it is turned away here before anything is
    // credited.
    if (!card || card->gemsPerDay < 1)
        return false;
    // Gems and days are worked out before the save changes the card: with 4 days collected so far,
    // 5 is stored.
    const int gems = card->gemsPerDay;
    const int days = card->totalCollectedDays + 1;
    VibrateSystem::Haptic(HapticType::Selection);
    Currencies::Credit(CurrencyID::Premium, gems, "TryGiveTodayGemsReward");
    SavePermanentCardData_Collect(saveID, TimeSystem::ServerUtcNow(), days, false);
    // Has to follow the save, since the HUD would otherwise be refreshed while the card still
    // carries its old collection date.
    RefreshShowMainPanelTip();
    const Wording tip = Wording::Made([] {
        return ScriptLocalization::Get("Dialogs/DailyPassClaimed") +
               ScriptLocalization::Get("Dialogs/DailyPassCollect_ComeBack");
    });
    UISystem::Instance().ShowUI(
        MakeShared<UIPanelData_RewardsPanel>(gems, std::vector<GiftReward>(), "", tip, "", UIShowLayer::Popup));
    return true;
}

void PremiumShopSystem::GivePayPermanentCardReward(const PremiumCurrencyPackDefinition& def) {
    if (!TimeSystem::IsGetServerSuccess())
        return;
    UISystem::Instance().HideUI("UIPanel_ConfirmDailyPass_V2");
    UIGlobal::GiveReward_WithTip(Wording::Term("Dialogs/IAP_Bonus_Objects"), def.Gifts(),
                                 EnumEconEarnType::PERMANENT_CARD, false, true);
    // Records the daily amount without crediting it; the gems come from TryGiveTodayGemsReward.
    // The collection date is left alone, so a card never collected before can be collected on the
    // day it is bought.
    SavePermanentCardData_BuyInfo(def.SaveID, true, def.NumberOfGems, false);
    RefreshShowMainPanelTip();
    // If the collection panel is already open, its show step is run again so that it can pick up
    // the purchase just saved.
    if (const auto open = UISystem::Instance().TryGetUI<UIPanel_CollectedGems>("UIPanel_CollectedGems"))
        open->OnShowBegin();
}

void PremiumShopSystem::ShowPermanentConfirm(const Pack& currentDef, std::function<void()> successCB) {
    const std::string body =
        "<color=#983A07>" +
        engine::Format(ScriptLocalization::Get("Script/Login_Bonus_Day_Permanent"), currentDef->NumberOfGems) +
        "</color>";
    UISystem::Instance().ShowUI(MakeShared<ModalDefinition_DailyPassConfirm_v2>(
        currentDef, ScriptLocalization::Get("SceneUI/PremiumShop/LifetimeCardTitle"), body,
        ScriptLocalization::Get("Dialogs/IAP_Bonus_Objects"), UIBtnType::Blue, "",
        [currentDef, successCB] {
            // Runs later, from the dialog, so the row and the callback are captured by copy to
            // outlive this call. The callback may be empty.
            Billing::Instance().TryMakePurchase(currentDef, [successCB](const Billing::Pack&) {
                if (successCB)
                    successCB();
            });
        },
        UIAction()));
}

// --- Lifetime cards: loading and storing ---

void PremiumShopSystem::LoadPermanentCardData(std::function<void()> loadSuccessCB) {
    // The local store is turned into JSON text and then into a flat map, so that it goes through
    // the same parser as data shaped like the cloud document. All of this happens before the
    // method returns, the callback included.
    isInLoading = true;
    std::vector<PermanentCardData> local;
    const std::string json = GetLocalPremanentData(true, local);
    std::map<std::string, std::string> values;
    // Text that is no JSON object leaves the map empty, and the parser then builds each card with
    // its defaults.
    if (const std::optional<Json> parsed = Json::TryParse(json); parsed && parsed->IsObject()) {
        for (const auto& [key, value] : parsed->Members())
            values[key] = value.AsString();
    }
    ParseFirestoreData_PermanentCard(&values);
    isInLoading = false;
    // Set before the callback runs, so that a callback which refreshes the HUD finds the cards
    // loaded and does not start another load.
    hasLoaded = true;
    if (loadSuccessCB)
        loadSuccessCB();
}

void PremiumShopSystem::ForceReloadPermanentCardData() {
    // The load sets this flag again before it returns.
    hasLoaded = false;
    LoadPermanentCardData({});
}

std::string PremiumShopSystem::GetLocalPremanentData(bool toJson, std::vector<PermanentCardData>& cardDataList) const {
    // The result holds one entry for each card number, bought or not. The text returned is empty
    // unless toJson is set.
    cardDataList.clear();
    Json all = Json::Object();
    for (int number = 1; number <= PermanentCardCount; ++number) {
        PermanentCardData card;
        card.saveID = CardId(number);
        // The bought key stands for the whole card: without it the other three keys are not read,
        // and the card keeps its defaults.
        if (Save_PermanentCard_IsBuy_Prefix(card.saveID).Exists()) {
            card.isBuyPermanentCard = Save_PermanentCard_IsBuy_Prefix(card.saveID).Get(false);
            card.gemsPerDay = Save_PermanentCard_GemsPerDay_Prefix(card.saveID).Get(0);
            card.lastCollectedDateTime = DateTime(Save_PermanentCard_LastCollectedDate_Prefix(card.saveID).Get(0));
            card.totalCollectedDays = Save_PermanentCard_TotalCollectedDays_Prefix(card.saveID).Get(0);
        }
        if (toJson) {
            const Json keys = CardJson(card);
            // The cards share one flat object; the id inside each key keeps their fields apart.
            for (const auto& [key, value] : keys.Members())
                all.Set(key, value);
        }
        cardDataList.push_back(std::move(card));
    }
    return toJson ? all.Dump() : std::string();
}

void PremiumShopSystem::ParseFirestoreData_PermanentCard(const std::map<std::string, std::string>* jsonDict) {
    permanentCardDataList.clear();
    try {
        // A null map and a missing key look alike here, and each field below then falls back to
        // its own default: not bought, no gems, the earliest date, no days.
        const auto value = [jsonDict](const std::string& key) -> std::optional<std::string> {
            if (!jsonDict)
                return std::nullopt;
            const auto found = jsonDict->find(key);
            return found == jsonDict->end() ? std::nullopt : std::optional<std::string>(found->second);
        };
        for (int number = 1; number <= PermanentCardCount; ++number) {
            // Cards that were never bought get an entry too, because a later purchase is saved
            // only if FindCard finds one.
            PermanentCardData card;
            card.saveID = CardId(number);
            card.isBuyPermanentCard = Truthy(value(Save_PermanentCard_IsBuy_Prefix(card.saveID).Name()).value_or(""));
            card.gemsPerDay =
                engine::TryParseInt(value(Save_PermanentCard_GemsPerDay_Prefix(card.saveID).Name()).value_or(""))
                    .value_or(0);
            card.lastCollectedDateTime =
                DateTime::TryParse(value(Save_PermanentCard_LastCollectedDate_Prefix(card.saveID).Name()).value_or(""))
                    .value_or(DateTime::MinValue());
            card.totalCollectedDays =
                engine::TryParseInt(
                    value(Save_PermanentCard_TotalCollectedDays_Prefix(card.saveID).Name()).value_or(""))
                    .value_or(0);
            permanentCardDataList.push_back(std::move(card));
        }
        std::vector<PermanentCardData> local;
        GetLocalPremanentData(false, local);
        const int bought = CountBought(permanentCardDataList);
        // The local store is overwritten only when the parsed data knows more bought cards: 2
        // against 1 writes all the cards, unbought ones included, while 1 against 1 or 0 against 1
        // writes nothing.
        if (bought >= 1 && bought > CountBought(local)) {
            for (const PermanentCardData& card : permanentCardDataList)
                SavePermanentCardDataToLocal(card);
        }
    } catch (const std::exception&) {
        // the list keeps what was built
    }
}

void PremiumShopSystem::SavePermanentCardData_BuyInfo(const std::string& saveID, bool isBuy, int gems, bool onlyLocal) {
    // An empty or unknown id leaves the list, the cloud and the local store untouched.
    PermanentCardData* card = saveID.empty() ? nullptr : FindCard(saveID);
    if (!card)
        return;
    card->isBuyPermanentCard = isBuy;
    card->gemsPerDay = gems;
    if (!onlyLocal) {
        // Only the two fields changed here are sent, so the merge leaves the collection date and
        // day count in the document as they are.
        MergeIntoCloud(Json::Object({{Save_PermanentCard_IsBuy_Prefix(saveID).Name(), isBuy},
                                     {Save_PermanentCard_GemsPerDay_Prefix(saveID).Name(), gems}}));
    }
    Save_PermanentCard_IsBuy_Prefix(saveID).Set(isBuy);
    Save_PermanentCard_GemsPerDay_Prefix(saveID).Set(gems);
}

void PremiumShopSystem::SavePermanentCardData_Collect(const std::string& saveID, DateTime collectedDateTime,
                                                      int totalCollectedDays, bool onlyLocal) {
    PermanentCardData* card = saveID.empty() ? nullptr : FindCard(saveID);
    if (!card)
        return;
    // The counterpart of SavePermanentCardData_BuyInfo: it changes the date and day count and
    // leaves the bought flag and daily gems alone.
    card->lastCollectedDateTime = collectedDateTime;
    card->totalCollectedDays = totalCollectedDays;
    if (!onlyLocal) {
        MergeIntoCloud(
            Json::Object({{Save_PermanentCard_LastCollectedDate_Prefix(saveID).Name(), collectedDateTime.ToString()},
                          {Save_PermanentCard_TotalCollectedDays_Prefix(saveID).Name(), totalCollectedDays}}));
    }
    // Ticks here, text in the cloud: GetLocalPremanentData builds its date from a number, so the
    // two forms must not be swapped.
    Save_PermanentCard_LastCollectedDate_Prefix(saveID).Set(collectedDateTime.Ticks());
    Save_PermanentCard_TotalCollectedDays_Prefix(saveID).Set(totalCollectedDays);
}

void PremiumShopSystem::SavePermanentCardDataToLocal(const PermanentCardData& item) {
    if (item.saveID.empty())
        return;
    // The flag is written even when false. From then on the key exists, and GetLocalPremanentData
    // reads the other three as well.
    Save_PermanentCard_IsBuy_Prefix(item.saveID).Set(item.isBuyPermanentCard);
    Save_PermanentCard_GemsPerDay_Prefix(item.saveID).Set(item.gemsPerDay);
    Save_PermanentCard_LastCollectedDate_Prefix(item.saveID).Set(item.lastCollectedDateTime.Ticks());
    Save_PermanentCard_TotalCollectedDays_Prefix(item.saveID).Set(item.totalCollectedDays);
}

void PremiumShopSystem::SaveAllPermanentCardData(const std::vector<PermanentCardData>* cardDataList) {
    if (!cardDataList)
        return;
    // Copied because the caller may pass permanentCardDataList itself, which the next line
    // empties.
    const std::vector<PermanentCardData> cards = *cardDataList;
    // The list is replaced, not merged: a card that is not passed in can no longer be found
    // afterwards, though its stored keys remain.
    permanentCardDataList.clear();
    for (const PermanentCardData& card : cards) {
        if (card.saveID.empty())
            continue;
        MergeIntoCloud(CardJson(card));
        SavePermanentCardDataToLocal(card);
        permanentCardDataList.push_back(card);
    }
}

// Fire and forget: a failure changes nothing here.
void PremiumShopSystem::MergeIntoCloud(const Json& values) const {
    PlatformSdk::Instance().MergeFirestore(k_cloudDocument, values.Dump());
}

// --- The HUD ---

void PremiumShopSystem::RefreshShowMainPanelTip() {
    // The first call loads the cards, with one update of the HUD spots before the load and one
    // after it. Without a HUD the updates are skipped, but the cards are still loaded.
    if (!hasLoaded) {
        if (const auto spots = HUDButtonSpotManager::Instance())
            spots->UpdateButtonVisibility(true);
        LoadPermanentCardData([] {
            if (const auto spots = HUDButtonSpotManager::Instance())
                spots->UpdateButtonVisibility(false);
        });
        return;
    }
    if (const auto spots = HUDButtonSpotManager::Instance())
        spots->UpdateButtonVisibility(false);
}
