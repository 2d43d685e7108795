#pragma once

#include "core/globals/gift_reward.h"
#include "engine/values/date_time.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

#include <vector>

class PremiumCurrencyPackDefinition;

// Remotely configured gift packs: paid packs whose contents, price, time window and purchase limit come from one
// remote-config JSON text each, keyed by the pack's save id. It decides which one is open now, counts how often each
// was bought, and grants a bought pack's gift rewards.
class GiftPackManager : public SingletonClass<GiftPackManager> {
public:
    // The pack that is open now.
    struct GiftPackItem {
        engine::DateTime startTime;
        engine::DateTime endTime;
        std::string titleText;
        int payID = 0;
        float cost = 0;
        int limit = 0;
        std::string discount;
        std::vector<GiftReward> giftItems;
    };

    static const StoredText GiftPack_LimitDataStr;
    static constexpr const char* FirstPackPanel = "UIPanel_NewGiftPack_valentine";

    // The keys to look up: each is both the remote-config key of a pack and its catalogue save id.
    static inline std::vector<std::string> needInfoPackArray;
    static inline std::string now_packStr;
    static inline bool isOpenPack = false;

    // Reads the remote packs once; ReInfo reads them again.
    void Info();
    void ReInfo();
    bool isOpeningPack() const { return isInfoed && isInfoSuccess && isOpenPack && !isCloseByLevelData_7; }
    static bool IsGiftPack(const engine::Shared<PremiumCurrencyPackDefinition>& premiumDef);
    // Delivery of a bought gift pack.
    void PaySuccess(const engine::Shared<PremiumCurrencyPackDefinition>& premiumDef);
    void CheckPopup() {}

    void Load();
    void Save() const;

    const GiftPackItem& giftPack() const { return m_giftPack; }
    int PurchaseCount(const std::string& key) const;
    const std::string& now_panelStr() const { return m_nowPanel; }

private:
    static GiftPackItem ReadPack(const std::string& text);

    std::string m_nowPanel;
    bool isInfoed = false;
    bool isInfoSuccess = true;
    GiftPackItem m_giftPack;
    engine::OrderedMap<std::string, int> limitDic;
    bool isCloseByLevelData_7 = false;
};
