/*
 * Plain data passed by the live event adapters to their success callbacks. LiveEventRO is the root
 * and holds its rewards, gacha tiers and texts by value, so a copy stands on its own; no field is
 * checked here.
 */
#pragma once

// What the game backend tells about a live event.

#include "engine/prelude.h"

namespace Harrowick::Module::Services::GameBackend {

enum class EnumLiveEventStatus { NOT_STARTED, TEASER, STARTED, ENDED };

struct LiveEventRewardTierRO {
    int Tier = 0;
    std::string RewardObjectID;
    // One, where the other numbers start at zero: a tier whose count is not set still stands for a
    // single reward.
    int RewardCount = 1;
    int AgainGems = 0;
};

struct LiveEventRewardRO {
    std::string ID;
    std::vector<LiveEventRewardTierRO> Tiers;
};

struct LiveEventGachaEntryRO {
    std::string RewardId;
    int Weight = 0;
    int Quantity = 0;
};

struct LiveEventGachaTierRO {
    std::vector<LiveEventGachaEntryRO> Items;
    std::string PrefabName;
    int Cost = 0;
    int MinResource = 0;
    int MaxResource = 0;
    int MinRewards = 0;
    int MaxRewards = 0;
};

struct LiveEventGachaRO {
    engine::OrderedMap<std::string, LiveEventGachaTierRO> GachaTierMap;
};

struct LiveEventRO {
    // Empty when the key or the language is missing.
    std::string GetLocalization(const std::string& key, const std::string& language) const {
        // Looks up the key, then the language. With only "title" in "en" stored, asking for
        // "title" in "fr" gives an empty text.
        return Localizations.Get(key).Get(language);
    }

    std::string ResourceIcon;
    engine::OrderedMap<int, std::string> CurrencyToPrefabNameDict;
    std::string CustomData;
    std::string ID;
    std::string Name;
    std::string IconPrefix;
    std::string Description;
    bool IsActive = false;
    // Starts as zero, which is NOT_STARTED. Nothing here keeps it in step with IsActive.
    EnumLiveEventStatus Status{};
    std::string Platform;
    std::string AppId;
    std::string MinAppVersion;
    std::int64_t TeaserStartDateTimestamp = 0;
    std::int64_t StartDateTimestamp = 0;
    std::int64_t EndDateTimestamp = 0;
    LiveEventRewardRO RewardData;
    LiveEventGachaRO GachaData;
    engine::OrderedMap<std::string, std::string> ExternalResources;
    // Text key outside, language inside; GetLocalization relies on this nesting.
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, std::string>> Localizations;
};

} // namespace Harrowick::Module::Services::GameBackend
