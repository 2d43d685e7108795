#include "economy/billing/premium_currency_pack_definition.h"

#include "engine/prelude.h"

using Pack = PremiumCurrencyPackDefinition;

Shared<Pack> Pack::Register(std::string saveID, std::string payID, int gems, std::vector<BundleItem> items) {
    Pending("economy: the pack catalogue");
    return MakeShared<Pack>(std::move(saveID), std::move(payID), 0.0f, gems, std::move(items));
}

Shared<Pack> Pack::Register(std::string saveID, std::string payID, std::vector<GiftReward> gifts, int gems,
                            float price) {
    const Shared<Pack> pack = Register(std::move(saveID), std::move(payID), gems, {});
    pack->GiftRewards = std::move(gifts);
    pack->Cost = price;
    return pack;
}
