/*
 * Supplies packs that depend on the player's layer, and rotates their item sets by day.
 * GetUserPack reads a definition from remote configuration, keeps it, and builds a catalogue pack
 * from it and the stored show state. GetShowUserPack loads or creates that state and brings it up
 * to today, and a delivered purchase is marked in it through the same method. Definitions and
 * states are both kept by pack name, and the definition has to be there before a pack can be
 * built.
 */
#include "economy/billing/user_layer.h"

#include "core/debug/debug_setting.h"
#include "core/globals/globals.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "engine/system/preferences.h"
#include "engine/values/json.h"
#include "platform/bridge/platform_sdk.h"
#include "services/module/time_system.h"

namespace {

std::int64_t DeviceUtcTicks() {
    return TimeSystem::ClientDateTimeUtcNow().Ticks();
}

} // namespace

// --- Records ---

std::vector<std::string> UserLayerPrefabItem::Items() const {
    // Gaps close up: with only item_1 and item_3 filled, the result has two entries, so a position
    // in it does not tell which field it came from.
    std::vector<std::string> items;
    for (const std::string* item : {&item_1, &item_2, &item_3, &item_4, &item_5}) {
        if (!item->empty())
            items.push_back(*item);
    }
    return items;
}

std::optional<UserLayerPackDefinition> UserLayerPackDefinition::Parse(const std::string& text) {
    const std::optional<engine::Json> json = engine::Json::TryParse(text);
    // Text that is not a JSON object is refused as a whole.
    if (!json || !json->IsObject())
        return std::nullopt;
    UserLayerPackDefinition def;
    json->Read("payID", def.payID);
    json->Read("price", def.price);
    json->Read("time", def.time);
    json->Read("discount", def.discount);
    for (const engine::Json& set : (*json)["items"].Items()) {
        UserLayerPrefabItem item;
        set.Read("item_1", item.item_1);
        set.Read("item_2", item.item_2);
        set.Read("item_3", item.item_3);
        set.Read("item_4", item.item_4);
        set.Read("item_5", item.item_5);
        def.items.push_back(std::move(item));
    }
    return def;
}

std::optional<UserLayerPackShowData> UserLayerPackShowData::GetLocalPackShowValue(const std::string& userPackName) {
    const std::string key = PrefKey(userPackName);
    if (!engine::Preferences::HasKey(key))
        return std::nullopt;
    // A stored value that does not parse counts as none, so GetShowUserPack starts the pack afresh
    // at the first item set.
    const std::optional<engine::Json> json = engine::Json::TryParse(engine::Preferences::GetString(key));
    if (!json || !json->IsObject())
        return std::nullopt;
    UserLayerPackShowData data;
    data.userPackName = userPackName;
    json->Read("userPackName", data.userPackName);
    json->Read("itemsIndex", data.itemsIndex);
    json->Read("showBeginTime", data.showBeginTime);
    json->Read("isPay", data.isPay);
    json->Read("payTime", data.payTime);
    return data;
}

// Moves on one set per call on a new day, however many days have passed: after five days away,
// index 1 of three sets becomes 2. Without a definition or item sets the index stays, but the
// purchase mark is still cleared.
void UserLayerPackShowData::UpdateValue() {
    if (Globals::IsToday(engine::DateTime(showBeginTime, engine::DateTimeKind::Utc)))
        return;
    showBeginTime = DeviceUtcTicks();
    UserLayer& layer = UserLayer::Instance();
    if (const UserLayerPackDefinition* def = layer.GetUserRemoteConfig(userPackName); def && !def->items.empty()) {
        // Wraps at the end: index 2 of three sets goes to 0. An index left over from a longer list
        // also lands in range. With a single set the index does not change, and the pack is not
        // rebuilt.
        const int next = (itemsIndex + 1) % static_cast<int>(def->items.size());
        if (next != itemsIndex) {
            itemsIndex = next;
            SavePref();
            // Replaces the pack built from the previous set. CreatePack is called directly with
            // this state, since GetUserPack could come back through GetShowUserPack into this
            // method.
            layer.CreatePack(userPackName, *this);
        }
    }
    isPay = false;
    payTime = 0;
    SavePref();
}

void UserLayerPackShowData::OnPayPack() {
    isPay = true;
    payTime = DeviceUtcTicks();
    SavePref();
}

void UserLayerPackShowData::SavePref() const {
    // The names here must match those read in GetLocalPackShowValue, or the value is lost at the
    // next load.
    const engine::Json json = engine::Json::Object({{"userPackName", userPackName},
                                                    {"itemsIndex", itemsIndex},
                                                    {"showBeginTime", showBeginTime},
                                                    {"isPay", isPay},
                                                    {"payTime", payTime}});
    engine::Preferences::SetString(PrefKey(userPackName), json.Dump());
}

// --- The layer ---

int UserLayer::GetUserLayer() {
    Shared<DebugConfigSO> debug;
    // The debug layer is returned without being stored, so switching it off brings the remote
    // value back.
    if (DebugSetting::TryUseDebugConfig(debug) && debug && debug->DebugUserLayer)
        return 100;
    UserLayer& self = Instance();
    // Zero stands for not yet known. Once another value has been read it is kept, and a later
    // change of the remote setting is not picked up by this instance.
    if (self.m_localUserLayer == 0)
        self.m_localUserLayer = PlatformSdk::Instance().GetRemoteConfigInt("user_layer");
    return self.m_localUserLayer;
}

// --- Layer packs ---

const UserLayerPackDefinition* UserLayer::GetUserRemoteConfig(const std::string& userPackName) const {
    return UserRemoteConfig.Find(userPackName);
}

Shared<PremiumCurrencyPackDefinition> UserLayer::GetUserPack(const std::string& userPackName) {
    try {
        // Only a definition that parses is kept; empty or unreadable text is asked for again on
        // the next call.
        if (!UserRemoteConfig.Contains(userPackName)) {
            const std::string text = PlatformSdk::Instance().GetRemoteConfigString(userPackName);
            if (text.empty())
                return nullptr;
            std::optional<UserLayerPackDefinition> def = UserLayerPackDefinition::Parse(text);
            if (!def)
                return nullptr;
            // Must be stored before GetShowUserPack and CreatePack run, as both look the
            // definition up by name.
            UserRemoteConfig.Set(userPackName, std::move(*def));
        }
        // A pack already in the catalogue is returned as it is; the show state is read here only
        // when one has to be built.
        if (auto existing = PremiumCurrencyPackDefinition::Get(userPackName))
            return existing;
        return CreatePack(userPackName, GetShowUserPack(userPackName));
    } catch (const std::exception& error) {
        Log::Warning("user pack {} does not build: {}", userPackName, error.what());
        return nullptr;
    }
}

Shared<PremiumCurrencyPackDefinition> UserLayer::CreatePack(const std::string& userPackName,
                                                            const UserLayerPackShowData& state) const {
    const UserLayerPackDefinition* def = GetUserRemoteConfig(userPackName);
    return def ? PremiumCurrencyPackDefinition::CreateUserPack(userPackName, *def, state) : nullptr;
}

UserLayerPackShowData& UserLayer::GetShowUserPack(const std::string& userPackName) {
    if (!UserPackShowData.Contains(userPackName)) {
        std::optional<UserLayerPackShowData> stored = UserLayerPackShowData::GetLocalPackShowValue(userPackName);
        if (!stored) {
            stored.emplace();
            stored->userPackName = userPackName;
            // Dated now, so that UpdateValue below sees today and leaves the state alone. With the
            // default of 0 it would take this for a new day and step from set 0 to set 1, skipping
            // the first set.
            stored->showBeginTime = DeviceUtcTicks();
            stored->SavePref();
        }
        UserPackShowData.Set(userPackName, std::move(*stored));
    }
    // The entry exists by now, so the result of Find can be dereferenced. The returned reference
    // points into the map, so changes made through it, such as OnPayPack, stay in the kept state.
    UserLayerPackShowData& state = *UserPackShowData.Find(userPackName);
    state.UpdateValue();
    return state;
}

bool UserLayer::IsUserPackName(const std::string& packName) {
    return Instance().UserRemoteConfig.Contains(packName);
}

// --- Purchases ---

void UserLayer::OnPaySuccess(const PremiumCurrencyPackDefinition& payDef) {
    // A failure to note the purchase is logged and goes no further, so it does not interrupt the
    // caller that reports the delivery.
    try {
        if (payDef.IsUserPack())
            OnPayUserPackSuccess(payDef.SaveID);
    } catch (const std::exception& error) {
        Log::Warning("user pack purchase of {} not noted: {}", payDef.SaveID, error.what());
    }
}

void UserLayer::OnPayUserPackSuccess(const std::string& userPackName) {
    // The state is brought up to today before the purchase is marked. In the opposite order,
    // UpdateValue would clear the fresh mark on a new day.
    Instance().GetShowUserPack(userPackName).OnPayPack();
}

// --- Daily packs ---

Shared<PremiumCurrencyPackDefinition> UserLayer::GetDailyPack(const std::string& prefix, int userLayer,
                                                              const char* fallback) {
    // The name is the prefix followed by the layer number: "daily1_" and 100 give "daily1_100".
    // The fallback is used when that pack has no remote text, does not parse or does not build.
    if (auto pack = Instance().GetUserPack(prefix + std::to_string(userLayer)))
        return pack;
    return PremiumCurrencyPackDefinition::Get(fallback);
}

Shared<PremiumCurrencyPackDefinition> UserLayer::GetDailyPack1(int userLayer) {
    return GetDailyPack(SuperPayPlayer_DailyPack1, userLayer, "dailypack");
}

Shared<PremiumCurrencyPackDefinition> UserLayer::GetDailyPack2(int userLayer) {
    return GetDailyPack(SuperPayPlayer_DailyPack2, userLayer, "dailypack2");
}
