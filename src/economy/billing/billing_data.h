#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "platform/common/reward_pack.h"

#include <string>

namespace engine {
class Json;
}

namespace Qelm::Purchase {

// One thing that can be bought in the store. Its identity is its save id; the store knows it by its pay id.
class BillingDataBase {
public:
    // When a paid order is handed over.
    enum class BillingRewardGiveType {
        NormalGive = 0,  // as soon as the order is paid
        CallBackGive = 1 // only while a caller waits for it; otherwise it is parked until bought again
    };

    BillingDataBase() = default;
    BillingDataBase(std::string saveID, int payID, float cost, BillingRewardGiveType giveType,
                    Shared<RewardPackContainer> rewardPackContainer = {})
        : Cost(cost),
          GiveType(giveType),
          RewardPackContainer_(std::move(rewardPackContainer)),
          SaveID(std::move(saveID)),
          m_payID(payID) {}
    virtual ~BillingDataBase() = default;

    int PayID() const { return m_payID; }
    void SetPayID(int payID) { m_payID = payID; }
    bool IsValid() const;

    float Cost = 0; // US dollars; the store's dollar price replaces it when one is known
    BillingRewardGiveType GiveType = BillingRewardGiveType::NormalGive;
    Shared<RewardPackContainer> RewardPackContainer_; // what it grants in the framework's own payload; may be null
    std::string SaveID;

private:
    int m_payID = 0;
};

// The record of one paid order, kept by its purchase token.
struct BillingInfo {
    int payID = 0;
    std::string orderID;
    std::string purchaseToken;
    std::string payload;
    engine::DateTimeOffset purchaseDate; // when it was delivered
    engine::DateTimeOffset consumeDate;  // when the store confirmed it; the minimum while not consumed
    int consumeFail = 0;                 // consumption failures reported
    Shared<BillingDataBase> payPack;     // in memory only

    bool IsConsumed() const { return consumeDate != engine::DateTimeOffset::MinValue(); }
};

// The one written form of an order's record: a JSON object. Every key reads as optional; the item stays in memory.
struct BillingInfoJsonConvert {
    static engine::Json Write(const BillingInfo& info);
    static BillingInfo Read(const engine::Json& json);
};

// What the store says of one product. "???" stands for what it did not say.
struct BillingPriceInfo {
    BillingPriceInfo() = default;
    BillingPriceInfo(int payid, std::string title, std::string desc, std::string price, float usd)
        : Title(std::move(title)), Desc(std::move(desc)), Price(std::move(price)), UsdCost(usd), m_payId(payid) {}

    int PayId() const { return m_payId; }

    std::string Title;
    std::string Desc;
    std::string Price; // the localised price text
    float UsdCost = 0; // 0 when the store gave none

private:
    int m_payId = 0;
};

} // namespace Qelm::Purchase
