/*
 * Turns game moments into named events with parameters. Each public call passes its name and
 * values to Send, which fills the one static event object; SendCurrentEventData then logs it and
 * empties it. As that object is shared, two calls must not overlap on different threads.
 */
#include "game/custom_event_sender.h"

#include "garden/objects/drawn_object.h"

void CustomEventSender::Brackenvale_LevelWon_FirstTime(Text levelID) {
    Send("LevelFirstWin", {{"level_id", levelID}});
}

void CustomEventSender::Brackenvale_Home_Unfog(Text fogID) {
    // The power is read at the call, so it is the total of that moment.
    Send("Unfog_Home", {{"fog_id", fogID}, {"dragon_power_have", DrawnObject::TotalDragonPower}});
}

void CustomEventSender::Brackenvale_SpendGems(Text spendOnID, int spendAmount) {
    // Amounts of zero or less make no event; 1 is the smallest that does.
    if (spendAmount >= 1)
        Send("Spend_Gems", {{"category", spendOnID}, {"gems", spendAmount}});
}

void CustomEventSender::Brackenvale_ItemBoughtForGems(Text itemID) {
    Send("Premium_Item_Purchase", {{"item_bought", itemID}});
}

void CustomEventSender::Brackenvale_Rating_PreDialog(Text response) {
    Send("Rating_PreResponse", {{"response", response}});
}

void CustomEventSender::Brackenvale_RatingDialog(Text response) {
    Send("Rating_Response", {{"response", response}});
}

void CustomEventSender::Brackenvale_UnirateError(Text error) {
    Send("Rating_Error", {{"error_type", error}});
}

void CustomEventSender::Brackenvale_LoadLevel(Text levelID, bool success) {
    // The flag holds back level loads alone; the other events ignore it.
    if (!TooManyRequestsReached)
        Send("Level_Load", {{"level_id", levelID}, {"result", success ? "success" : "error"}});
}

void CustomEventSender::Brackenvale_GemPurchase(int purchaseNumberOfAllTime, int numGemsPurchasedThisTime) {
    Send("Num_Purchases", {{"purchase_number", purchaseNumberOfAllTime}, {"gems_bought", numGemsPurchasedThisTime}});
}

void CustomEventSender::Send(std::string_view eventName,
                             std::initializer_list<std::pair<std::string_view, engine::Json>> parameters) {
    m_event = engine::Json::Object(parameters);
    SendCurrentEventData(eventName);
}

void CustomEventSender::SendCurrentEventData(std::string_view eventName) {
    Log::Debug("Event not sent: {} {}", eventName, m_event.Dump());
    // Emptied after the dump, so that no parameters linger until the next event.
    m_event = engine::Json::Object();
}
