#pragma once

#include "core/globals/gift_reward.h"
#include "economy/billing/in_app_message_system_base.h"
#include "platform/storage/stored_key.h"

#include <vector>

// The game's side of pushed offers: which packs show themselves (only promotions of other apps, once their
// pictures are fetched), the panel that a UI pack opens, where a shown pack's countdown belongs, and the delivery of
// a bought message pack and of the starter offer's three pushed packs.
class InAppMessageSystem : public Qelm::InAppMessage::InAppMessageSystemBase<InAppMessageSystem> {
public:
    static const StoredText SaveKey_PushPack_IAPID;
    static const StoredLong SaveKey_PushPack_LastBuyDate;
    static const StoredText SaveKey_PushPack_BuySaveIDList;
    static constexpr const char* PushUIPackPrefix = "IAM_PushUIPack_";

    // Performs the action of the current pack's `uiType`.
    void TryShowPushUI();
    // Whether the current pack's countdown belongs on the current screen.
    bool CanShowMainPanelCountDown() const;
    // Whether a pack of that area belongs on the current screen: "event" in an event area, "level" in an away level,
    // any other at home.
    static bool BelongsHere(const Qelm::InAppMessage::InAppMessagePackData& pack);
    // Whether the panel that a UI pack opens is there to open now: the month's pass is not once its season is over,
    // until the next begins.
    static bool UIOpensNow(const Qelm::InAppMessage::InAppMessagePackData& pack);

    // Delivery of a bought message pack ("iam_" save ids); `cost` in US dollars. Without `showRewardPanel` the caller
    // shows what was given.
    void GiveInAppMessageReward(const std::vector<GiftReward>& rewards, float cost, bool showRewardPanel = true);
    // Delivery of a pushed pack ("IAM_PushUIPack_" save ids); `payID` is not used.
    void PushPack_PaySuccessCB(const std::vector<GiftReward>& rewards, const std::string& saveID,
                               const std::string& payID, float cost);

    // The pushed packs' bookkeeping, which belongs to the current message pack.
    void SavePushPack_BuyData();
    void LoadPushPack_BuyData();
    void ClearPushPack_BuyData();

    const std::vector<std::string>& BuySaveIDList() const { return buySaveIDList; }
    engine::DateTimeOffset LastBuyDateTime() const { return lastBuyDateTime; }

protected:
    bool TryShowPackUIAuto() override;

private:
    void DownloadPromotionBackground(const std::string& url, bool retry);

    engine::DateTimeOffset lastBuyDateTime = engine::DateTimeOffset::MinValue();
    std::vector<std::string> buySaveIDList;
};
