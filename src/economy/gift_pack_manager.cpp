/*
 * Picks the gift pack on offer and keeps its purchase counts. Info loads the stored counts, then
 * walks needInfoPackArray, parses each remote text with ReadPack and keeps the last pack that is
 * inside its window and under its limit. PaySuccess grants the gifts, raises the count for that
 * save id and writes it back through Save. Info does its work once until ReInfo clears the flag,
 * and it must have run before isOpeningPack can be true.
 */
#include "economy/gift_pack_manager.h"

#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "platform/bridge/platform_sdk.h"
#include "services/analytics/qz_analytics_helper.h"
#include "services/module/time_system.h"

const StoredText GiftPackManager::GiftPack_LimitDataStr{"giftpack_limit"};

namespace {

using engine::Json;

// A date, as the remote texts write them; the minimum when it does not read.
engine::DateTime DateIn(const Json& pack, std::string_view key) {
    return engine::DateTime::TryParse(pack[key].AsString()).value_or(engine::DateTime::MinValue());
}

} // namespace

GiftPackManager::GiftPackItem GiftPackManager::ReadPack(const std::string& text) {
    const Json pack = Json::Parse(text);
    if (!pack.IsObject())
        throw std::invalid_argument("a gift pack is not an object");
    GiftPackItem item;
    item.startTime = DateIn(pack, "startDate");
    item.endTime = DateIn(pack, "endDate");
    // Unreadable numbers become 0. For the limit this means the pack never opens, since a count of
    // 0 already reaches it. An unreadable end date has the same effect, while an unreadable start
    // date counts as already begun.
    item.payID = engine::TryParseInt(pack["id"].AsString()).value_or(0);
    item.cost = engine::TryParseFloat(pack["price"].AsString()).value_or(0.0f);
    item.limit = engine::TryParseInt(pack["limit"].AsString()).value_or(0);
    item.discount = pack["discount"].AsString();
    item.titleText = pack["title"].AsString();
    for (const std::string& entry : engine::Split(pack["rewards"].AsString(), ';', engine::SplitOptions::RemoveEmpty)) {
        // For example, "gems,50;bomb,2" gives two gifts, 50 of gems and 2 of bomb; fields after
        // the second are ignored.
        const std::vector<std::string> fields = engine::Split(entry, ',');
        if (fields.size() < 2)
            throw std::invalid_argument("a gift pack's reward has no count: " + entry);
        item.giftItems.push_back({fields[0], engine::ParseInt(fields[1])});
    }
    return item;
}

void GiftPackManager::Info() {
    if (isInfoed)
        return;
    Load();
    // Set before the reading, so a text that fails is not tried again until ReInfo.
    isInfoed = true;
    try {
        for (const std::string& key : needInfoPackArray) {
            const std::string text = PlatformSdk::Instance().GetRemoteConfigString(key);
            if (text.empty())
                return;
            GiftPackItem pack = ReadPack(text);
            const engine::DateTime now = TimeSystem::ServerUtcNow();
            // The start is inside the window and the end is outside.
            if (pack.startTime > now || now >= pack.endTime)
                continue;
            if (limitDic.TryAdd(key, 0))
                Save();
            // With a limit of 2, counts 0 and 1 pass and 2 is skipped.
            if (limitDic.Get(key) >= pack.limit)
                continue;
            isOpenPack = true;
            m_giftPack = std::move(pack);
            now_packStr = key;
            if (key == needInfoPackArray.front())
                m_nowPanel = FirstPackPanel;
        }
    } catch (const std::exception& error) {
        Log::Warning("A gift pack does not read: {}", error.what());
        // A pack accepted earlier in the walk stays stored, but this flag keeps isOpeningPack
        // false.
        isInfoSuccess = false;
    }
}

void GiftPackManager::ReInfo() {
    isInfoed = false;
    isInfoSuccess = true;
    Info();
}

bool GiftPackManager::IsGiftPack(const Shared<PremiumCurrencyPackDefinition>& premiumDef) {
    return premiumDef && std::ranges::find(needInfoPackArray, premiumDef->SaveID) != needInfoPackArray.end();
}

void GiftPackManager::PaySuccess(const Shared<PremiumCurrencyPackDefinition>& premiumDef) {
    if (!premiumDef)
        return;
    try {
        if (premiumDef->HasGifts()) {
            std::vector<RewardPackItem> rewards;
            for (const GiftReward& gift : premiumDef->Gifts())
                rewards.emplace_back(gift.name, gift.num);
            RewardPackSystem::Instance().GiveReward(std::move(rewards), true, "", false);
        }
        const int count = limitDic.Get(premiumDef->SaveID) + 1;
        limitDic.Set(premiumDef->SaveID, count);
        Save();
        // With a limit of 3, the third purchase brings the count to 3 and closes the offer.
        if (count >= m_giftPack.limit)
            isOpenPack = false;
        QzAnalyticsHelper::GiftPack_Pay(premiumDef->SaveID, premiumDef);
    } catch (const std::exception&) {
    }
}

int GiftPackManager::PurchaseCount(const std::string& key) const {
    return limitDic.Get(key);
}

void GiftPackManager::Load() {
    const std::string text = GiftPack_LimitDataStr.Get("");
    if (text.empty())
        return;
    const std::optional<Json> stored = Json::TryParse(text);
    if (!stored || !stored->IsObject())
        return;
    engine::OrderedMap<std::string, int> counts;
    for (const auto& [key, value] : stored->Members())
        counts.Set(key, value.AsInt());
    // Replaced only after every entry is read; missing or unreadable text leaves the present
    // counts as they were.
    limitDic = std::move(counts);
}

void GiftPackManager::Save() const {
    Json counts = Json::Object();
    for (const auto& [key, count] : limitDic)
        counts.Set(key, count);
    GiftPack_LimitDataStr.Set(counts.Dump());
}
