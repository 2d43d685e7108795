#include "economy/offers/general_pack_manager.h"
#include "core/extensions/data_util.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/ui_panel_general_pack.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_pack_system.h"
#include "garden/extras/fog_chest_system.h"
#include "services/analytics/qz_analytics_helper.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"

namespace {

constexpr auto kPanel = "UIPanel_GeneralPack";
constexpr std::string_view kSavePrefix = "GeneralPack_";

// A pack built from gifts or bundle items alone gets a reward list of the same, which it keeps.
void CompleteRewardList(PremiumCurrencyPackDefinition& pack) {
    if (!pack.RewardPackList.empty())
        return;
    std::vector<RewardPackItem> list;
    if (pack.HasGifts()) {
        for (const GiftReward& gift : *pack.GiftRewards)
            list.emplace_back(gift.name, gift.num);
    } else {
        for (const BundleItem& item : pack.BundleItems)
            list.emplace_back(item.BundleItemID, item.Amount);
    }
    pack.RewardPackList = std::move(list);
}

bool IsGems(const RewardPackItem& item) {
    return item.Name == "gems" || item.Name == UIGlobal::GetGiftRewardShowPrefabName("gems");
}

// The gems of the pack go straight into the wallet; the list keeps the rest.
void CreditGems(std::vector<RewardPackItem>& rewards) {
    const auto gems = std::ranges::find_if(rewards, IsGems);
    if (gems == rewards.end())
        return;
    Currencies::Credit(CurrencyID::Premium, gems->Num, "");
    rewards.erase(gems);
}

} // namespace

Task<> GeneralPackManager::OnPaySuccessAction(Shared<PremiumCurrencyPackDefinition> pack) {
    CompleteRewardList(*pack);
    std::vector<RewardPackItem> rewards = pack->RewardPackList;
    const auto type = DataUtil::GetEnum<GeneralPackType>(pack->SaveID, false);
    if (!type)
        co_return;
    if (pack->SaveID.starts_with(kSavePrefix))
        pack->SaveID.erase(0, kSavePrefix.size());

    switch (*type) {
    case GeneralPackType::GeneralPack_fogChest: FogChestSystem::Instance().OnPayFogChestRewardSuccess(pack); break;
    case GeneralPackType::GeneralPack_findTreasure:
    case GeneralPackType::GeneralPack_elvesBook:
        CreditGems(rewards);
        UISystem::Instance().HideAllUI();
        break;
    default: break; // the shop packs would place what is routed to an event, and nothing is
    }
    QzAnalyticsHelper::BuyGeneralPack(pack);
    co_await RewardPackSystem::Instance().GiveReward(rewards, otherRewardsToEvent.empty(), "", false, {});
    UISystem::Instance().HideUI(kPanel);
}

void GeneralPackManager::AddOtherRewardsToEvent(const std::string& name, int num) {
    otherRewardsToEvent.emplace_back(name, num, "", "");
}
