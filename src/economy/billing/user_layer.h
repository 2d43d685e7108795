#pragma once

#include "engine/values/date_time.h"
#include "engine/values/ordered_map.h"
#include "platform/common/singleton.h"

#include <optional>
#include <string>
#include <vector>

class PremiumCurrencyPackDefinition;

// One item set of a layer pack: up to five entries in the catalogue's item text form.
struct UserLayerPrefabItem {
    std::string item_1, item_2, item_3, item_4, item_5;

    // The entries that are not empty, in order.
    std::vector<std::string> Items() const;
};

// A layer pack as remote configuration gives it under its name.
struct UserLayerPackDefinition {
    std::string payID;
    std::string price; // US dollars as text
    int time = 0;      // carried, not used
    std::string discount = "50%";
    std::vector<UserLayerPrefabItem> items; // the item sets, one offered at a time

    // None when the text does not read.
    static std::optional<UserLayerPackDefinition> Parse(const std::string& text);
};

// Which item set of a layer pack is on offer today, and whether it was bought. Kept in the device's preferences
// under "userPack_" and the pack's name.
class UserLayerPackShowData {
public:
    std::string userPackName;
    int itemsIndex = 0;
    std::int64_t showBeginTime = 0; // device UTC ticks of when today's offer began
    bool isPay = false;             // bought since the last rotation
    std::int64_t payTime = 0;       // device UTC ticks of that purchase; 0 for none

    // The stored state, or none.
    static std::optional<UserLayerPackShowData> GetLocalPackShowValue(const std::string& userPackName);
    // On a new day: the next item set, and not bought.
    void UpdateValue();
    void OnPayPack();
    void SavePref() const;

    static std::string PrefKey(const std::string& userPackName) { return "userPack_" + userPackName; }
};

// The group of players, by how much they spend, whose offers this player sees: the remote setting "user_layer".
// Each layer has its own daily packs in remote configuration, whose item sets rotate from day to day.
class UserLayer : public SingletonClass<UserLayer> {
public:
    static constexpr const char* SuperPayPlayer_HomePack = "homepack_";
    static constexpr const char* SuperPayPlayer_DailyPack1 = "daily1_";
    static constexpr const char* SuperPayPlayer_DailyPack2 = "daily2_";

    // The layer; a remote value of 0 is asked for again on every call.
    static int GetUserLayer();
    // Every player counts as paying for the advert rules.
    bool IsPayUser() const { return true; }
    int GetTestUserLayerFromDayAction() const { return 100; }

    // Layer packs
    const UserLayerPackDefinition* GetUserRemoteConfig(const std::string& userPackName) const;
    // The catalogue pack of a layer pack; null when its definition is missing or does not build.
    Shared<PremiumCurrencyPackDefinition> GetUserPack(const std::string& userPackName);
    // The rotation state, brought up to today.
    UserLayerPackShowData& GetShowUserPack(const std::string& userPackName);
    // Whether a definition of that name has been read.
    static bool IsUserPackName(const std::string& packName);

    // Purchases: told of every delivered catalogue pack.
    static void OnPaySuccess(const PremiumCurrencyPackDefinition& payDef);
    static void OnPayUserPackSuccess(const std::string& userPackName);

    // The gem shop's two daily packs for a layer, falling back to "dailypack" and "dailypack2".
    static Shared<PremiumCurrencyPackDefinition> GetDailyPack1(int userLayer);
    static Shared<PremiumCurrencyPackDefinition> GetDailyPack2(int userLayer);

    // Builds the catalogue pack from the item set at the state's index; null when there is none.
    Shared<PremiumCurrencyPackDefinition> CreatePack(const std::string& userPackName,
                                                     const UserLayerPackShowData& state) const;

private:
    static Shared<PremiumCurrencyPackDefinition> GetDailyPack(const std::string& prefix, int userLayer,
                                                              const char* fallback);

    int m_localUserLayer = 0;
    engine::OrderedMap<std::string, UserLayerPackDefinition> UserRemoteConfig;
    engine::OrderedMap<std::string, UserLayerPackShowData> UserPackShowData;
};
