#pragma once

#include "engine/values/date_time.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

#include <string>

class MatchObjectDefinition;
class PremiumCurrencyPackDefinition;

// The paid offer of elves of the next level that the creature book may push after a confirmed merge: in a home area,
// with enough elf power, at most five times until the server day after the last push is over, and ten minutes apart.
class ElvesBookGiftPackSystem : public SingletonClass<ElvesBookGiftPackSystem> {
public:
    static constexpr const char* ElvesBookGiftPack = "ElvesBookPack"; // the offer's save id
    static constexpr int ShowPackPowerLimit = 13;                     // home elf power needed
    static constexpr int MaxLimitTimes = 5;
    static const StoredInt LimitTimesKey;
    static const StoredLong pushGiftPackCD;
    static const StoredText endDateTimeKey;
    static constexpr std::int64_t CooldownTicks = 6'000'000'000; // ten minutes

    bool CanShowPack() const;
    // After a merge from the book, of three or, with `isMatch5`, five of `prefabName`; true when the offer opened.
    bool CheckCanPushElvesBookGiftPack(bool isMatch5, const std::string& prefabName);
    // The offer for an elf of level 1 to 3 with a next level in its chain; `discount` is 400 or, at level 3, 700.
    Shared<PremiumCurrencyPackDefinition> GetPackDefinition(bool isMatch5, const MatchObjectDefinition& def,
                                                            int& discount) const;
    bool IsCD();
    // Refills the count once the stored day boundary has passed; called whenever the book is enabled.
    void RefreshLimitTimes();
    // Rereads the count from the store; called when the book first starts.
    void Debug();

    int LimitTimesValue = MaxLimitTimes;
    engine::DateTimeOffset endDateTime;
    engine::TimeSpan Ts;
    std::int64_t CDStartTime = 0;
};
