#pragma once

#include "platform/common/singleton.h"

class PremiumCurrencyPackDefinition;

// The group of players, by how much they spend, whose offers this player sees.
class UserLayer : public SingletonClass<UserLayer> {
public:
    int GetUserLayer();
    // Whether a save id names one of the user layers' offers.
    static bool IsUserPackName(const std::string& saveID);
    // The two daily packs that the gem shop offers a layer; null for none.
    static Shared<PremiumCurrencyPackDefinition> GetDailyPack1(int layer);
    static Shared<PremiumCurrencyPackDefinition> GetDailyPack2(int layer);
    // Told of every delivered purchase.
    static void OnPaySuccess(const PremiumCurrencyPackDefinition& def);
    // Whether the player has ever paid.
    bool IsPayUser();
};
