/*
 * Declares static calls that need no instance and report no result to the caller. They share one
 * event object and a flag that mutes level loads.
 */
#pragma once

#include "engine/values/json.h"

#include <string>

// Builds a few analytics events. No service takes them at present, so each is dropped once it is built.
class CustomEventSender {
public:
    using Text = const std::string&;

    static void Brackenvale_LevelWon_FirstTime(Text levelID);
    static void Brackenvale_Home_Unfog(Text fogID);
    static void Brackenvale_SpendGems(Text spendOnID, int spendAmount);
    static void Brackenvale_ItemBoughtForGems(Text itemID);
    static void Brackenvale_Rating_PreDialog(Text response);
    static void Brackenvale_RatingDialog(Text response);
    static void Brackenvale_UnirateError(Text error);
    static void Brackenvale_LoadLevel(Text levelID, bool success);
    static void Brackenvale_GemPurchase(int purchaseNumberOfAllTime, int numGemsPurchasedThisTime);

    // Lifts the mute, so level loads are built again from the next call on.
    static void Application_UnSuspended() { TooManyRequestsReached = false; }

    static inline bool TooManyRequestsReached = false;

private:
    // The list's elements live only for the call, so they must be used before it returns.
    static void Send(std::string_view eventName,
                     std::initializer_list<std::pair<std::string_view, engine::Json>> parameters);
    static void SendCurrentEventData(std::string_view eventName);

    // Holds one event at a time, as each Send replaces it.
    static inline engine::Json m_event;
};
