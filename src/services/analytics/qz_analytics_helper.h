#pragma once

#include "engine/core/shared.h"
#include "services/analytics/econ_types.h"

#include <exception>
#include <string>

class PremiumCurrencyPackDefinition;
enum class FogGroupID;

// Turns what happens in the game into analytics events. A failure to send one never reaches the caller, except from
// ExceptionEventTrack and SendZenShowcaseEvent.
class QzAnalyticsHelper {
public:
    using Pack = const engine::Shared<PremiumCurrencyPackDefinition>&;
    using Text = const std::string&;

    static constexpr const char* EVENT_NAME__SHOWCASE = "showcase";

    // Reads the player's user layer, and reports the registration once for each store.
    static void login_completed();
    static void trackMainLine(Text label, int value);
    static void Unlock_land(FogGroupID fogGroupID, int unlockCellCount, int lockCellCount);
    static void SendZenShowcaseEvent();
    static void ExceptionEventTrack(Text eventName, const std::exception& e, Text source);

    static void GiftPack_Pay(Text packName, Pack premiumDef);
    static void BuyGeneralPack(Pack def);
    static void Track_Event_GoldPass(Text name, Pack definition);
    static void SeasonIsland_BuyChest(Text chestID);
    static void spendVirtualCurrency(Text virtualCurrencyName, Text itemid, int value, int currentValue);

    // The reason codes of currency changes.
    static std::string ConvertEarnType(EnumEconEarnType type);
    static std::string ConvertSpendType(EnumEconSpendType type);

    static inline int user_layer = 0;
};
